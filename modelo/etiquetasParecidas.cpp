#include "modelo/etiquetasParecidas.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "modelo/avisos.h"
#include "modelo/etiquetas.h"

namespace {

constexpr int maximaDistancia = 2;

bool esEtiqueta(std::string_view palabra) {
    return std::find(std::begin(etiquetasConocidas), std::end(etiquetasConocidas), palabra) !=
           std::end(etiquetasConocidas);
}

// The first tag at the smallest distance, when it is at most maximaDistancia.
std::string_view etiquetaParecida(std::string_view palabra) {
    std::string_view mejor;
    int menor = maximaDistancia + 1;
    for (std::string_view etiqueta : etiquetasConocidas) {
        const int d = distanciaDeEdicion(palabra, etiqueta);
        if (d < menor) {
            menor = d;
            mejor = etiqueta;
        }
    }
    return mejor;
}

}  // namespace

int distanciaDeEdicion(std::string_view a, std::string_view b) {
    // One row of the dynamic-programming table at a time.
    std::vector<int> fila(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) fila[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = fila[0];
        fila[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int arriba = fila[j];
            fila[j] = std::min({arriba + 1, fila[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = arriba;
        }
    }
    return fila[b.size()];
}

void avisarEtiquetasParecidas(claseLeerArchivo& lector) {
    for (const std::string& palabra : lector.getPalabrasConDosPuntos()) {
        if (esEtiqueta(palabra) || std::isupper(static_cast<unsigned char>(palabra.front())))
            continue;
        const std::string_view etiqueta = etiquetaParecida(palabra);
        if (!etiqueta.empty())
            avisar(palabra + " no es una etiqueta y se lee como texto; ¿quiso decir " +
                   std::string(etiqueta) + "?");
    }
}
