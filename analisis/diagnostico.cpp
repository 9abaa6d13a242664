/*
 * Turns an unsolvable or nearly singular reduced stiffness into messages about the model.
 * causasDeSingularidad checks, before factoring, for members with non-finite stiffness, release
 * mechanisms, loose nodes and free DOFs with no positive diagonal. pivotesDebiles checks the
 * pivots after factoring. Each kind of cause is capped to a fixed number of lines by
 * agregarRecortado, and informarSinSolucion prints the reason and the causes to standard output.
 */
#include "analisis/diagnostico.h"

#include <iostream>

#include "analisis/liberacionesEstructura.h"
#include "modelo/globales.h"
#include "modelo/nombresGdl.h"

namespace {

// Relative pivot below which a DOF counts as unstiffened. Sound frames stay
// many orders above it (a cantilever split into 1000 pieces gives about 1e-10
// at its tip); rounding leaves a true mechanism near 1e-15.
constexpr double pivoteMinimoRelativo = 1e-12;

// Each kind of cause lists at most 20 lines, then one line counting the rest.
constexpr size_t maximoLineasPorCausa = 20;

std::string nombreBarra(int interna) {
    return "La barra " + std::to_string(barra[static_cast<size_t>(interna)].getNoBarraUsuario());
}

void agregarRecortado(std::vector<std::string>& destino, const std::vector<std::string>& lineas) {
    for (size_t i = 0; i < lineas.size() && i < maximoLineasPorCausa; ++i) {
        destino.push_back(lineas[i]);
    }
    if (lineas.size() > maximoLineasPorCausa) {
        // For example, 25 lines keep 20 and add "... y 5 casos más del mismo tipo".
        destino.push_back("... y " + std::to_string(lineas.size() - maximoLineasPorCausa) +
                          " casos más del mismo tipo");
    }
}

// Internal indices of the nodes that are the end of at least one member.
std::vector<bool> nudosAlcanzados(const std::vector<int>& utilizables) {
    // Indexed by internal node. The ends of only the given members are marked.
    std::vector<bool> alcanzado(nudo.size(), false);
    for (int indice : utilizables) {
        const objBarra3d& b = barra[static_cast<size_t>(indice)];
        alcanzado[static_cast<size_t>(b.getNudoInicioInterno())] = true;
        alcanzado[static_cast<size_t>(b.getNudoFinalInterno())] = true;
    }
    return alcanzado;
}

}  // namespace

std::string nombreGdl(int fila) {
    // Each node owns six consecutive rows. fila 39 gives internal node 6, component 3 and the text
    // "gdl 40".
    const int interno = fila / 6;
    return "gdl " + std::to_string(fila + 1) + " (nudo " +
           std::to_string(nudo[static_cast<size_t>(interno)].getNoNudoUsuario()) + ", " +
           componentesGdl[fila % 6] + ")";
}

std::vector<std::string> causasDeSingularidad(const Eigen::SparseMatrix<double>& S,
                                              const std::vector<int>& libres,
                                              const BarrasAnalizadas& barras) {
    std::vector<std::string> causas;
    std::vector<std::string> lineas;
    for (int b : barras.noFinitas) {
        lineas.push_back(nombreBarra(b) +
                         " tiene rigidez no finita: revise que sus nudos no coincidan y sus "
                         "propiedades de sección y material");
    }
    agregarRecortado(causas, lineas);
    agregarRecortado(causas, mecanismosDeLiberaciones(barras.utilizables));

    const std::vector<bool> alcanzado = nudosAlcanzados(barras.utilizables);
    const Eigen::VectorXd diagonal = S.diagonal();
    std::vector<bool> informado(nudo.size(), false);
    lineas.clear();
    for (size_t i = 0; i < libres.size(); ++i) {
        // S is the reduced matrix, so its diagonal is indexed by i, while libres[i] gives the
        // structure row and thus the node.
        const size_t k = static_cast<size_t>(libres[i] / 6);
        // Springs alone can hold a node that no member reaches.
        if (!alcanzado[k] && !informado[k] && !(diagonal(static_cast<Eigen::Index>(i)) > 0.0)) {
            informado[k] = true;
            lineas.push_back("El nudo " + std::to_string(nudo[k].getNoNudoUsuario()) +
                             " no está unido a ninguna barra: únalo a una barra o restrinja sus "
                             "seis grados de libertad");
        }
    }
    agregarRecortado(causas, lineas);

    lineas.clear();
    for (size_t i = 0; i < libres.size(); ++i) {
        const int fila = libres[i];
        // DOFs of nodes already reported as loose are skipped here, so they are not reported
        // twice.
        if (!informado[static_cast<size_t>(fila / 6)] &&
            !(diagonal(static_cast<Eigen::Index>(i)) > 0.0)) {
            lineas.push_back("Nada rigidiza el " + nombreGdl(fila) +
                             ": agregue un apoyo en ese grado de libertad o una barra que lo "
                             "sujete");
        }
    }
    agregarRecortado(causas, lineas);
    return causas;
}

std::vector<std::string> pivotesDebiles(const Factorizacion& factorizacion,
                                        const Eigen::SparseMatrix<double>& S,
                                        const std::vector<int>& libres) {
    const Eigen::VectorXd pivotes = factorizacion.pivotes();
    const Eigen::VectorXd diagonal = S.diagonal();
    std::vector<std::string> lineas;
    for (Eigen::Index i = 0; i < pivotes.size(); ++i) {
        // Pivot i is compared with diagonal i of S. A pivot of 1e-15 times its diagonal, or a NaN,
        // is reported.
        if (!(pivotes(i) > pivoteMinimoRelativo * diagonal(i))) {
            lineas.push_back("El " + nombreGdl(libres[static_cast<size_t>(i)]) +
                             " queda sin rigidez al considerar el resto de la estructura: "
                             "forma parte de un mecanismo");
        }
    }
    std::vector<std::string> causas;
    agregarRecortado(causas, lineas);
    return causas;
}

std::vector<std::string> barrasSinRigidez(const BarrasAnalizadas& barras) {
    std::vector<std::string> lineas;
    for (int b : barras.sinRigidez) {
        lineas.push_back(nombreBarra(b) +
                         " no aporta rigidez: le falta la sección o el material (E y poisson)");
    }
    std::vector<std::string> causas;
    agregarRecortado(causas, lineas);
    return causas;
}

void informarSinSolucion(const std::string& motivo, const std::vector<std::string>& causas) {
    // The message goes to standard output and names the model's file.
    std::cout << "Error: la estructura de " << nombreArchivo << " no se puede resolver: " << motivo
              << std::endl;
    for (const std::string& c : causas) {
        std::cout << "  " << c << std::endl;
    }
    std::cout << "Los desplazamientos y las reacciones de todas las combinaciones quedan en cero."
              << std::endl;
}
