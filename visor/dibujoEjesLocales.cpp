// Each shown member's local axes at mid-length, x red, y green, z blue: the
// frame in which its diagrams, loads and section are drawn.
#include <GL/gl.h>

#include <algorithm>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

void plotEjesLocales() {
    for (int i = 0; i < noBarras; ++i) {
        if (!barraVisible(i)) continue;
        const objBarra3d& b = barra[i];
        const double L = b.getLongitud();
        // A quarter of the member, but no larger than the global triad's half.
        const double a = std::min(L / 4, diagonal / 30);
        MatrizGuardada m;
        entrarMarcoBarra(b, b.getXi(), b.getYi(), b.getZi());
        glTranslated(L / 2, 0, 0);
        pincel({1, 0, 0}, 1);
        drawFlecha(0, 0, 0, a, 0, 0, 0.2 * a);
        pincel({0, 1, 0}, 1);
        drawFlecha(0, 0, 0, 0, a, 0, 0.2 * a);
        pincel({0, 0, 1}, 1);
        drawFlecha(0, 0, 0, 0, 0, a, 0.2 * a);
    }
}
