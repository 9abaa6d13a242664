#include "visor/dibujoComun.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

#include "visor/estadoVisor.h"

void pincel(const Color& c, double ancho) {
    glColor3d(c.r, c.g, c.b);
    glLineWidth(static_cast<GLfloat>(ancho));
}

namespace {

bool visibleEn(const Eigen::VectorXi& lista, int i) {
    return i >= lista.size() || lista(i) == 1;
}

}  // namespace

bool nudoVisible(int i) { return visibleEn(nudosAislados, i); }
bool barraVisible(int i) { return visibleEn(barrasAisladas, i); }

MatrizGuardada::MatrizGuardada() { glPushMatrix(); }
MatrizGuardada::~MatrizGuardada() { glPopMatrix(); }

void entrarMarcoBarra(const objBarra3d& b, double x, double y, double z) {
    glTranslated(x, y, z);
    glRotated(b.getGammaDeg(), 0, 0, 1);
    glRotated(b.getBetaDeg(), 0, 1, 0);
    glRotated(b.getAlfaDeg(), 1, 0, 0);
}

std::string textoFijo(double valor, int decimales) {
    char texto[100];
    std::snprintf(texto, sizeof texto, "%.*f", std::max(decimales, 0), valor);
    return texto;
}
