// Section and material of the frame member.
#include <algorithm>
#include <iostream>

#include "elementos/objBarra3d.h"

// Section coordinates are (z, y): b runs along local z and h along local y, so
// Iy (about local y) grows with b^3 and Iz (about local z) with h^3.
void objBarra3d::setSeccionRectangular(double b, double h) {
    marcar(estSeccion);
    A = b * h;
    Iy = b * b * b * h / 12;
    Iz = h * h * h * b / 12;
    // Saint-Venant constant of a rectangle, thin side t and long side s.
    const double t = std::min(b, h);
    const double s = (h >= b) ? h : b;
    const double r = t / s;
    const double k = 0.3333333333333333 - 0.21 * r * (1 - r * r * r * r * 0.08333333333333333);
    J = t * t * t * k * s;
    perimetroSeccion.resize(2, 5);
    perimetroSeccion << -b / 2, b / 2, b / 2, -b / 2, -b / 2,
                        -h / 2, -h / 2, h / 2, h / 2, -h / 2;
}

void objBarra3d::setSeccionGenerica(double area, double inerciaY, double inerciaZ, double modJ) {
    marcar(estSeccion);
    A = area;
    Iy = inerciaY;
    Iz = inerciaZ;
    J = modJ;
    // A small open "G" drawn across the member, sized by its length.
    Eigen::MatrixXd base(2, 6);
    base << 1, -1, -1, 1, 1, 0.5,
            1.5, 1.5, -1.5, -1.5, -0.75, -0.75;
    perimetroSeccion = base * 0.025 * longitud;
}

void objBarra3d::setModuloEyPoisson(double modE, double nu) {
    marcar(estMaterial);
    E = modE;
    poisson = nu;
    G = E / ((1 + nu) * 2);
}

void objBarra3d::setModuloG(double modG) { G = modG; }

void objBarra3d::setPesoEspecifico(double peso) { pesoEspecifico = peso; }
double objBarra3d::getPesoEspecifico() const { return pesoEspecifico; }

void objBarra3d::setNombreDeSeccion(std::string nombre) {
    marcar(estNombreSeccion);
    nombreDeSeccion = std::move(nombre);
}

std::string objBarra3d::getNombreDeSeccion() const {
    if (hecho(estNombreSeccion)) return nombreDeSeccion;
    std::cout << "Definir el nombre de sección\n";
    return "";
}

bool objBarra3d::getBoolSeccion() const { return hecho(estNombreSeccion); }
bool objBarra3d::tieneSeccionYMaterial() const { return hecho(estSeccion) && hecho(estMaterial); }
Eigen::MatrixXd objBarra3d::getPerimetroSeccion() const { return perimetroSeccion; }
double objBarra3d::getArea() const { return A; }
double objBarra3d::getIy() const { return Iy; }
double objBarra3d::getIz() const { return Iz; }
double objBarra3d::getModE() const { return E; }
double objBarra3d::getModG() const { return G; }
double objBarra3d::getModJ() const { return J; }
double objBarra3d::getIp() const { return Iy + Iz; }
