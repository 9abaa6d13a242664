/*
 * Aims the camera at the model's box from a chosen direction. The camera stands on a sphere about
 * the box's centre, at an azimuth and an elevation. Its distance comes from the field of view and
 * the window's shape. encuadrarModelo keeps the present direction by reading the angles back from
 * the camera's offset, while ponerVista sets fixed angles. reencuadrarSiCrecio refits only when
 * the new nodes leave the stored box. All of them write the shared camera globals that the camera
 * code applies.
 */
#include "visor/encuadre.h"

#include <algorithm>
#include <cmath>

#include "modelo/globales.h"
#include "visor/camara.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"

namespace {

// Distance from which a sphere of radius r fills the narrower of the two
// fields of view, with a small margin.
double distanciaParaVer(double r) {
    // Worked case with a 60° field in a 1000×800 window: the half-angles are 30° and atan(tan 30°
    // × 1.25) ≈ 35.8°. The narrower one is 30°, so d = 1.05 r / 0.5 = 2.1 r.
    const double mitadVertical = campoVisionGrados / 2 * PI / 180;
    const double aspecto = static_cast<double>(anchoVentana()) / altoVentana();
    const double mitadHorizontal = std::atan(std::tan(mitadVertical) * aspecto);
    return 1.05 * r / std::sin(std::min(mitadVertical, mitadHorizontal));
}

void mirarDesde(double azimut, double elevacion) {
    xCentroObj = (xMin + xMax) / 2;
    yCentroObj = (yMin + yMax) / 2;
    zCentroObj = (zMin + zMax) / 2;
    // A zero diagonal (one node, or none) is taken as 1, so the distance is never zero and the
    // camera never sits on the centre.
    const double d = distanciaParaVer((diagonal > 0 ? diagonal : 1.0) / 2);
    xCam = xCentroObj + d * std::cos(elevacion) * std::cos(azimut);
    yCam = yCentroObj + d * std::cos(elevacion) * std::sin(azimut);
    zCam = zCentroObj + d * std::sin(elevacion);
    distCamObj = d;
}

}  // namespace

void encuadrarModelo() {
    const double dx = xCam - xCentroObj, dy = yCam - yCentroObj, dz = zCam - zCentroObj;
    // The elevation lies between -π/2 and π/2. A camera already on the centre gives atan2(0, 0) =
    // 0, so it is placed on +X at zero elevation.
    mirarDesde(std::atan2(dy, dx), std::atan2(dz, std::hypot(dx, dy)));
}

void ponerVista(Vista v) {
    if (v != Vista::isometrica) ponerProyeccion(Proyeccion::ortografica);
    switch (v) {
    case Vista::planta: mirarDesde(-PI / 2, elevacionMaxima()); break;
    case Vista::frente: mirarDesde(-PI / 2, 0); break;
    case Vista::lateral: mirarDesde(0, 0); break;
    // An elevation of atan(1/√2) ≈ 35.26° is that of a cube's diagonal. With azimuth -3π/4 the
    // camera looks along (1, 1, -1) from the -X -Y side.
    case Vista::isometrica: mirarDesde(-3 * PI / 4, std::atan(1 / std::sqrt(2.0))); break;
    }
}

void reencuadrarSiCrecio() {
    const Caja c = cajaDeLosNudos();
    const bool dentro = c.xMin >= xMin && c.xMax <= xMax && c.yMin >= yMin && c.yMax <= yMax &&
                        c.zMin >= zMin && c.zMax <= zMax;
    if (dentro) return;  // same or smaller: the user's view and its box stay
    tomarCaja(c);
    encuadrarModelo();
}
