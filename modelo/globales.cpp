/*
 * Defines the shared model state with every count and display scale at zero and the node and
 * member tables empty, and computes the box that holds all node coordinates.
 */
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

int precision = 0;
double escalaTexto = 0.0, escalaDef = 0.0, escalaMy = 0.0, escalaMz = 0.0, escalaVy = 0.0,
       escalaVz = 0.0, escalaN = 0.0, escalaT = 0.0, escalaApoyo = 0.0, escalaCarga = 0.0;

objBarra3d& barraInterna(int indice) { return barra[static_cast<std::size_t>(indice)]; }

LimitesNudos limitesDeLosNudos() {
    // With no nodes the box is a default-constructed LimitesNudos.
    if (nudo.empty()) return {};
    const objNudo3d& primero = nudo.front();
    LimitesNudos limites;
    // Both corners start at the first node, so the running minimum and maximum never compare
    // against an unset corner; nodes (0,5,1) and (2,-1,3) give menor (0,-1,1) and mayor (2,5,3).
    limites.menor = limites.mayor = Eigen::Vector3d(primero.getX(), primero.getY(), primero.getZ());
    for (const objNudo3d& n : nudo) {
        const Eigen::Vector3d p(n.getX(), n.getY(), n.getZ());
        limites.menor = limites.menor.cwiseMin(p);
        limites.mayor = limites.mayor.cwiseMax(p);
    }
    return limites;
}
