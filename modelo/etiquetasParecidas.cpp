/*
 * Warns about words of the input that look like mistyped tags. distanciaDeEdicion counts edits
 * with a single rolling row of the table. nombreParecido returns a candidate equal up to letter
 * case at once, and otherwise keeps the closest within the limit. avisarEtiquetasParecidas runs it
 * over the reader's colon-ending words against etiquetasConocidas and only reports, so nothing is
 * counted as an input error.
 */
#include "modelo/etiquetasParecidas.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/etiquetas.h"
#include "modelo/globales.h"

namespace {

// "nudo:" is one insertion from "nudos:" and is reported.
constexpr int maximaDistancia = 2;

std::string enMinusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

int distanciaDeEdicion(std::string_view a, std::string_view b) {
    // One row of the dynamic-programming table at a time.
    std::vector<int> fila(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) fila[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal keeps the previous row's value at j - 1 before fila[j - 1] is overwritten; "ab"
        // against "b" ends at 1.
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

std::string nombreParecido(std::string_view palabra, const std::vector<std::string_view>& candidatos,
                           int maximo) {
    const std::string minusculas = enMinusculas(palabra);
    std::string_view mejor;
    // Pairs compare the exact edits first and then the case-blind ones; the strict < keeps the
    // first of equal pairs.
    std::pair<int, int> menor{maximo + 1, 0};  // (edits, edits ignoring case)
    for (std::string_view candidato : candidatos) {
        const int sinMayusculas = distanciaDeEdicion(minusculas, enMinusculas(candidato));
        if (sinMayusculas == 0) return std::string(candidato);
        const std::pair<int, int> d{distanciaDeEdicion(palabra, candidato), sinMayusculas};
        if (d.first <= maximo && d < menor) {
            menor = d;
            mejor = candidato;
        }
    }
    return std::string(mejor);
}

void avisarEtiquetasParecidas(claseLeerArchivo& lector) {
    const std::vector<std::string_view> etiquetas(std::begin(etiquetasConocidas),
                                                  std::end(etiquetasConocidas));
    for (const std::string& palabra : lector.getPalabrasConDosPuntos()) {
        // front() is safe because every word here ends in ':' and so has at least one character.
        if (esEtiqueta(palabra) || std::isupper(static_cast<unsigned char>(palabra.front())))
            continue;
        const std::string etiqueta = nombreParecido(palabra, etiquetas, maximaDistancia);
        if (!etiqueta.empty())
            avisar(nombreArchivo, palabra +
                                      " no es una etiqueta y se lee como texto; ¿quiso decir " +
                                      etiqueta + "?");
    }
}
