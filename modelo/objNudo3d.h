// A joint of the space frame: six degrees of freedom (X, Y, Z translations,
// then rotations about X, Y, Z), its supports, point loads per load case,
// combined loads per combination and, after the solution, its results.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "elementos/listaNombres.h"
#include "elementos/tablaCargas.h"

class objNudo3d {
public:
    objNudo3d();

    void setCoordenadas(double x, double y, double z);
    void setNoNudoUsuario(int n);
    void setNoNudoInterno(int n);  // also numbers the six DOFs 6n+1 ... 6n+6
    void setApoyo(int a0, int a1, int a2, int a3, int a4, int a5);
    void setCargaPuntual(std::string nombreCarga, double px, double py, double pz, double mx,
                         double my, double mz);
    void setCombo(std::string nombreCombo, double factor, std::string nombreCarga);
    // Springs (global axes; force per length, moment per radian) on the six
    // DOFs; a second call adds, as springs side by side do.
    void sumarResortes(const std::array<double, 6>& k);
    // Imposed displacements of combination j (global axes, rotations in
    // radians), added to those the combination already has.
    void sumarDesplazamientoImpuesto(int j, const std::array<double, 6>& d);
    // Take this node's six rows out of the structure tables (one row per DOF).
    void setDesplazamientos(const Eigen::MatrixXd& U);
    void setReacciones(const Eigen::MatrixXd& R);

    double getX() const;
    double getY() const;
    double getZ() const;
    int getNoNudoUsuario() const;
    int getNoNudoInterno() const;
    Eigen::VectorXi getGdl() const;
    Eigen::VectorXi getApoyo() const;
    Eigen::VectorXi getVectorApoyo() const;
    Eigen::MatrixXd getCargasCombo() const;
    Eigen::VectorXd getResortes() const;                  // 6, zero without springs
    bool tieneResortes() const;
    Eigen::MatrixXd getDesplazamientosImpuestos() const;  // 6 x combinations
    bool tieneDesplazamientosImpuestos() const;
    int getCantidadDeCombos() const;
    std::string getNombreCombo(int i) const;
    int getNumeroDeCombo(std::string nombre) const;

    // Per-combination queries: column k (zero-based). A column that does not
    // exist reads as 0 (an empty name for getNombreCombo).

    double getPxCombo(int k) const;
    double getPyCombo(int k) const;
    double getPzCombo(int k) const;
    double getMxCombo(int k) const;
    double getMyCombo(int k) const;
    double getMzCombo(int k) const;

    double getDesplazamientoX(int k) const;
    double getDesplazamientoY(int k) const;
    double getDesplazamientoZ(int k) const;
    double getGiroX(int k) const;
    double getGiroY(int k) const;
    double getGiroZ(int k) const;

    double getReaccionRx(int k) const;
    double getReaccionRy(int k) const;
    double getReaccionRz(int k) const;
    double getReaccionMx(int k) const;
    double getReaccionMy(int k) const;
    double getReaccionMz(int k) const;

    // Imposed displacement i (0 to 5, as the DOFs) of combination k.
    double getDesplazamientoImpuesto(int i, int k) const;

private:
    // Component fila (0..5) of combination k's load, 0 for a combination the
    // node does not hold.
    double cargaCombo(int fila, int k) const;
    // Copies this node's six DOF rows of a structure table into destino; the
    // message is printed instead when the columns differ from the combinations.
    void extraerFilas(const Eigen::MatrixXd& tabla, Eigen::MatrixXd& destino,
                      const char* mensajeCombos) const;

    int noNudoInterno;
    int noNudoUsuario;
    double x, y, z;
    std::vector<std::string> nombresCargasPuntuales;
    Eigen::MatrixXd cargasPuntuales;  // one row per point load, 6 columns
    Eigen::VectorXi apoyo;            // 6 restraint codes
    Eigen::VectorXi gdl;              // 6 one-based DOF numbers
    claseListaNombres nombresCombos;
    TablaFilas<6> cargasCombo;  // the six components of each combination
    Eigen::MatrixXd desplazamientosNudo;  // 6 x combinations
    Eigen::MatrixXd reaccionesNudo;       // 6 x combinations
    // Empty unless the node has springs or imposed displacements: most nodes
    // of a large model have neither.
    std::vector<double> resortes;                  // 6
    Eigen::MatrixXd desplazamientosImpuestos;      // 6 x combinations
};
