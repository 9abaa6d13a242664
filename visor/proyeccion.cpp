#include "visor/proyeccion.h"

#include <algorithm>
#include <cmath>

#include <GL/glu.h>

#include "modelo/globales.h"
#include "visor/camara.h"
#include "visor/estadoVisor.h"

namespace {

int ancho = 1000, alto = 800;

double tangenteMitadCampo() { return std::tan(campoVisionGrados / 2 * PI / 180); }

bool ortografica() { return proyeccionCamara() == Proyeccion::ortografica; }

// Half the height the view spans at a distance in front of the eye; in the
// orthographic projection, at every distance what it spans at the centre's.
double mitadAlturaVista(double profundidad) {
    return (ortografica() ? distCamObj : profundidad) * tangenteMitadCampo();
}

}  // namespace

int anchoVentana() { return ancho; }
int altoVentana() { return alto; }

// The view as gluLookAt builds it: forward towards the centre, right = forward x
// up (Z), and the screen's up = right x forward.
VistaDeCamara::VistaDeCamara()
    : ojo_(xCam, yCam, zCam),
      adelante_((Eigen::Vector3d(xCentroObj, yCentroObj, zCentroObj) - ojo_).normalized()),
      derecha_(adelante_.cross(Eigen::Vector3d::UnitZ()).normalized()),
      arriba_(derecha_.cross(adelante_)),
      tangente_(tangenteMitadCampo()),
      aspecto_(static_cast<double>(ancho) / alto),
      ortografica_(ortografica()),
      distancia_(distCamObj),
      atras_(planosDeRecorte(distCamObj, diagonal).lejos) {}

// mitad as mitadAlturaVista gives it, from the values kept for many points.
PuntoPantalla VistaDeCamara::aPantalla(const Eigen::Vector3d& p) const {
    const Eigen::Vector3d q = p - ojo_;
    const double z = q.dot(adelante_);
    const double profundidad = ortografica_ ? z + atras_ : z;
    if (profundidad <= 0) return {0, 0, profundidad};
    const double mitad = (ortografica_ ? distancia_ : z) * tangente_;
    return {(q.dot(derecha_) / (mitad * aspecto_) + 1) / 2 * ancho,
            (q.dot(arriba_) / mitad + 1) / 2 * alto, profundidad};
}

PuntoPantalla aPantalla(const Eigen::Vector3d& p) { return VistaDeCamara().aPantalla(p); }

double unidadesPorPixel(double profundidad) { return 2 * mitadAlturaVista(profundidad) / alto; }

PlanosRecorte planosDeRecorte(double distancia, double diagonal) {
    // Everything drawn lies within about a diagonal of the centre; four times the
    // farthest distance leaves room for diagrams and loads drawn outside the model.
    const double escala = std::max(1.0, 4.0 * (distancia + diagonal) / 1000.0);
    double cerca = static_cast<double>(0.01f) * escala;
    if (distancia > 0) {
        cerca = std::min(cerca, distancia / 100.0);
    }
    return {cerca, 1000.0 * escala};
}

void changeSize(int nuevoAncho, int nuevoAlto) {
    ancho = std::max(nuevoAncho, 1);
    alto = std::max(nuevoAlto, 1);
    glViewport(0, 0, ancho, alto);
    aplicarProyeccion();
}

void aplicarProyeccion() {
    const PlanosRecorte p = planosDeRecorte(distCamObj, diagonal);
    const double aspecto = static_cast<double>(ancho) / alto;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (ortografica()) {
        // The box the perspective's field of view cuts at the centre's distance.
        const double mitad = mitadAlturaVista(distCamObj);
        glOrtho(-mitad * aspecto, mitad * aspecto, -mitad, mitad, -p.lejos, p.lejos);
    } else {
        gluPerspective(campoVisionGrados, aspecto, p.cerca, p.lejos);
    }
    glMatrixMode(GL_MODELVIEW);
}

void aplicarCamara() {
    glLoadIdentity();
    gluLookAt(xCam, yCam, zCam, xCentroObj, yCentroObj, zCentroObj, 0.0, 0.0, 1.0);
}

CoordenadasDePantalla::CoordenadasDePantalla() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, anchoVentana(), 0, altoVentana(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

CoordenadasDePantalla::~CoordenadasDePantalla() {
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
