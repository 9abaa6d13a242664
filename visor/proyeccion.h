// Projection (perspective or orthographic, as the camera has it: camara.h) and view
// transform of the window.
#pragma once

#include <Eigen/Dense>

// Vertical field of view of the window, degrees.
constexpr double campoVisionGrados = 45.0;

// Window size in pixels as the last reshape gave it (1000 x 800 before any).
int anchoVentana();
int altoVentana();

// Where the camera shows a model point: pixels from the window's bottom-left
// corner, and the point's distance in front of the eye along the view (zero or
// negative: at or behind the eye, where x and y mean nothing). The orthographic
// projection also shows what lies behind the eye, as far back as the far plane
// is ahead: there the distance counts from that near plane instead.
struct PuntoPantalla {
    double x, y, profundidad;
};
PuntoPantalla aPantalla(const Eigen::Vector3d& p);

// The camera as it stands, for many points: the same aPantalla without working
// out the camera's axes for every point (a frame places thousands of labels).
class VistaDeCamara {
public:
    VistaDeCamara();
    PuntoPantalla aPantalla(const Eigen::Vector3d& p) const;

private:
    Eigen::Vector3d ojo_, adelante_, derecha_, arriba_;
    double tangente_, aspecto_;
    bool ortografica_;
    double distancia_, atras_;  // the centre's distance; how far behind the eye the view reaches
};

// While it lives, drawing is in window pixels from the bottom-left corner
// (overlay text, labels); the camera's matrices come back when it ends.
class CoordenadasDePantalla {
public:
    CoordenadasDePantalla();
    ~CoordenadasDePantalla();
    CoordenadasDePantalla(const CoordenadasDePantalla&) = delete;
    CoordenadasDePantalla& operator=(const CoordenadasDePantalla&) = delete;
};

// Model units that one pixel spans at a distance `profundidad` in front of the eye;
// in the orthographic projection, the same at every depth: what it spans at the
// look-at centre.
double unidadesPorPixel(double profundidad);

struct PlanosRecorte {
    double cerca, lejos;
};

// Near and far planes for an eye at distancia from the centre of a model of size
// diagonal. A model in metres seen from an ordinary distance gets 0.01 (single
// precision) and 1000; larger models or farther eyes scale both planes, and an eye
// very close to the centre brings the near plane in with it, so that a model in any
// consistent unit is seen whole from its initial view and while zooming. The
// orthographic projection takes the far plane and puts the near one as far
// behind the eye: nothing is cut away as the eye comes close.
PlanosRecorte planosDeRecorte(double distancia, double diagonal);

// freeglut reshape callback: viewport and projection for the new window size.
void changeSize(int ancho, int alto);

// Projection for the current window size, camera distance and kind of projection;
// called every frame, because the planes (and the orthographic view's size) follow
// the zoom.
void aplicarProyeccion();

// Modelview = look-at from the eye to the centre, Z up.
void aplicarCamara();
