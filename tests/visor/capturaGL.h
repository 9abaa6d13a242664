// Test support for the drawings: one hidden freeglut window per test process,
// and a capture of what a drawing function emits through OpenGL feedback mode,
// decoded back into model coordinates.
#pragma once

#include <functional>
#include <vector>

#include <Eigen/Dense>

struct SegmentoCapturado {
    Eigen::Vector3d a, b;  // end points in model coordinates
    Eigen::Vector3d color;  // colour of the first vertex (r, g, b)
};

struct Captura {
    std::vector<SegmentoCapturado> segmentos;  // GL_LINES and line-strip segments
    int poligonos = 0;                         // polygons (spheres arrive as polygons)
    int mapasDeBits = 0;                       // bitmap tokens (bitmap-font glyphs)
};

// Runs dibujo() under an orthographic projection of the cube [-R, R]^3 with an
// identity modelview matrix and returns what it emitted, in model coordinates.
Captura capturar(const std::function<void()>& dibujo, double R = 1000.0);

// Depth of the modelview matrix stack right now.
int profundidadModelview();

// Feedback in window coordinates under the projection and modelview in force
// (the window's own camera), for whole frames and the overlay.
struct Vertice {
    Eigen::Vector3d p, color;
};

struct CapturaVentana {
    std::vector<std::pair<Vertice, Vertice>> lineas;
    std::vector<Vertice> mapasDeBits;
};

CapturaVentana capturarVentana(const std::function<void()>& dibujo);
