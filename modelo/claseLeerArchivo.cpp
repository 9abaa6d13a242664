// Placeholder bodies, replaced by the real implementation.
#include "modelo/claseLeerArchivo.h"

void claseLeerArchivo::setNombreArchivo(std::string nombre) { (void)nombre; }
int claseLeerArchivo::getNoEtiquetas(std::string etiqueta) { (void)etiqueta; return {}; }
int claseLeerArchivo::getEntero(std::string etiqueta) { (void)etiqueta; return {}; }
double claseLeerArchivo::getReal(std::string etiqueta) { (void)etiqueta; return {}; }
std::string claseLeerArchivo::getString(std::string etiqueta, int n) { (void)etiqueta; (void)n; return {}; }
Eigen::MatrixXd claseLeerArchivo::getMatriz(std::string etiqueta, int columnas) { (void)etiqueta; (void)columnas; return {}; }
std::vector<double> claseLeerArchivo::getMatrizEtiquetaRepetida(std::string etiqueta, int n, int k) { (void)etiqueta; (void)n; (void)k; return {}; }
std::vector<double> claseLeerArchivo::getFactoresEtiqueta(std::string etiqueta, int n, int k) { (void)etiqueta; (void)n; (void)k; return {}; }
std::vector<std::string> claseLeerArchivo::getNombresDeFactores(std::string etiqueta, int n, int k) { (void)etiqueta; (void)n; (void)k; return {}; }
bool claseLeerArchivo::esNumero(const std::string& token) { (void)token; return {}; }
