/*
 * A node of the frame: coordinates, user and internal numbers, six support codes, named point
 * loads, their sums per combination, and the displacements and reactions the solver hands back.
 * Point loads are added by setCargaPuntual, then each setCombo call folds the loads of one case
 * into that combination's row. After solving, setDesplazamientos and setReacciones copy the node's
 * six rows from the global tables using the DOF numbers that setNoNudoInterno sets, so that call
 * must come first. Result getters give 0 for a combination index the node does not hold.
 */
#include "modelo/objNudo3d.h"

#include <iostream>

namespace {

// Entry of a per-combination table; 0 for a column the node does not hold,
// so a caller with a wrong index reads nothing out of bounds.
double celda(const Eigen::Ref<const Eigen::MatrixXd>& tabla, int fila, int columna) {
    // Before results are stored the tables have no rows, so every result getter gives 0.
    if (columna < 0 || columna >= tabla.cols() || fila >= tabla.rows()) return 0.0;
    return tabla(fila, columna);
}

}  // namespace

objNudo3d::objNudo3d()
    : noNudoInterno(0),
      noNudoUsuario(0),
      x(0.0),
      y(0.0),
      z(0.0),
      cargasPuntuales(0, 6),
      apoyo(Eigen::VectorXi::Zero(6)) {}

void objNudo3d::setCoordenadas(double xNudo, double yNudo, double zNudo) {
    x = xNudo;
    y = yNudo;
    z = zNudo;
}

void objNudo3d::setNoNudoUsuario(int n) { noNudoUsuario = n; }

void objNudo3d::setNoNudoInterno(int n) {
    noNudoInterno = n;
    gdl.resize(6);
    // DOF numbers are one-based: internal node 2 gets 13 to 18.
    for (int i = 0; i < 6; ++i) gdl(i) = 6 * n + i + 1;
}

void objNudo3d::setApoyo(int a0, int a1, int a2, int a3, int a4, int a5) {
    // Six codes in DOF order, translations X, Y, Z and then rotations.
    apoyo << a0, a1, a2, a3, a4, a5;
}

void objNudo3d::setCargaPuntual(std::string nombreCarga, double px, double py, double pz,
                                double mx, double my, double mz) {
    nombresCargasPuntuales.push_back(std::move(nombreCarga));
    // conservativeResize keeps the earlier rows, so names and rows stay aligned index for index.
    cargasPuntuales.conservativeResize(cargasPuntuales.rows() + 1, 6);
    cargasPuntuales.row(cargasPuntuales.rows() - 1) << px, py, pz, mx, my, mz;
}

void objNudo3d::setCombo(std::string nombreCombo, double factor, std::string nombreCarga) {
    Eigen::Matrix<double, 6, 1> suma = Eigen::Matrix<double, 6, 1>::Zero();
    // Every point load of that case adds, so two blocks under one case name sum; factor 1.5 on py
    // 10 and py 4 gives 21.
    for (std::size_t i = 0; i < nombresCargasPuntuales.size(); ++i)
        if (nombresCargasPuntuales[i] == nombreCarga)
            suma += factor * cargasPuntuales.row(static_cast<Eigen::Index>(i)).transpose();

    // A combination already seen gets the sum added to its row, so the cases of one combination
    // accumulate; a new one gets a row even when the sum is zero.
    const int columna = getNumeroDeCombo(nombreCombo);
    if (columna >= 0) {
        cargasCombo.sumarAFila(columna, suma.transpose());
        return;
    }
    nombresCombos.agregar(nombreCombo);
    cargasCombo.agregarFila(suma.transpose());
}

double objNudo3d::cargaCombo(int fila, int k) const {
    // Combination k is row k of cargasCombo and fila picks the component; an index out of range
    // gives 0.
    return k >= 0 && k < cargasCombo.rows() ? cargasCombo(k, fila) : 0.0;
}

