// The structure itself: axes, nodes, members, their numbers and sections.
#include <GL/freeglut.h>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"
#include "visor/rotulos.h"
#include "visor/trazos.h"

namespace {

const Color kNudo{0.7, 0, 0};
const Color kBarraConSeccion{0.5, 0.5, 0.5};
const Color kBarraSinSeccion{0.9, 0.1, 0.1};
const Color kNumeroNudo{0.9, 0.2, 0.2};
const Color kRotuloBarra{0.8, 0.8, 0.8};  // member numbers and section names
const Color kContornoSeccion{0.3, 0.3, 0.3};

// Labels sit slightly off what they name; tied to the camera distance, the
// gap stays the same on screen while zooming.
double separacionRotulo() { return distCamObj / 200; }

void ejeConRotulo(const Color& c, double x, double y, double z, const char* nombre, double a) {
    pincel(c, 1);
    drawFlecha(0, 0, 0, x, y, z, 0.1 * a);
    drawTextoEscaladoFacing(1.1 * x, 1.1 * y, 1.1 * z, nombre, a / 5, 2);
}

}  // namespace

void plotEjes() {
    const double a = diagonal / 15;
    MatrizGuardada m;
    glTranslated(-a / 2, -a / 2, 0);
    ejeConRotulo({1, 0, 0}, a, 0, 0, "X", a);
    ejeConRotulo({0, 1, 0}, 0, a, 0, "Y", a);
    ejeConRotulo({0, 0, 1}, 0, 0, a, "Z", a);
}

void plotNudos() {
    if (!interruptorEncendido(verEsferas)) return;
    for (int i = 0; i < noNudos; ++i) {
        if (!nudoVisible(i)) continue;
        MatrizGuardada m;
        glTranslated(nudo[i].getX(), nudo[i].getY(), nudo[i].getZ());
        pincel(kNudo, 1);
        esfera(diagonal / 300);
    }
}

void plotBarras() {
    for (int i = 0; i < noBarras; ++i) {
        if (!barraVisible(i)) continue;
        const objBarra3d& b = barra[i];
        // A member still drawn red has no section and adds no stiffness.
        pincel(b.getBoolSeccion() ? kBarraConSeccion : kBarraSinSeccion, 3);
        Trazo t(GL_LINES, Union::colineales);
        t.vertice(b.getXi(), b.getYi(), b.getZi());
        t.vertice(b.getXf(), b.getYf(), b.getZf());
    }
}

void plotTagNudos(double h) {
    for (int i = 0; i < noNudos; ++i) {
        if (!nudoVisible(i)) continue;
        const objNudo3d& n = nudo[i];
        const double o = separacionRotulo();
        pincel(kNumeroNudo, 1);
        drawNumFloatFacing(n.getX() + o, n.getY() + o, n.getZ() + o, n.getNoNudoUsuario(), 0, h,
                           1);
    }
}

namespace {

Eigen::Vector3d puntoMedio(const objBarra3d& b) {
    return {(b.getXi() + b.getXf()) / 2, (b.getYi() + b.getYf()) / 2,
            (b.getZi() + b.getZf()) / 2};
}

void contornoSeccion(const objBarra3d& b) {
    // The outline's first row runs along local z, its second along local y.
    const Eigen::MatrixXd p = b.getPerimetroSeccion();
    if (p.rows() < 2 || p.cols() < 2) return;
    MatrizGuardada m;
    entrarMarcoBarra(b, b.getXi(), b.getYi(), b.getZi());
    glTranslated(b.getLongitud() / 4, 0, 0);
    pincel(kContornoSeccion, 1);
    Trazo t(GL_LINES);
    for (Eigen::Index k = 0; k + 1 < p.cols(); ++k) {
        t.vertice(0, p(1, k), p(0, k));
        t.vertice(0, p(1, k + 1), p(0, k + 1));
    }
}

}  // namespace

void plotTagBarras(double h) {
    for (int i = 0; i < noBarras; ++i) {
        if (!barraVisible(i)) continue;
        const Eigen::Vector3d c = puntoMedio(barra[i]);
        const double o = separacionRotulo();
        MatrizGuardada m;
        setBarraDeRotulos(&barra[i]);
        pincel(kRotuloBarra, 1);
        drawNumFloatFacing(c.x() + o, c.y() + o, c.z() + o, barra[i].getNoBarraUsuario(), 0, h,
                           2);
    }
}

void plotSecciones(double h) {
    for (int i = 0; i < noBarras; ++i) {
        if (!barraVisible(i)) continue;
        const objBarra3d& b = barra[i];
        // A member without a section has no name; asking for it would only
        // repeat the member's console notice on every frame.
        if (b.getBoolSeccion()) {
            const Eigen::Vector3d c = puntoMedio(b);
            const double o = separacionRotulo();
            MatrizGuardada m;
            setBarraDeRotulos(&b);
            // On the line under the member number, which is written at the same point.
            RenglonDeRotulos renglon(1.3);
            pincel(kRotuloBarra, 1);
            drawTextoEscaladoFacing(c.x() + o, c.y() + o, c.z() + o,
                                    b.getNombreDeSeccion().c_str(), h, 2);
        }
        contornoSeccion(b);
    }
}
