// Support symbols, drawn at every shown node in symbol units scaled to the
// model. The node sits at the symbol's origin and -Z is down.
#include <GL/gl.h>

#include <array>
#include <initializer_list>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"
#include "visor/simboloApoyo.h"
#include "visor/trazos.h"

SimboloApoyo elegirSimboloApoyo(const Eigen::VectorXi& codigos) {
    std::array<int, 6> f{};
    for (int k = 0; k < 6 && k < codigos.size(); ++k) f[k] = codigos(k) != 0 ? 1 : 0;
    const bool sinGiros = f[3] == 0 && f[4] == 0 && f[5] == 0;
    if (f == std::array<int, 6>{1, 1, 1, 1, 1, 1}) return SimboloApoyo::empotrado;
    if (sinGiros && f[2] == 1) {
        if (f[0] == 1 && f[1] == 1) return SimboloApoyo::articulado;
        if (f[0] == 0 && f[1] == 0) return SimboloApoyo::rodilloXY;
        return f[0] == 1 ? SimboloApoyo::rodilloY : SimboloApoyo::rodilloX;
    }
    for (int v : f)
        if (v != 0) return SimboloApoyo::parcial;
    return SimboloApoyo::ninguno;
}

namespace {

const Color kApoyo{0.8, 0.8, 0.3};
const double kBase = -1.3;   // height of the base cross below the node
const double kRadio = 0.65;  // wheel radius: the wheel spans node to base

struct Segmento {
    double x1, y1, z1, x2, y2, z2;
};

void segmentos(std::initializer_list<Segmento> lista, double ancho) {
    glLineWidth(static_cast<GLfloat>(ancho));
    Trazo t(GL_LINES);
    for (const Segmento& s : lista) {
        t.vertice(s.x1, s.y1, s.z1);
        t.vertice(s.x2, s.y2, s.z2);
    }
}

void empotramiento() {
    segmentos({{-1, 0, 0, 1, 0, 0}}, 3);
    segmentos({{-1, 0, -0.6, -0.67, 0, 0},
               {-0.67, 0, -0.6, -0.33, 0, 0},
               {-0.33, 0, -0.6, 0, 0, 0},
               {0, 0, -0.6, 0.33, 0, 0},
               {0.33, 0, -0.6, 0.67, 0, 0}},
              1);
}

// Base cross of every symbol that stands on the ground; leaves width 1 for
// the rest of the symbol.
void baseEnCruz() {
    segmentos({{-1, 0, kBase, 1, 0, kBase}, {0, -1, kBase, 0, 1, kBase}}, 3);
    glLineWidth(1);
}

// A leg in the XZ plane holds the node along X, one in the YZ plane along Y.
const Segmento kPataXmenos{-0.75, 0, kBase, 0, 0, 0};
const Segmento kPataXmas{0.75, 0, kBase, 0, 0, 0};
const Segmento kPataYmenos{0, -0.75, kBase, 0, 0, 0};
const Segmento kPataYmas{0, 0.75, kBase, 0, 0, 0};

// Wheels: a wheel in a vertical plane lets the node roll along the
// horizontal direction of that plane.
void ruedaEnXZ() {
    MatrizGuardada m;
    glRotated(90, 1, 0, 0);
    plotArcoXY(kRadio, 0, 360);
}

void ruedaEnYZ() {
    MatrizGuardada m;
    glRotated(90, 1, 0, 0);
    glRotated(90, 0, 1, 0);
    plotArcoXY(kRadio, 0, 360);
}

void ruedas(bool enXZ, bool enYZ) {
    MatrizGuardada m;
    glTranslated(0, 0, -kRadio);
    if (enXZ) ruedaEnXZ();
    if (enYZ) ruedaEnYZ();
}

void dibujarSimbolo(SimboloApoyo simbolo) {
    switch (simbolo) {
    case SimboloApoyo::empotrado:
        empotramiento();
        break;
    case SimboloApoyo::articulado:
        baseEnCruz();
        segmentos({kPataXmenos, kPataXmas, kPataYmenos, kPataYmas}, 1);
        break;
    case SimboloApoyo::rodilloXY:
        baseEnCruz();
        ruedas(true, true);
        break;
    case SimboloApoyo::rodilloY:
        baseEnCruz();
        ruedas(false, true);
        segmentos({kPataXmenos, kPataXmas}, 1);
        break;
    case SimboloApoyo::rodilloX:
        baseEnCruz();
        ruedas(true, false);
        segmentos({kPataYmenos, kPataYmas}, 1);
        break;
    case SimboloApoyo::parcial:
        segmentos({{-1, 0, 0, 1, 0, 0}, {0, -1, 0, 0, 1, 0}, {0, 0, -1, 0, 0, 1}}, 2);
        break;
    case SimboloApoyo::ninguno:
        break;
    }
}

}  // namespace

void plotApoyos(double s) {
    // Size 0 asks for a symbol that follows the model's size.
    if (s == 0) s = diagonal / 50;
    for (int i = 0; i < noNudos; ++i) {
        if (!nudoVisible(i)) continue;
        const SimboloApoyo simbolo = elegirSimboloApoyo(nudo[i].getVectorApoyo());
        if (simbolo == SimboloApoyo::ninguno) continue;
        MatrizGuardada m;
        glTranslated(nudo[i].getX(), nudo[i].getY(), nudo[i].getZ());
        glScaled(s, s, s);
        pincel(kApoyo, 1);
        dibujarSimbolo(simbolo);
    }
}
