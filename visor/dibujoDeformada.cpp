// Deformed shape of one combination, displacements magnified by a scale:
// the displaced nodes with their six displacements, and every member's
// deflected axis through 21 points.
#include <GL/freeglut.h>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

const Color kDeformada{0, 0.7, 0.7};
const Color kValores{0.7, 0.7, 0.7};
const int kEstaciones = 21;

Eigen::Vector3d traslacion(const objNudo3d& n, int j) {
    return {n.getDesplazamientoX(j), n.getDesplazamientoY(j), n.getDesplazamientoZ(j)};
}

// The six displacements, one per line under a header, upright in a plane
// parallel to global X-Z.
void valoresNudo(const objNudo3d& n, int j, double r) {
    const double e = escalaTexto;
    drawTextoEscalado(r, e, 0, "Ux, Uy, Uz ,Gx, Gy, Gz", e, 1);
    const double valores[6] = {n.getDesplazamientoX(j), n.getDesplazamientoY(j),
                               n.getDesplazamientoZ(j), n.getGiroX(j),
                               n.getGiroY(j),           n.getGiroZ(j)};
    for (int k = 0; k < 6; ++k) drawNumSci(r, -k * e, 0, valores[k], precision, e, 1);
}

void nudoDesplazado(const objNudo3d& n, int j, double s) {
    const Eigen::Vector3d p = Eigen::Vector3d(n.getX(), n.getY(), n.getZ()) + s * traslacion(n, j);
    const double r = diagonal / 300;
    MatrizGuardada m;
    glTranslated(p.x(), p.y(), p.z());
    glRotated(90, 1, 0, 0);  // text x along global X, text y along global Z
    glColor3d(kDeformada.r, kDeformada.g, kDeformada.b);
    glutSolidSphere(r, 12, 12);
    if (interruptorEncendido(verValores)) {
        pincel(kValores, 1);
        valoresNudo(n, j, r);
    }
}

// The curve keeps the undeformed member's orientation and is only moved with
// the start node; the node's rotations are already in the curve's shape.
void barraDeformada(const objBarra3d& b, int j, double s) {
    const int ni = b.getNudoInicioInterno();
    if (ni < 0 || ni >= noNudos) return;
    const Eigen::MatrixXd B = b.getBarraDeformada(j, kEstaciones, s);
    const Eigen::Vector3d o =
        Eigen::Vector3d(b.getXi(), b.getYi(), b.getZi()) + s * traslacion(nudo[ni], j);
    MatrizGuardada m;
    entrarMarcoBarra(b, o.x(), o.y(), o.z());
    pincel(kDeformada, 1);
    glBegin(GL_LINES);
    for (Eigen::Index k = 0; k + 1 < B.cols(); ++k) {
        glVertex3d(B(0, k), B(1, k), B(2, k));
        glVertex3d(B(0, k + 1), B(1, k + 1), B(2, k + 1));
    }
    glEnd();
}

}  // namespace

void plotDeformada(int j, double s) {
    for (int i = 0; i < noNudos; ++i)
        if (nudoVisible(i)) nudoDesplazado(nudo[i], j, s);
    for (int i = 0; i < noBarras; ++i)
        if (barraVisible(i)) barraDeformada(barra[i], j, s);
}
