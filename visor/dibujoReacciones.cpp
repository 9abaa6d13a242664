// Support reactions of one combination, written as text beside every
// supported node: one line per held component, packed downwards.
#include <GL/gl.h>

#include <string>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

const Color kReaccion{1, 0, 0};

double reaccion(const objNudo3d& n, int k, int j) {
    switch (k) {
    case 0: return n.getReaccionRx(j);
    case 1: return n.getReaccionRy(j);
    case 2: return n.getReaccionRz(j);
    case 3: return n.getReaccionMx(j);
    case 4: return n.getReaccionMy(j);
    default: return n.getReaccionMz(j);
    }
}

void reaccionesDeNudo(const objNudo3d& n, int j) {
    static const char* const kRotulos[6] = {"Rx: ", "Ry: ", "Rz: ", "Mx: ", "My: ", "Mz: "};
    const Eigen::VectorXi codigos = n.getApoyo();
    const double r = diagonal / 100, e = escalaTexto;
    MatrizGuardada m;
    glTranslated(n.getX(), n.getY(), n.getZ());
    glRotated(90, 1, 0, 0);  // text x along global X, text y along global Z
    pincel(kReaccion, 1);
    double y = 0;
    for (int k = 0; k < 6 && k < codigos.size(); ++k) {
        // Every code but 0 holds the degree of freedom in the solution, so
        // every such component carries a reaction worth showing.
        if (codigos(k) == 0) continue;
        const std::string texto = kRotulos[k] + textoFijo(reaccion(n, k, j), precision);
        drawTextoEscalado(r, y, 0, texto.c_str(), e, 1);
        y -= e;
    }
}

}  // namespace

// Reactions are shown for every node, also those hidden by isolation.
void plotReacciones(int j) {
    for (int i = 0; i < noNudos; ++i) reaccionesDeNudo(nudo[i], j);
}
