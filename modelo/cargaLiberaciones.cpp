/*
 * Reads the "liberacion:" blocks through leerGrupos with twelve codes each, turns each code into
 * released or connected, and hands the array to every member of the block through setLiberaciones.
 * A block with any code other than 0 or 1 is reported once, naming its members, and applied to
 * none of them.
 */
#include "modelo/cargaLiberaciones.h"

#include <array>
#include <string>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/nombresGdl.h"
#include "modelo/numeros.h"

namespace {

std::string barrasDelGrupo(const GrupoEtiqueta& g) {
    std::string lista;
    for (const int i : g.indices)
        lista += (lista.empty() ? "" : ", ") +
                 std::to_string(barra[static_cast<std::size_t>(i)].getNoBarraUsuario());
    return lista;
}

// False, after the report, when a code is neither 0 nor 1.
bool leerCodigos(const GrupoEtiqueta& g, std::array<bool, 12>& liberados) {
    std::string malos;
    for (int i = 0; i < 12; ++i) {
        const double v = g.valores[static_cast<std::size_t>(i)];
        // Only exactly 1 releases; the array is filled even for a bad block, which the caller then
        // drops.
        liberados[static_cast<std::size_t>(i)] = v == 1;
        // Every bad code is gathered, so one warning lists them all by their local DOF names.
        if (v != 0 && v != 1) malos += " " + nombreGdlLocal(i) + " = " + textoNumero(v);
    }
    if (malos.empty()) return true;
    avisar(nombreArchivo, "liberacion: el bloque " + std::to_string(g.n) + " (barras " +
                              barrasDelGrupo(g) +
                              ") tiene códigos que no son 0 (conectado) ni 1 (liberado):" + malos +
                              "; no se aplica");
    return false;
}

}  // namespace

void aplicarLiberaciones(claseLeerArchivo& lector, const Numeracion& barras) {
    for (const GrupoEtiqueta& g : leerGrupos(lector, "liberacion:", false, 12, barras, "barra")) {
        std::array<bool, 12> liberados{};
        if (!leerCodigos(g, liberados)) continue;
        for (const int i : g.indices) barra[static_cast<std::size_t>(i)].setLiberaciones(liberados);
    }
}
