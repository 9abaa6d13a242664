// Placeholder bodies, replaced by the real implementation.
#include "elementos/objBarra3d.h"

objBarra3d::objBarra3d() {}
void objBarra3d::resetFlags() { }
void objBarra3d::setNoBarraInterna(int n) { (void)n; }
int objBarra3d::getNoBarraInterna() const { return {}; }
void objBarra3d::setNoBarraUsuario(int n) { (void)n; }
int objBarra3d::getNoBarraUsuario() const { return {}; }
void objBarra3d::setNudoInicio(int interno, double x, double y, double z) { (void)interno; (void)x; (void)y; (void)z; }
void objBarra3d::setNudoFinal(int interno, double x, double y, double z) { (void)interno; (void)x; (void)y; (void)z; }
void objBarra3d::setNudoInicioUsuario(int n) { (void)n; }
void objBarra3d::setNudoFinalUsuario(int n) { (void)n; }
int objBarra3d::getNudoInicioInterno() const { return {}; }
int objBarra3d::getNudoFinalInterno() const { return {}; }
int objBarra3d::getNudoInicioUsuario() const { return {}; }
int objBarra3d::getNudoFinalUsuario() const { return {}; }
double objBarra3d::getXi() const { return {}; }
double objBarra3d::getYi() const { return {}; }
double objBarra3d::getZi() const { return {}; }
double objBarra3d::getXf() const { return {}; }
double objBarra3d::getYf() const { return {}; }
double objBarra3d::getZf() const { return {}; }
void objBarra3d::calcLongitudesAngulos() { }
double objBarra3d::getLongitud() const { return {}; }
void objBarra3d::setRotacion(double thetaGrados) { (void)thetaGrados; }
double objBarra3d::getAlfa() const { return {}; }
double objBarra3d::getBeta() const { return {}; }
double objBarra3d::getGamma() const { return {}; }
double objBarra3d::getAlfaDeg() const { return {}; }
double objBarra3d::getBetaDeg() const { return {}; }
double objBarra3d::getGammaDeg() const { return {}; }
Eigen::MatrixXd objBarra3d::getT() { return {}; }
Eigen::VectorXi objBarra3d::getGdl() { return {}; }
void objBarra3d::setSeccionRectangular(double b, double h) { (void)b; (void)h; }
void objBarra3d::setSeccionGenerica(double area, double inerciaY, double inerciaZ, double modJ) { (void)area; (void)inerciaY; (void)inerciaZ; (void)modJ; }
void objBarra3d::setModuloEyPoisson(double modE, double nu) { (void)modE; (void)nu; }
void objBarra3d::setPesoEspecifico(double peso) { (void)peso; }
void objBarra3d::setNombreDeSeccion(std::string nombre) { (void)nombre; }
std::string objBarra3d::getNombreDeSeccion() const { return {}; }
bool objBarra3d::getBoolSeccion() const { return {}; }
Eigen::MatrixXd objBarra3d::getPerimetroSeccion() const { return {}; }
double objBarra3d::getArea() const { return {}; }
double objBarra3d::getIy() const { return {}; }
double objBarra3d::getIz() const { return {}; }
double objBarra3d::getModE() const { return {}; }
double objBarra3d::getModG() const { return {}; }
double objBarra3d::getModJ() const { return {}; }
Eigen::MatrixXd objBarra3d::getKLocal() { return {}; }
Eigen::MatrixXd objBarra3d::getKGlobal() { return {}; }
void objBarra3d::setDistribuidaLocalX(std::string nombreCarga, double px1, double px2) { (void)nombreCarga; (void)px1; (void)px2; }
void objBarra3d::setDistribuidaLocalY(std::string nombreCarga, double qy1, double qy2) { (void)nombreCarga; (void)qy1; (void)qy2; }
void objBarra3d::setDistribuidaLocalZ(std::string nombreCarga, double qz1, double qz2) { (void)nombreCarga; (void)qz1; (void)qz2; }
void objBarra3d::setDistribuidaLocalT(std::string nombreCarga, double t) { (void)nombreCarga; (void)t; }
void objBarra3d::setDistribuidaGlobal(std::string nombreCarga, double q1, double q2, double dX, double dY, double dZ) { (void)nombreCarga; (void)q1; (void)q2; (void)dX; (void)dY; (void)dZ; }
void objBarra3d::setCombo(std::string nombreCombo, double factor, std::string nombreCarga) { (void)nombreCombo; (void)factor; (void)nombreCarga; }
std::vector<std::string> objBarra3d::getEtiquetasCombo() const { return {}; }
Eigen::MatrixXd objBarra3d::getMatrizCargasCombo() const { return {}; }
double objBarra3d::getFxIniCombo(int j) const { (void)j; return {}; }
double objBarra3d::getFxFinCombo(int j) const { (void)j; return {}; }
double objBarra3d::getFyIniCombo(int j) const { (void)j; return {}; }
double objBarra3d::getFyFinCombo(int j) const { (void)j; return {}; }
double objBarra3d::getFzIniCombo(int j) const { (void)j; return {}; }
double objBarra3d::getFzFinCombo(int j) const { (void)j; return {}; }
double objBarra3d::getTCombo(int j) const { (void)j; return {}; }
Eigen::MatrixXd objBarra3d::getCargasEquivalentesLocales() { return {}; }
Eigen::MatrixXd objBarra3d::getCargasEquivalentesGlobales() { return {}; }
// U: the structure displacement table, one row per DOF, one column per combination.
void objBarra3d::setDesplazamientos(const Eigen::MatrixXd& U) { (void)U; }
void objBarra3d::calcConstantesY() { }
void objBarra3d::calcConstantesZ() { }
Eigen::MatrixXd objBarra3d::getFuerzasExtremos() { return {}; }
Eigen::MatrixXd objBarra3d::getSolicitacionAxial(int j, int n) { (void)j; (void)n; return {}; }
Eigen::MatrixXd objBarra3d::getSolicitacionVy(int j, int n) const { (void)j; (void)n; return {}; }
Eigen::MatrixXd objBarra3d::getSolicitacionMy(int j, int n) const { (void)j; (void)n; return {}; }
Eigen::MatrixXd objBarra3d::getSolicitacionVz(int j, int n) const { (void)j; (void)n; return {}; }
Eigen::MatrixXd objBarra3d::getSolicitacionMz(int j, int n) const { (void)j; (void)n; return {}; }
double objBarra3d::getXVYcero(int j) { (void)j; return {}; }
double objBarra3d::getXVZcero(int j) { (void)j; return {}; }
double objBarra3d::getMymax(int j) { (void)j; return {}; }
double objBarra3d::getMzmax(int j) { (void)j; return {}; }
Eigen::MatrixXd objBarra3d::getBarraDeformada(int j, int n, double escala) const { (void)j; (void)n; (void)escala; return {}; }
