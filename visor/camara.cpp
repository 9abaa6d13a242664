#include "visor/camara.h"

#include <algorithm>
#include <cmath>

#include "modelo/globales.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"

// 1 mrad (0.057 degrees) below the vertical: the camera looks practically straight
// down, yet its horizontal offset never rounds to zero, so the view is never degenerate.
double elevacionMaxima() { return PI / 2 - 1e-3; }

namespace {

Proyeccion proyeccion = Proyeccion::perspectiva;

// Camera offset from the centre as azimuth alfa, elevation beta and distance d.
// atan2 gives the same angles as acos(dx/dh) and atan(dz/dh) and stays defined when
// the horizontal distance dh is 0.
struct Esfericas {
    double alfa, beta, d;
};

Esfericas esfericasCamara() {
    const double dx = xCam - xCentroObj, dy = yCam - yCentroObj, dz = zCam - zCentroObj;
    const double dh = std::sqrt(dx * dx + dy * dy);
    return {std::atan2(dy, dx), std::atan2(dz, dh), std::sqrt(dh * dh + dz * dz)};
}

void actualizarDistancia() { distCamObj = esfericasCamara().d; }

// Size the camera works with: the diagonal, or 1 for a model without extent, whose
// camera would otherwise sit on the centre and look nowhere.
double tamanoReferencia() { return diagonal > 0 ? diagonal : 1.0; }

// Dragging right lowers the azimuth, dragging down (window y grows downwards) raises
// the camera; both 0.003 rad per pixel, computed in single precision.
void orbitar(int x, int y) {
    deltaAngHoriz = static_cast<double>(0.003f * static_cast<float>(x - xLast));
    deltaAngVert = static_cast<double>(0.003f * static_cast<float>(y - yLast));
    const Esfericas e = esfericasCamara();
    const double alfa = e.alfa - deltaAngHoriz;
    const double beta = std::clamp(e.beta + deltaAngVert, -elevacionMaxima(), elevacionMaxima());
    xCam = xCentroObj + e.d * std::cos(beta) * std::cos(alfa);
    yCam = yCentroObj + e.d * std::cos(beta) * std::sin(alfa);
    zCam = zCentroObj + e.d * std::sin(beta);
    xLast = x;
    yLast = y;
}

// Moves eye and centre together along the camera's horizontal left direction
// (sin a, -cos a, 0) and its up direction (-sin b cos a, -sin b sin a, cos b), as
// many model units as the dragged pixels span at the centre's distance: the
// point under the cursor follows it at any model size and zoom.
void desplazar(int x, int y) {
    const Esfericas e = esfericasCamara();
    const double porPixel = unidadesPorPixel(e.d);
    const double m = porPixel * (x - xLast), n = porPixel * (y - yLast);
    const double sa = std::sin(e.alfa), ca = std::cos(e.alfa);
    const double sb = std::sin(e.beta), cb = std::cos(e.beta);
    const double ex = m * sa - n * sb * ca;
    const double ey = -m * ca - n * sb * sa;
    const double ez = n * cb;
    xCam += ex;
    yCam += ey;
    zCam += ez;
    xCentroObj += ex;
    yCentroObj += ey;
    zCentroObj += ez;
    xLast = x;
    yLast = y;
}

// Scales the eye's offset from the centre. Zooming in stops short of the centre
// (a millionth of the model's size), where the view direction would vanish.
void escalarDistancia(double factor) {
    if (distCamObj * factor < 1e-6 * tamanoReferencia()) {
        return;
    }
    xCam = xCentroObj + factor * (xCam - xCentroObj);
    yCam = yCentroObj + factor * (yCam - yCentroObj);
    zCam = zCentroObj + factor * (zCam - zCentroObj);
    actualizarDistancia();
}

}  // namespace

Caja cajaDeLosNudos() {
    Caja c{0, 0, 0, 0, 0, 0};
    const std::size_t n = std::min(nudo.size(), static_cast<std::size_t>(std::max(noNudos, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        c.xMin = std::min(c.xMin, nudo[i].getX());
        c.xMax = std::max(c.xMax, nudo[i].getX());
        c.yMin = std::min(c.yMin, nudo[i].getY());
        c.yMax = std::max(c.yMax, nudo[i].getY());
        c.zMin = std::min(c.zMin, nudo[i].getZ());
        c.zMax = std::max(c.zMax, nudo[i].getZ());
    }
    return c;
}

void tomarCaja(const Caja& c) {
    xMin = c.xMin;
    xMax = c.xMax;
    yMin = c.yMin;
    yMax = c.yMax;
    zMin = c.zMin;
    zMax = c.zMax;
    diagonal = std::sqrt((xMax - xMin) * (xMax - xMin) + (yMax - yMin) * (yMax - yMin) +
                         (zMax - zMin) * (zMax - zMin));
}

void funcionFronteraGraf() {
    tomarCaja(cajaDeLosNudos());
    xCentroObj = (xMin + xMax) / 2;
    yCentroObj = (yMin + yMax) / 2;
    zCentroObj = (zMin + zMax) / 2;
    const double lado = tamanoReferencia();
    xCam = xCentroObj - lado;
    yCam = yCentroObj - lado;
    zCam = zMax + 0.5 * lado;  // from the top of the box, not from the centre
    actualizarDistancia();
    proyeccion = Proyeccion::perspectiva;
}

Proyeccion proyeccionCamara() { return proyeccion; }

void ponerProyeccion(Proyeccion p) { proyeccion = p; }

void mouseButton(int boton, int estado, int x, int y) {
    const bool pulsado = estado == 0;
    if (boton == 0 || boton == 1) {
        int& clic = boton == 0 ? clickIzq : clickCentro;
        clic = pulsado ? 1 : -1;
        if (pulsado) {
            xLast = x;
            yLast = y;
        }
    } else if (boton == 3 && !pulsado) {
        zoomIn();
    } else if (boton == 4 && !pulsado) {
        zoomOut();
    }
}

void mouseMove(int x, int y) {
    if (clickCentro == 1) {
        orbitar(x, y);
    } else if (clickIzq == 1) {
        desplazar(x, y);
    }
    actualizarDistancia();
}

void zoomIn() { escalarDistancia(0.9); }

void zoomOut() { escalarDistancia(1.1); }
