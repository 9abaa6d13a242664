#include "visor/dibujoModo.h"

#include <algorithm>
#include <cstdio>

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

// The six components of node i in mode k.
Eigen::Matrix<double, 6, 1> formaNudo(int k, int i) {
    return modosMostrados().formas.block<6, 1>(6 * i, k);
}

// Model units per unit of the shape for the given amplitude.
double escalaDeForma(int k, double amplitud) {
    double traslacion = 0, giro = 0;
    for (int i = 0; i < noNudos; ++i) {
        const Eigen::Matrix<double, 6, 1> f = formaNudo(k, i);
        traslacion = std::max(traslacion, f.head<3>().norm());
        giro = std::max(giro, f.tail<3>().norm());
    }
    const double referencia = traslacion > 0 ? traslacion : giro * diagonal;
    return referencia > 0 ? amplitud / referencia : 0.0;
}

void nudoDesplazado(int k, int i, double s) {
    const Eigen::Vector3d p = posicion(nudo[i]) + s * formaNudo(k, i).head<3>();
    MatrizGuardada m;
    glTranslated(p.x(), p.y(), p.z());
    pincel(kModo, 1);
    esfera(diagonal / 300);
}

// Drawn in the member's frame from its displaced start node, as the deformed shape.
void barraDesplazada(int k, objBarra3d& b, double s) {
    const int ni = b.getNudoInicioInterno(), nf = b.getNudoFinalInterno();
    if (ni < 0 || ni >= noNudos || nf < 0 || nf >= noNudos) return;
    Eigen::VectorXd extremos(12);
    extremos << formaNudo(k, ni), formaNudo(k, nf);
    const Eigen::MatrixXd B = b.getFormaBarra(s * extremos, kEstaciones);
    const Eigen::Vector3d o = posicion(nudo[ni]) + s * extremos.head<3>();
    MatrizGuardada m;
    entrarMarcoBarra(b, o.x(), o.y(), o.z());
    pincel(kModo, 1);
    glBegin(GL_LINES);
    for (Eigen::Index c = 0; c + 1 < B.cols(); ++c) {
        glVertex3d(B(0, c), B(1, c), B(2, c));
        glVertex3d(B(0, c + 1), B(1, c + 1), B(2, c + 1));
    }
    glEnd();
}

}  // namespace

void plotModo(int k, double amplitud) {
    if (k < 0 || k >= modosMostrados().noModos() ||
        modosMostrados().formas.rows() != 6 * noNudos) {
        return;
    }
    const double s = escalaDeForma(k, amplitud);
    if (interruptorEncendido(verEsferas)) {
        for (int i = 0; i < noNudos; ++i)
            if (nudoVisible(i)) nudoDesplazado(k, i, s);
    }
    for (int i = 0; i < noBarras; ++i)
        if (barraVisible(i)) barraDesplazada(k, barra[i], s);
}

std::string textoModo(int k) {
    if (k < 0 || k >= modosMostrados().noModos()) return "";
    char texto[120];
    std::snprintf(texto, sizeof texto, "Modo %d: f = %.4g Hz, T = %.4g s", k + 1,
                  modosMostrados().frecuencias(k), modosMostrados().periodos(k));
    return texto;
}
