// The camera around the model: the model's box and the initial view, orbit and pan
// with the mouse, zoom with the wheel. The camera is the eye (xCam, yCam, zCam) and
// the look-at centre (xCentroObj, ...), with Z up; distCamObj follows every change.
#pragma once

// Bounding box of the nodes (always holding the origin), its diagonal and centre,
// and the initial camera on the -X -Y side, above the top of the box, in perspective.
void funcionFronteraGraf();

// How the camera projects the model. In perspective, the start, farther things look
// smaller; in the orthographic projection parallel lines stay parallel, so a plan
// or an elevation shows members behind one another on the same pixels. Both show
// the plane through the look-at centre at the same size, so zoom and pan act
// alike in either. The projection is kept while the camera orbits, pans, zooms,
// fits the model or reloads it, until it is changed again.
enum class Proyeccion { perspectiva, ortografica };
Proyeccion proyeccionCamara();
void ponerProyeccion(Proyeccion p);

struct Caja {
    double xMin, xMax, yMin, yMax, zMin, zMax;
};

// Box of the present nodes, always holding the origin.
Caja cajaDeLosNudos();

// Makes c the model's box (xMin ... zMax) and sets diagonal from it.
void tomarCaja(const Caja& c);

// freeglut mouse callback: state 0 pressed, 1 released; buttons 0 left, 1 middle,
// 3 and 4 the wheel (zoom on release only, so one notch is one step).
void mouseButton(int boton, int estado, int x, int y);

// freeglut motion callback: middle drag orbits, left drag pans so that the point
// under the cursor (at the depth of the look-at centre) stays under it.
void mouseMove(int x, int y);

void zoomIn();
void zoomOut();

// Highest elevation the orbit reaches (radians): just short of straight above (or
// below) the centre, so that the azimuth and the view's right direction stay defined.
double elevacionMaxima();
