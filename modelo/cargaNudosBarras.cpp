/*
 * Turns the "nudos:" and "barras:" tables into the global nudo and barra vectors. The member table
 * is read once the node numbering exists, because a row is kept only when both end nodes are found
 * in it; crearBarras relies on that and looks the ends up without checking. A node's internal
 * number is its row, and a member's is its row in the filtered table. A member of zero length is
 * still built, with an error counted.
 */
#include "modelo/cargaNudosBarras.h"

#include <string>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

// Exact comparison of the three coordinates: two nodes 1e-12 apart are different points here.
bool mismoPunto(const objNudo3d& a, const objNudo3d& b) {
    return a.getX() == b.getX() && a.getY() == b.getY() && a.getZ() == b.getZ();
}

std::string textoPunto(const objNudo3d& n) {
    return "(" + textoNumero(n.getX()) + ", " + textoNumero(n.getY()) + ", " +
           textoNumero(n.getZ()) + ")";
}

// Two wordings: a member from node 4 to node 4 joins the node with itself; from node 4 to node 7
// at one point, both nodes and the shared coordinates are named.
std::string textoLongitudCero(int barraUsuario, int ui, int uj, const objNudo3d& inicio) {
    const std::string quien = "barras: la barra " + std::to_string(barraUsuario);
    const std::string motivo = ui == uj ? " une el nudo " + std::to_string(ui) + " consigo mismo"
                                        : " va del nudo " + std::to_string(ui) + " al nudo " +
                                              std::to_string(uj) + ", que están en el mismo punto " +
                                              textoPunto(inicio);
    return quien + motivo + ": tiene longitud 0 y no puede tener rigidez ni llevar cargas; "
                            "corrija sus nudos o quítela";
}

}  // namespace

Eigen::MatrixXd leerTablaNudos(claseLeerArchivo& lector) {
    const Eigen::MatrixXd tabla = filasConNumeroValido(lector.getMatriz("nudos:", 4), "nudos:");
    if (tabla.rows() == 0)
        avisar(nombreArchivo,
               "nudos: no hay una tabla de nudos válida (número, X, Y, Z por nudo); el modelo "
               "queda sin nudos");
    return tabla;
}

Eigen::MatrixXd leerTablaBarras(claseLeerArchivo& lector, const Numeracion& nudos) {
    const Eigen::MatrixXd tabla = filasConNumeroValido(lector.getMatriz("barras:", 3), "barras:");
    std::vector<Eigen::Index> completas;
    // Each missing end is warned about on its own, so a member with both ends missing gets two
    // warnings, and it is dropped either way.
    for (Eigen::Index i = 0; i < tabla.rows(); ++i) {
        bool extremosExisten = true;
        for (int extremo = 1; extremo <= 2; ++extremo) {
            if (nudos.buscar(tabla(i, extremo)) >= 0) continue;
            avisar(nombreArchivo, "barras: la barra " + textoNumero(tabla(i, 0)) + " usa el nudo " +
                                      textoNumero(tabla(i, extremo)) +
                                      ", que no existe; se omite la barra");
            extremosExisten = false;
        }
        if (extremosExisten) completas.push_back(i);
    }
    // The surviving rows keep their order, so internal member numbers count only kept rows: with
    // rows 0 and 2 kept, row 2 becomes member 1.
    return filasSeleccionadas(tabla, completas);
}

void crearNudos(const Eigen::MatrixXd& tablaNudos) {
    nudo.resize(static_cast<std::size_t>(tablaNudos.rows()));
    for (Eigen::Index i = 0; i < tablaNudos.rows(); ++i) {
        objNudo3d& n = nudo[static_cast<std::size_t>(i)];
        n.setNoNudoUsuario(static_cast<int>(tablaNudos(i, 0)));
        // The row, not the map entry: with a repeated user number the map
        // points at the later row, and two nodes must never share DOFs.
        n.setNoNudoInterno(static_cast<int>(i));
        n.setCoordenadas(tablaNudos(i, 1), tablaNudos(i, 2), tablaNudos(i, 3));
    }
}

void crearBarras(const Eigen::MatrixXd& tablaBarras, const Numeracion& nudos,
                 ErroresEntrada& errores) {
    barra.resize(static_cast<std::size_t>(tablaBarras.rows()));
    for (Eigen::Index k = 0; k < tablaBarras.rows(); ++k) {
        objBarra3d& b = barra[static_cast<std::size_t>(k)];
        const int ui = static_cast<int>(tablaBarras(k, 1));
        const int uj = static_cast<int>(tablaBarras(k, 2));
        // buscar is not checked for -1: the table is expected from leerTablaBarras with the same
        // numbering, which dropped every row with an unknown end.
        const objNudo3d& inicio = nudo[static_cast<std::size_t>(nudos.buscar(ui))];
        const objNudo3d& fin = nudo[static_cast<std::size_t>(nudos.buscar(uj))];
        // Before the member is built: its own warning on a zero length follows.
        if (mismoPunto(inicio, fin))
            errores.error(textoLongitudCero(static_cast<int>(tablaBarras(k, 0)), ui, uj, inicio));
        b.resetFlags();
        b.setNoBarraUsuario(static_cast<int>(tablaBarras(k, 0)));
        b.setNoBarraInterna(static_cast<int>(k));
        // The member gets the internal node numbers and the coordinates, and the user node numbers
        // as well.
        b.setNudoInicio(inicio.getNoNudoInterno(), inicio.getX(), inicio.getY(), inicio.getZ());
        b.setNudoFinal(fin.getNoNudoInterno(), fin.getX(), fin.getY(), fin.getZ());
        b.setNudoInicioUsuario(ui);
        b.setNudoFinalUsuario(uj);
    }
}
