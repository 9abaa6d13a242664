#include "visor/proyeccion.h"

#include <algorithm>

#include <GL/glu.h>

#include "visor/estadoVisor.h"

namespace {

double aspecto = 1000.0 / 800.0;  // width / height of the window

}  // namespace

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

void changeSize(int ancho, int alto) {
    if (alto == 0) {
        alto = 1;
    }
    aspecto = static_cast<double>(ancho) / static_cast<double>(alto);
    glViewport(0, 0, ancho, alto);
    aplicarProyeccion();
}

void aplicarProyeccion() {
    const PlanosRecorte p = planosDeRecorte(distCamObj, diagonal);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, aspecto, p.cerca, p.lejos);
    glMatrixMode(GL_MODELVIEW);
}

void aplicarCamara() {
    glLoadIdentity();
    gluLookAt(xCam, yCam, zCam, xCentroObj, yCentroObj, zCentroObj, 0.0, 0.0, 1.0);
}
