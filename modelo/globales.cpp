#include "modelo/globales.h"

#include <cstddef>

#include "modelo/consultasModelo.h"

std::string nombreArchivo;

int noNudos = 0;
int noBarras = 0;
int noCombos = 0;

std::vector<objNudo3d> nudo;
std::vector<objBarra3d> barra;

Eigen::VectorXi punteroNudos;
Eigen::VectorXi punteroBarras;

double PI = 3.141592653589793;

bool segundoOrden = false;

int precision = 0;
double escalaTexto = 0.0, escalaDef = 0.0, escalaMy = 0.0, escalaMz = 0.0, escalaVy = 0.0,
       escalaVz = 0.0, escalaN = 0.0, escalaT = 0.0, escalaApoyo = 0.0, escalaCarga = 0.0;

objBarra3d& barraInterna(int indice) { return barra[static_cast<std::size_t>(indice)]; }

std::string nombreCombinacion(int j) { return nudo.empty() ? std::string() : nudo.front().getNombreCombo(j); }
