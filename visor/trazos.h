// Lines and node spheres of the drawings. Drawn directly, they go to OpenGL at
// once as immediate-mode primitives. While the window keeps a pass
// (pasadaGuardada.h) they are gathered instead, in model coordinates, into one
// vertex array per kind (lines of one width and way of joining, or spheres of
// one size), and the pass draws each array with one call. llvmpipe
// spends a frame of a large model on per-primitive work: a draw with its matrix
// change per member, hundreds of triangles per sphere. In a kept pass:
//   - a sphere becomes a round point with the sphere's size on screen at its
//     depth (an unlit sphere shows as a disc anyway);
//   - lines asked to (Union::colineales) are joined where they go on one
//     another in a straight line (unionColineal.h);
//   - the arrays keep the pass's order, except that two kinds drawn in turn
//     (a thick and a thin stroke of each support) make one array each, the
//     first drawn whole before the second, and that something drawn with
//     OpenGL directly while an array is open comes before the whole array.
#pragma once

#include <GL/gl.h>

#include <vector>

#include <Eigen/Dense>

#include "visor/unionColineal.h"

// How the lines of a Trazo may be drawn in a kept pass.
enum class Union { ninguna, colineales };

// The vertices given while it is alive form lines (GL_LINES or GL_LINE_STRIP)
// in the current frame, colour and line width, as between glBegin and glEnd.
class Trazo {
public:
    explicit Trazo(GLenum modo, Union u = Union::ninguna);
    ~Trazo();
    Trazo(const Trazo&) = delete;
    Trazo& operator=(const Trazo&) = delete;

    void vertice(double x, double y, double z);

private:
    GLenum modo_;
    bool registrando_;
    Eigen::Matrix4d marco_;  // current frame -> model, when registrando_
    bool marcoDelModelo_ = false;
    float color_[4] = {0, 0, 0, 1};
    std::vector<VerticeDeTrazo>* destino_ = nullptr;  // the array it goes to
    int vertices_ = 0;
    Eigen::Vector3d anterior_;  // the strip's last vertex
};

// A solid sphere of radius r at the origin of the current frame, tessellated
// 12 x 12 as freeglut does; compiled once and called for every node after that.
void esfera(double r);

// Gathering for a kept pass, from empezar (called before its list is opened,
// in the model's frame: marcoDePasada.h) to terminar (called inside the
// list), which appends the last run to the list.
void empezarRegistroTrazos();
void terminarRegistroTrazos();

// Before kept passes are drawn in a frame: the size on screen of their spheres
// follows the window's height.
void ajustarEsferasDePasada();
