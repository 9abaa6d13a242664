/*
 * Applies point loads to nodes and five kinds of distributed loads to members, each block under
 * its load case. Every block that is applied is recorded in aplicados. The distributed kinds come
 * from tiposDistribuida: a tag, a value count and a setter lambda per kind. The loop therefore
 * handles them all alike, and only the global kind gets an extra direction check.
 */
#include "modelo/cargaCargas.h"

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "modelo/ecoEntrada.h"
#include "modelo/globales.h"
#include "elementos/avisos.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/numeros.h"

namespace {

using Valores = std::vector<double>;

// noValores is the count requested from leerGrupos, and aplicar indexes v only below it.
struct TipoDistribuida {
    const char* etiqueta;
    std::size_t noValores;
    const char* mensaje;
    void (*aplicar)(objBarra3d& b, const std::string& caso, const Valores& v);
    // Only distribuidaGlobal sets this; the other entries leave it false.
    bool conDireccion = false;  // values 2 to 4 are a direction dx dy dz
};

const TipoDistribuida tiposDistribuida[] = {
    {"distribuidaLocalX:", 2, "transferencia de cargas Locales en X a barra[i] OK",
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setDistribuidaLocalX(caso, v[0], v[1]);
     }},
    {"distribuidaLocalY:", 2, "transferencia de cargas Locales en Y a barra[i] OK",
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setDistribuidaLocalY(caso, v[0], v[1]);
     }},
    {"distribuidaLocalZ:", 2, "transferencia de cargas Locales en Z a barra[i] OK",
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setDistribuidaLocalZ(caso, v[0], v[1]);
     }},
    {"distribuidaLocalT:", 1, "transferencia de cargas Locales de torsión T a barra[i] OK",
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setDistribuidaLocalT(caso, v[0]);
     }},
    {"distribuidaGlobal:", 5, "transferencia de cargas globales a barra[i] OK",
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setDistribuidaGlobal(caso, v[0], v[1], v[2], v[3], v[4]);
     },
     true},
};

// A global load needs a direction to split among the local axes.
bool direccionValida(const TipoDistribuida& tipo, const GrupoEtiqueta& g) {
    if (!tipo.conDireccion) return true;
    const Valores& v = g.valores;
    // For example, (0, 0, -1) has norm 1 and passes, while (0, 0, 0) fails. An infinite or NaN
    // component fails too, since NaN > 0 is false.
    const double norma = std::sqrt(v[2] * v[2] + v[3] * v[3] + v[4] * v[4]);
    if (norma > 0 && std::isfinite(norma)) return true;
    avisar(nombreArchivo, std::string(tipo.etiqueta) + " el bloque " + std::to_string(g.n) +
                              ", caso \"" + g.nombre + "\", tiene la dirección (" +
                              textoNumero(v[2]) + ", " + textoNumero(v[3]) + ", " +
                              textoNumero(v[4]) + "), que no es válida; la carga no se aplica.");
    return false;
}

}  // namespace

void aplicarCargasPuntuales(claseLeerArchivo& lector, const Numeracion& nudos,
                            std::vector<BloqueCarga>& aplicados) {
    // Each block has a case name, then six values passed in order to setCargaPuntual.
    for (const GrupoEtiqueta& g : leerGrupos(lector, "puntual:", true, 6, nudos, "nudo")) {
        const Valores& p = g.valores;
        for (const int i : g.indices)
            nudo[static_cast<std::size_t>(i)].setCargaPuntual(g.nombre, p[0], p[1], p[2], p[3],
                                                              p[4], p[5]);
        aplicados.push_back({"puntual:", false, g});
    }
}

void aplicarCargasDistribuidas(claseLeerArchivo& lector, const Numeracion& barras,
                               std::vector<BloqueCarga>& aplicados) {
    for (const TipoDistribuida& tipo : tiposDistribuida) {
        // Kinds the file does not use are skipped, so their confirmation line is not printed.
        if (lector.getNoEtiquetas(tipo.etiqueta) == 0) continue;
        for (const GrupoEtiqueta& g :
             leerGrupos(lector, tipo.etiqueta, true, tipo.noValores, barras, "barra")) {
            // A block with an unusable direction is neither applied nor recorded in aplicados.
            if (!direccionValida(tipo, g)) continue;
            for (const int i : g.indices)
                tipo.aplicar(barra[static_cast<std::size_t>(i)], g.nombre, g.valores);
            // The true flag marks member loads, as opposed to the false used for node blocks.
            aplicados.push_back({tipo.etiqueta, true, g});
        }
        // This line is printed once per kind present in the file, even when every block of that
        // kind was rejected.
        std::cout << tipo.mensaje << std::endl;
    }
}
