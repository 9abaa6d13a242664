#include "modelo/cargaAreasCortante.h"

#include <cmath>
#include <string>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/numeros.h"

namespace {

const std::string etiqueta = "areasCortante:";

// False, after the report, when an area is zero, negative or not finite.
bool areasValidas(const GrupoEtiqueta& g) {
    const char* const nombres[2] = {"Asy", "Asz"};
    std::string malas;
    for (std::size_t i = 0; i < 2; ++i) {
        const double a = g.valores[i];
        if (!(a > 0) || !std::isfinite(a)) malas += " " + std::string(nombres[i]) + " = " + textoNumero(a);
    }
    if (malas.empty()) return true;
    avisar(nombreArchivo, etiqueta + " el bloque " + std::to_string(g.n) +
                              " tiene áreas de cortante que no son positivas:" + malas +
                              "; no se aplica");
    return false;
}

// A word where an area was due ends the block's numbers; it is named here,
// and the block, left short, is reported by leerGrupos.
void nombrarPalabrasEnLasAreas(claseLeerArchivo& lector) {
    const int total = lector.getNoEtiquetas(etiqueta);
    for (int n = 1; n <= total; ++n) {
        const std::string palabra = palabraEnLosValores(lector, etiqueta, n, 2);
        if (!palabra.empty())
            avisar(nombreArchivo, etiqueta + " el bloque " + std::to_string(n) + " tiene \"" +
                                      palabra + "\" donde va un área de cortante");
    }
}

}  // namespace

void aplicarAreasCortante(claseLeerArchivo& lector, const Numeracion& barras) {
    nombrarPalabrasEnLasAreas(lector);
    for (const GrupoEtiqueta& g : leerGrupos(lector, etiqueta, false, 2, barras, "barra")) {
        if (!areasValidas(g)) continue;
        for (const int i : g.indices)
            barra[static_cast<std::size_t>(i)].setAreasCortante(g.valores[0], g.valores[1]);
    }
}
