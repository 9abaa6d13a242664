/*
 * Reads every "moduloCortante:" block and writes its G into the members it names, after two
 * checks: a word where G stands, and a G that is not positive, are both counted as errors. Blocks
 * are applied in file order, so a member named in two blocks keeps the G of the later one. Only
 * the blocks that pass are returned.
 */
#include "modelo/cargaModuloCortante.h"

#include <string>

#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

const std::string etiqueta = "moduloCortante:";

std::string nombreBloque(int n) { return etiqueta + " el bloque " + std::to_string(n); }

// Runs over the raw blocks before leerGrupos, so that the error quotes the word the file holds in
// G's place.
void nombrarPalabrasEnG(claseLeerArchivo& lector, ErroresEntrada& errores) {
    const int total = lector.getNoEtiquetas(etiqueta);
    for (int n = 1; n <= total; ++n) {
        const std::string palabra = palabraEnLosValores(lector, etiqueta, n, 1);
        if (!palabra.empty())
            errores.error(nombreBloque(n) + " tiene \"" + palabra +
                          "\" donde va el módulo de cortante G");
    }
}

bool moduloValido(const GrupoEtiqueta& g, ErroresEntrada& errores) {
    // Written as g > 0 so that a NaN fails too, like zero or a negative G.
    if (g.valores[0] > 0) return true;
    errores.error(nombreBloque(g.n) + " tiene G = " + textoNumero(g.valores[0]) +
                  "; el módulo de cortante debe ser positivo");
    return false;
}

}  // namespace

std::vector<GrupoEtiqueta> aplicarModuloCortante(claseLeerArchivo& lector, const Numeracion& barras,
                                                 ErroresEntrada& errores) {
    nombrarPalabrasEnG(lector, errores);
    std::vector<GrupoEtiqueta> aplicados;
    for (GrupoEtiqueta& g : leerGrupos(lector, etiqueta, false, 1, barras, "barra")) {
        if (!moduloValido(g, errores)) continue;
        for (const int i : g.indices) barra[static_cast<std::size_t>(i)].setModuloG(g.valores[0]);
        aplicados.push_back(std::move(g));
    }
    return aplicados;
}
