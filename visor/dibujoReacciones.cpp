// Support reactions of one combination, written as text beside every
// supported node: one line per held or sprung component, packed downwards;
// each further combination drawn writes its block under the one before.
#include <GL/gl.h>

#include <string>
#include <vector>

#include "analisis/combinacionSismica.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"
#include "visor/rotulos.h"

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

// The components with a reaction, in the order X, Y, Z, then about X, Y, Z:
// those the support holds (every code but 0 holds the degree of freedom in the
// solution) and those a spring restrains, which are what the reaction table
// gives for the node. A component neither held nor sprung has no reaction (the
// table's entry there is the equilibrium residual) and takes no line.
std::vector<int> componentesConReaccion(const objNudo3d& n) {
    const Eigen::VectorXi codigos = n.getApoyo();
    const Eigen::VectorXd resortes = n.getResortes();
    std::vector<int> k;
    for (int c = 0; c < 6; ++c) {
        const bool retenida = c < codigos.size() && codigos(c) != 0;
        const bool conResorte = c < resortes.size() && resortes(c) != 0;
        if (retenida || conResorte) k.push_back(c);
    }
    return k;
}

// Node i (internal index) in combination j, with the combination's seismic part.
void reaccionesDeNudo(int i, int j) {
    const objNudo3d& n = nudo[static_cast<std::size_t>(i)];
    static const char* const kRotulos[6] = {"Rx: ", "Ry: ", "Rz: ", "Mx: ", "My: ", "Mz: "};
    const std::vector<int> componentes = componentesConReaccion(n);
    if (componentes.empty()) return;
    const double r = diagonal / 100, e = escalaTexto;
    MatrizGuardada m;
    glTranslated(n.getX(), n.getY(), n.getZ());
    glRotated(90, 1, 0, 0);  // text x along global X, text y along global Z
    pincel(kReaccion, 1);
    const RenglonDeRotulos bloque(renglonDeCombo(static_cast<int>(componentes.size())));
    double y = 0;
    for (int k : componentes) {
        const double valor =
            reaccion(n, k, j) + sismoEnGdl(analisisMostrado(), j, 6 * i + k,
                                           &RespuestaSismica::reacciones);
        const std::string texto = kRotulos[k] + textoFijo(valor, precision);
        drawTextoEscalado(r, y, 0, texto.c_str(), e, 1);
        y -= e;
    }
}

}  // namespace

// Reactions are shown for every node, also those hidden by isolation.
void plotReacciones(int j) {
    for (int i = 0; i < noNudos; ++i) reaccionesDeNudo(i, j);
}