void objNudo3d::extraerFilas(const Eigen::MatrixXd& tabla, Eigen::MatrixXd& destino,
                             const char* mensajeCombos) const {
    // The tables hold one column per combination; on a mismatch the message is printed and the
    // stored results are left as they were.
    if (tabla.cols() != static_cast<Eigen::Index>(nombresCombos.size())) {
        std::cout << mensajeCombos << std::endl;
        return;
    }
    // gdl must already be set by setNoNudoInterno, and its largest number must fit in the table's
    // rows.
    if (gdl.size() != 6 || gdl.maxCoeff() > tabla.rows()) {
        std::cout << "La tabla de resultados no tiene las filas de los grados de libertad del nudo "
                  << noNudoUsuario << std::endl;
        return;
    }
    destino.resize(6, tabla.cols());
    if (tabla.cols() == 0) return;  // rows of a table without columns have no storage to point into
    // gdl is one-based, hence the -1.
    for (int j = 0; j < 6; ++j) destino.row(j) = tabla.row(gdl(j) - 1);
}

void objNudo3d::setDesplazamientos(const Eigen::MatrixXd& U) {
    extraerFilas(U, desplazamientosNudo,
                 "La cantidad de combos de desplazamientos no es igual a la cantidad de combos en "
                 "Ingreso de Datos");
}

void objNudo3d::setReacciones(const Eigen::MatrixXd& R) {
    extraerFilas(R, reaccionesNudo,
                 "La cantidad de combos de reacciones no es igual a la cantidad de combos en "
                 "Ingreso de Datos");
}

double objNudo3d::getX() const { return x; }
double objNudo3d::getY() const { return y; }
double objNudo3d::getZ() const { return z; }
int objNudo3d::getNoNudoUsuario() const { return noNudoUsuario; }
int objNudo3d::getNoNudoInterno() const { return noNudoInterno; }
Eigen::VectorXi objNudo3d::getGdl() const { return gdl; }
Eigen::VectorXi objNudo3d::getApoyo() const { return apoyo; }
// Returns the same vector as getApoyo.
Eigen::VectorXi objNudo3d::getVectorApoyo() const { return apoyo; }
Eigen::MatrixXd objNudo3d::getCargasCombo() const { return cargasCombo.porColumnas(); }

int objNudo3d::getCantidadDeCombos() const { return static_cast<int>(nombresCombos.size()); }

std::string objNudo3d::getNombreCombo(int i) const {
    // An index out of range gives an empty name.
    if (i < 0 || i >= getCantidadDeCombos()) return "";
    return std::string(nombresCombos[static_cast<std::size_t>(i)]);
}

int objNudo3d::getNumeroDeCombo(std::string nombre) const { return nombresCombos.buscar(nombre); }

double objNudo3d::getPxCombo(int k) const { return cargaCombo(0, k); }
double objNudo3d::getPyCombo(int k) const { return cargaCombo(1, k); }
double objNudo3d::getPzCombo(int k) const { return cargaCombo(2, k); }
double objNudo3d::getMxCombo(int k) const { return cargaCombo(3, k); }
double objNudo3d::getMyCombo(int k) const { return cargaCombo(4, k); }
double objNudo3d::getMzCombo(int k) const { return cargaCombo(5, k); }

double objNudo3d::getDesplazamientoX(int k) const { return celda(desplazamientosNudo, 0, k); }
double objNudo3d::getDesplazamientoY(int k) const { return celda(desplazamientosNudo, 1, k); }
double objNudo3d::getDesplazamientoZ(int k) const { return celda(desplazamientosNudo, 2, k); }
double objNudo3d::getGiroX(int k) const { return celda(desplazamientosNudo, 3, k); }
double objNudo3d::getGiroY(int k) const { return celda(desplazamientosNudo, 4, k); }
double objNudo3d::getGiroZ(int k) const { return celda(desplazamientosNudo, 5, k); }

double objNudo3d::getReaccionRx(int k) const { return celda(reaccionesNudo, 0, k); }
double objNudo3d::getReaccionRy(int k) const { return celda(reaccionesNudo, 1, k); }
double objNudo3d::getReaccionRz(int k) const { return celda(reaccionesNudo, 2, k); }
double objNudo3d::getReaccionMx(int k) const { return celda(reaccionesNudo, 3, k); }
double objNudo3d::getReaccionMy(int k) const { return celda(reaccionesNudo, 4, k); }
double objNudo3d::getReaccionMz(int k) const { return celda(reaccionesNudo, 5, k); }
