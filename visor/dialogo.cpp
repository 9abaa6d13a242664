#include "visor/dialogo.h"

#include <string>

#include <GL/freeglut.h>

#include "visor/combos.h"
#include "visor/estadoVisor.h"

namespace {

void escribir(float x, float y, const std::string& texto) {
    glRasterPos3f(x, y, 0.0f);
    glutBitmapString(GLUT_BITMAP_HELVETICA_12,
                     reinterpret_cast<const unsigned char*>(texto.c_str()));
}

void listarCombos() {
    for (int j = 0; j < combosListados(); ++j) {
        if (comboActivo(j)) {
            glColor3f(0.0f, 1.0f, 0.2f);
        } else {
            glColor3f(0.0f, 0.3f, 0.05f);
        }
        escribir(0.85f, 0.95f - static_cast<float>(j + 1) * 0.04f, nombreCombo(j));
    }
}

}  // namespace

void plotDialogo() {
    // At depth 2.41 the 45 degree perspective spans just under +-1 vertically, so the
    // raster positions below read as a screen: y = -1 bottom, +1 top, x = 0 centre.
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -2.41f);
    glColor3f(0.0f, 1.0f, 0.0f);
    escribir(-0.98f, -0.92f, dialogo + "\n/>" + comando);
    escribir(0.7f, -0.92f, "velmora3d " VELMORA_VERSION "\nF5: recargar  Esc: salir");
    escribir(0.8f, 0.95f, "COMBOS ACTIVADOS:");
    listarCombos();
    glPopMatrix();
}
