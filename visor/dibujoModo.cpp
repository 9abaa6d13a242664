/*
 * Draws one mode shape, of vibration or of buckling, by scaling the shape's column so that its
 * largest nodal translation reaches the requested amplitude. It then draws the displaced node
 * spheres and each member's curve in its own frame, starting from the displaced start node.
 * Vibration modes come from the shown analysis's modal results and buckling ones from the chosen
 * combination's entry. The text functions return the caption, or an empty string when an index is
 * out of range.
 */
#include "visor/dibujoModo.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <GL/freeglut.h>

#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/dibujoComun.h"
#include "visor/estadoVisor.h"
#include "visor/trazos.h"

namespace {

const ResultadosModales& modosMostrados() { return analisisMostrado().modos; }

const Color kModo{0, 0.7, 0.7};  // the deformed shape's colour
const int kEstaciones = 21;

Eigen::Vector3d posicion(const objNudo3d& n) { return {n.getX(), n.getY(), n.getZ()}; }

// The six components of node i in mode k of a table of shapes.
Eigen::Matrix<double, 6, 1> formaNudo(const Eigen::MatrixXd& formas, int k, int i) {
    // Rows 6i to 6i+5 of column k, three translations then three rotations; plotForma's row check
    // keeps this block inside the table.
    return formas.block<6, 1>(6 * i, k);
}

// Model units per unit of the shape for the given amplitude.
double escalaDeForma(const Eigen::MatrixXd& formas, int k, double amplitud) {
    double traslacion = 0, giro = 0;
    for (int i = 0; i < noNudos; ++i) {
        const Eigen::Matrix<double, 6, 1> f = formaNudo(formas, k, i);
        traslacion = std::max(traslacion, f.head<3>().norm());
        giro = std::max(giro, f.tail<3>().norm());
    }
    // When no node translates, the largest rotation times the model diagonal is the reference
    // length, so a rotation-only shape still gets a finite scale; with a largest translation of
    // 0.02 and amplitud 1, s is 50.
    const double referencia = traslacion > 0 ? traslacion : giro * diagonal;
    // A shape of all zeros gives scale 0 and is drawn undeformed instead of dividing by zero.
    return referencia > 0 ? amplitud / referencia : 0.0;
}

void nudoDesplazado(const Eigen::MatrixXd& formas, int k, int i, double s) {
    // Only the three translations move the sphere; rotations do not show at a node.
    const Eigen::Vector3d p = posicion(nudo[i]) + s * formaNudo(formas, k, i).head<3>();
    MatrizGuardada m;
    glTranslated(p.x(), p.y(), p.z());
    pincel(kModo, 1);
    esfera(diagonal / 300);
}

// Drawn in the member's frame from its displaced start node, as the deformed shape.
void barraDesplazada(const Eigen::MatrixXd& formas, int k, objBarra3d& b, double s) {
    const int ni = b.getNudoInicioInterno(), nf = b.getNudoFinalInterno();
    if (ni < 0 || ni >= noNudos || nf < 0 || nf >= noNudos) return;
    Eigen::VectorXd extremos(12);
    // Both ends' twelve components are scaled by s before getFormaBarra builds the member's
    // kEstaciones points.
    extremos << formaNudo(formas, k, ni), formaNudo(formas, k, nf);
    const Eigen::MatrixXd B = b.getFormaBarra(s * extremos, kEstaciones);
    // The frame origin moves with the start node's scaled translation, as nudoDesplazado moves its
    // sphere.
    const Eigen::Vector3d o = posicion(nudo[ni]) + s * extremos.head<3>();
    MatrizGuardada m;
    entrarMarcoBarra(b, o.x(), o.y(), o.z());
    pincel(kModo, 1);
    glBegin(GL_LINES);
    // 21 stations give 20 segments, each written as a pair of vertices for GL_LINES.
    for (Eigen::Index c = 0; c + 1 < B.cols(); ++c) {
        glVertex3d(B(0, c), B(1, c), B(2, c));
        glVertex3d(B(0, c + 1), B(1, c + 1), B(2, c + 1));
    }
    glEnd();
}

// Mode k (from 0) of a table of shapes, a column per mode and six rows per node.
void plotForma(const Eigen::MatrixXd& formas, int k, double amplitud) {
    // Rejects a mode outside the table and a table whose rows do not match the current node count.
    if (k < 0 || k >= formas.cols() || formas.rows() != 6 * noNudos) return;
    const double s = escalaDeForma(formas, k, amplitud);
    // Spheres follow the sphere switch; members are drawn regardless.
    if (interruptorEncendido(verEsferas)) {
        for (int i = 0; i < noNudos; ++i)
            if (nudoVisible(i)) nudoDesplazado(formas, k, i, s);
    }
    for (int i = 0; i < noBarras; ++i)
        if (barraVisible(i)) barraDesplazada(formas, k, barra[i], s);
}

const PandeoCombinacion* pandeoMostrado(int j) {
    const std::vector<PandeoCombinacion>& c = analisisMostrado().estatico.pandeo.combinaciones;
    // Out-of-range j gives nullptr, which both buckling functions treat as nothing to show.
    return j >= 0 && static_cast<std::size_t>(j) < c.size() ? &c[static_cast<std::size_t>(j)]
                                                            : nullptr;
}

}  // namespace

void plotModo(int k, double amplitud) {
    if (k >= modosMostrados().noModos()) return;
    plotForma(modosMostrados().formas, k, amplitud);
}

void plotModoPandeo(int j, int k, double amplitud) {
    const PandeoCombinacion* c = pandeoMostrado(j);
    if (c != nullptr) plotForma(c->formas, k, amplitud);
}

std::string textoModo(int k) {
    if (k < 0 || k >= modosMostrados().noModos()) return "";
    char texto[120];
    // k + 1 numbers the modes from one in the caption.
    std::snprintf(texto, sizeof texto, "Modo %d: f = %.4g Hz, T = %.4g s", k + 1,
                  modosMostrados().frecuencias(k), modosMostrados().periodos(k));
    return texto;
}

std::string textoModoPandeo(int j, int k) {
    const PandeoCombinacion* c = pandeoMostrado(j);
    if (c == nullptr || k < 0 || k >= c->noModos()) return "";
    char factor[40];
    std::snprintf(factor, sizeof factor, "%.4g", c->factores(k));
    // For example "Pandeo de <combination>, modo 1: factor crítico = 3.25".
    return "Pandeo de " + analisisMostrado().nombreCombinacion(j) + ", modo " +
           std::to_string(k + 1) + ": factor crítico = " + factor;
}
