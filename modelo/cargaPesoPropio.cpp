/*
 * Turns each "pesoPropio:" block into a uniform global load of its case on the members it covers.
 * A block gives its case name, a gravity vector and, optionally, member numbers; with no numbers
 * it covers every member that has a section at that moment. A block with an unusable vector is
 * skipped with a warning, members without a section or without weight get a note, and every
 * applied block is appended to aplicados for the echo.
 */
#include "modelo/cargaPesoPropio.h"

#include <string>
#include <utility>
#include <vector>

#include <Eigen/Dense>

#include "elementos/avisos.h"
#include "modelo/ecoEntrada.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

const std::string etiqueta = "pesoPropio:";

// Internal indices, in member order, of the members that already have a section, so a whole-model
// block notes no member for lacking one.
std::vector<int> barrasConSeccion() {
    std::vector<int> lista;
    for (std::size_t i = 0; i < barra.size(); ++i)
        if (barra[i].getBoolSeccion()) lista.push_back(static_cast<int>(i));
    return lista;
}

std::vector<int> barrasListadas(const std::vector<double>& numeros, const std::string& caso,
                                const Numeracion& barras) {
    std::vector<int> lista;
    // The numbers after gx gy gz, from index 3 on, are member numbers; those buscarOAvisar does
    // not find (a negative index) are skipped.
    for (std::size_t k = 3; k < numeros.size(); ++k) {
        const int i = barras.buscarOAvisar(numeros[k], etiqueta + " (" + caso + ")", "barra");
        if (i >= 0) lista.push_back(i);
    }
    return lista;
}

void anotarSinCarga(const std::string& caso, const std::vector<int>& usuarios,
                    const std::string& motivo) {
    // An empty list gives no note, so a block where every member got its load stays silent.
    if (usuarios.empty()) return;
    anotar(nombreArchivo, etiqueta + " (" + caso + ") las barras " + textoLista(usuarios) + " " +
                              motivo + "; no reciben peso propio");
}

void aplicarBloque(const std::string& caso, const Eigen::Vector3d& g,
                   const std::vector<int>& lista) {
    std::vector<int> sinSeccion, sinPeso;
    for (const int i : lista) {
        objBarra3d& b = barra[static_cast<std::size_t>(i)];
        if (!b.getBoolSeccion()) {
            sinSeccion.push_back(b.getNoBarraUsuario());
        } else if (b.getPesoEspecifico() == 0) {
            sinPeso.push_back(b.getNoBarraUsuario());
        } else {
            // Load per unit length gamma A |g|: gamma 78.5, A 0.01 and g (0, 0, -1) give 0.785 at
            // both ends, pointing along g.
            const double w = b.getPesoEspecifico() * b.getArea() * g.norm();
            b.setDistribuidaGlobal(caso, w, w, g.x(), g.y(), g.z());
        }
    }
    anotarSinCarga(caso, sinSeccion, "no tienen sección");
    anotarSinCarga(caso, sinPeso, "tienen peso específico 0");
}

}  // namespace

void aplicarPesoPropio(claseLeerArchivo& lector, const Numeracion& barras,
                       std::vector<BloqueCarga>& aplicados) {
    const int total = lector.getNoEtiquetas(etiqueta);
    for (int n = 1; n <= total; ++n) {
        const std::string caso = lector.getString(etiqueta, n);
        const std::vector<double> numeros = lector.getMatrizEtiquetaRepetida(etiqueta, n, 1);
        if (numeros.size() < 3) {
            avisar(nombreArchivo, etiqueta + " el bloque " + caso + " tiene " +
                                      std::to_string(numeros.size()) +
                                      " números y necesita gx gy gz; no se aplica");
            continue;
        }
        const Eigen::Vector3d g(numeros[0], numeros[1], numeros[2]);
        // Written as !(norm > 0) so that a NaN component is refused along with the zero vector.
        if (!(g.norm() > 0)) {
            avisar(nombreArchivo, etiqueta + " el bloque " + caso + " tiene la gravedad (" +
                                      textoNumero(g.x()) + ", " + textoNumero(g.y()) + ", " +
                                      textoNumero(g.z()) + "), que no da dirección; no se aplica");
            continue;
        }
        if (!(g.norm() >= 0.5 && g.norm() <= 2))
            anotar(
                nombreArchivo,
                etiqueta + " el bloque " + caso +
                    " tiene |(gx, gy, gz)| = " + textoNumero(g.norm()) +
                    ": los factores multiplican el peso específico de "
                    "la sección (0 0 -1 es su peso hacia -Z), así que el peso queda multiplicado "
                    "por " +
                    textoNumero(g.norm()) +
                    "; si escribió la aceleración de la gravedad, escriba 0 0 -1");
        // Exactly three numbers means no member is listed, so the block covers every member with a
        // section.
        GrupoEtiqueta eco{n, caso, {g.x(), g.y(), g.z()},
                          numeros.size() == 3 ? barrasConSeccion()
                                              : barrasListadas(numeros, caso, barras)};
        aplicarBloque(caso, g, eco.indices);
        aplicados.push_back({etiqueta, true, std::move(eco)});
    }
}
