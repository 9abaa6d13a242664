// Placeholder bodies, replaced by the real implementation.
#include "modelo/objNudo3d.h"

objNudo3d::objNudo3d() {}
void objNudo3d::setCoordenadas(double x, double y, double z) { (void)x; (void)y; (void)z; }
void objNudo3d::setNoNudoUsuario(int n) { (void)n; }
void objNudo3d::setNoNudoInterno(int n) { (void)n; }
void objNudo3d::setApoyo(int a0, int a1, int a2, int a3, int a4, int a5) { (void)a0; (void)a1; (void)a2; (void)a3; (void)a4; (void)a5; }
void objNudo3d::setCargaPuntual(std::string nombreCarga, double px, double py, double pz, double mx, double my, double mz) { (void)nombreCarga; (void)px; (void)py; (void)pz; (void)mx; (void)my; (void)mz; }
void objNudo3d::setCombo(std::string nombreCombo, double factor, std::string nombreCarga) { (void)nombreCombo; (void)factor; (void)nombreCarga; }
void objNudo3d::setDesplazamientos(const Eigen::MatrixXd& U) { (void)U; }
void objNudo3d::setReacciones(const Eigen::MatrixXd& R) { (void)R; }
double objNudo3d::getX() const { return {}; }
double objNudo3d::getY() const { return {}; }
double objNudo3d::getZ() const { return {}; }
int objNudo3d::getNoNudoUsuario() const { return {}; }
int objNudo3d::getNoNudoInterno() const { return {}; }
Eigen::VectorXi objNudo3d::getGdl() const { return {}; }
Eigen::VectorXi objNudo3d::getApoyo() const { return {}; }
Eigen::VectorXi objNudo3d::getVectorApoyo() const { return {}; }
Eigen::MatrixXd objNudo3d::getCargasCombo() const { return {}; }
int objNudo3d::getCantidadDeCombos() const { return {}; }
std::string objNudo3d::getNombreCombo(int i) const { (void)i; return {}; }
int objNudo3d::getNumeroDeCombo(std::string nombre) const { (void)nombre; return {}; }
double objNudo3d::getPxCombo(int k) const { (void)k; return {}; }
double objNudo3d::getPyCombo(int k) const { (void)k; return {}; }
double objNudo3d::getPzCombo(int k) const { (void)k; return {}; }
double objNudo3d::getMxCombo(int k) const { (void)k; return {}; }
double objNudo3d::getMyCombo(int k) const { (void)k; return {}; }
double objNudo3d::getMzCombo(int k) const { (void)k; return {}; }
double objNudo3d::getDesplazamientoX(int k) const { (void)k; return {}; }
double objNudo3d::getDesplazamientoY(int k) const { (void)k; return {}; }
double objNudo3d::getDesplazamientoZ(int k) const { (void)k; return {}; }
double objNudo3d::getGiroX(int k) const { (void)k; return {}; }
double objNudo3d::getGiroY(int k) const { (void)k; return {}; }
double objNudo3d::getGiroZ(int k) const { (void)k; return {}; }
double objNudo3d::getReaccionRx(int k) const { (void)k; return {}; }
double objNudo3d::getReaccionRy(int k) const { (void)k; return {}; }
double objNudo3d::getReaccionRz(int k) const { (void)k; return {}; }
double objNudo3d::getReaccionMx(int k) const { (void)k; return {}; }
double objNudo3d::getReaccionMy(int k) const { (void)k; return {}; }
double objNudo3d::getReaccionMz(int k) const { (void)k; return {}; }
