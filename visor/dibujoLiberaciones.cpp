// Hinge symbols at the released ends of the members.
#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/dibujoModelado.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

const Color kArticulacion{0.95, 0.95, 0.95};

// Radius of the circle: a third of the support symbol, and never more than a
// quarter of the member, so that both ends' circles fit on it.
double radio(const objBarra3d& b, double s) { return std::min(s / 3, b.getLongitud() / 4); }

bool liberadoEn(const std::array<bool, 12>& l, int extremo) {
    return std::any_of(l.begin() + 6 * extremo, l.begin() + 6 * extremo + 6,
                       [](bool v) { return v; });
}

// Local DOFs 4 (thy) and 5 (thz) of each end: only thy released bends in the x-z plane.
bool enPlanoXZ(const std::array<bool, 12>& l, int extremo) {
    return l[static_cast<size_t>(6 * extremo + 4)] && !l[static_cast<size_t>(6 * extremo + 5)];
}

void articulacion(const objBarra3d& b, int extremo, double r, bool planoXZ) {
    MatrizGuardada m;
    entrarMarcoBarra(b, b.getXi(), b.getYi(), b.getZi());
    // The circle touches the node and lies on the member.
    glTranslated(extremo == 0 ? r : b.getLongitud() - r, 0, 0);
    if (planoXZ) glRotated(90, 1, 0, 0);
    plotArcoXY(r, 0, 360);
}

}  // namespace

void plotLiberaciones(double s) {
    if (s == 0) s = diagonal / 50;
    for (int i = 0; i < noBarras; ++i) {
        if (!barraVisible(i)) continue;
        const objBarra3d& b = barra[static_cast<size_t>(i)];
        if (!b.tieneLiberaciones()) continue;
        const std::array<bool, 12> l = b.getLiberaciones();
        pincel(kArticulacion, 2);
        for (int extremo = 0; extremo < 2; ++extremo)
            if (liberadoEn(l, extremo))
                articulacion(b, extremo, radio(b, s), enPlanoXZ(l, extremo));
    }
}
