// Deformed shape of one combination, displacements magnified by a scale:
// the displaced nodes with their six displacements, and every member's
// deflected axis through 21 points.
#include <GL/freeglut.h>

#include <algorithm>

#include "analisis/combinacionSismica.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "resultados/residuo.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"
#include "visor/rotulos.h"
#include "visor/trazos.h"

namespace {

const Color kDeformada{0, 0.7, 0.7};
const Color kValores{0.7, 0.7, 0.7};
const int kEstaciones = 21;

Eigen::Vector3d traslacion(const objNudo3d& n, int j) {
    return {n.getDesplazamientoX(j), n.getDesplazamientoY(j), n.getDesplazamientoZ(j)};
}

Eigen::Vector3d giro(const objNudo3d& n, int j) {
    return {n.getGiroX(j), n.getGiroY(j), n.getGiroZ(j)};
}

// Largest translation and rotation of the combination over all nodes: the
// scales against which the tables write rounding residue of the solve (such as
// -4.4e-18 where the structure does not move) as 0, and the window too.
struct Referencia {
    double traslacion = 0, giro = 0;
};

Referencia referencia(int j) {
    Referencia r;
    for (int i = 0; i < noNudos; ++i) {
        r.traslacion = std::max(r.traslacion, traslacion(nudo[i], j).cwiseAbs().maxCoeff());
        r.giro = std::max(r.giro, giro(nudo[i], j).cwiseAbs().maxCoeff());
    }
    return r;
}

// The six displacements, one per line under a header, upright in a plane
// parallel to global X-Z; a further combination drawn writes its seven lines
// under those of the one before (a node that does not move is at the same
// point in every combination).
void valoresNudo(const objNudo3d& n, int j, double r, const Referencia& ref) {
    const double e = escalaTexto;
    const RenglonDeRotulos bloque(renglonDeCombo(7));
    drawTextoEscalado(r, e, 0, "Ux, Uy, Uz ,Gx, Gy, Gz", e, 1);
    const Eigen::Vector3d t = traslacion(n, j), g = giro(n, j);
    const double valores[6] = {
        anularResiduo(t.x(), ref.traslacion), anularResiduo(t.y(), ref.traslacion),
        anularResiduo(t.z(), ref.traslacion), anularResiduo(g.x(), ref.giro),
        anularResiduo(g.y(), ref.giro),       anularResiduo(g.z(), ref.giro)};
    for (int k = 0; k < 6; ++k) drawNumSci(r, -k * e, 0, valores[k], precision, e, 1);
}

void nudoDesplazado(const objNudo3d& n, int j, double s, const Referencia& ref) {
    const Eigen::Vector3d p = Eigen::Vector3d(n.getX(), n.getY(), n.getZ()) + s * traslacion(n, j);
    const double r = diagonal / 300;
    MatrizGuardada m;
    glTranslated(p.x(), p.y(), p.z());
    glRotated(90, 1, 0, 0);  // text x along global X, text y along global Z
    colorear(kDeformada);
    esfera(r);
    if (interruptorEncendido(verValores)) {
        pincel(kValores, 1);
        valoresNudo(n, j, r, ref);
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
    Trazo t(GL_LINES);
    for (Eigen::Index k = 0; k + 1 < B.cols(); ++k) {
        t.vertice(B(0, k), B(1, k), B(2, k));
        t.vertice(B(0, k + 1), B(1, k + 1), B(2, k + 1));
    }
}

}  // namespace

// A combination with a seismic part has displacements that are magnitudes of
// a peak response, with no deformed shape of their own: none is drawn (the
// combination list says why).
void plotDeformada(int j, double s) {
    if (!parteSismica(analisisMostrado(), j).empty()) return;
    const Referencia ref = referencia(j);
    for (int i = 0; i < noNudos; ++i)
        if (nudoVisible(i)) nudoDesplazado(nudo[i], j, s, ref);
    for (int i = 0; i < noBarras; ++i)
        if (barraVisible(i)) barraDeformada(barra[i], j, s);
}
