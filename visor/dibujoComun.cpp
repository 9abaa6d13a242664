/*
 * Keeps the order of the combination being drawn in one file-level value that TinteDeCombo sets
 * and restores, so pincel, colorear, conTinte and renglonDeCombo read it without taking it as a
 * parameter, and nested tints unwind in reverse. MatrizGuardada pairs a push of the modelview
 * matrix with the member the labels belong to, which entrarMarcoBarra sets.
 */
#include "visor/dibujoComun.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

#include "visor/estadoVisor.h"
#include "visor/rotulos.h"

namespace {

// 0 outside any TinteDeCombo and for the first combination, which leaves colours and label rows
// unchanged.
int ordenDeCombo = 0;

// Hues of the second, third ... active combinations, all far from the
// drawings' own browns, ochres and blues.
const Color tonos[] = {{0.2, 0.8, 1.0}, {1.0, 0.3, 0.8}, {0.4, 1.0, 0.3},
                       {1.0, 0.6, 0.1}, {0.7, 0.5, 1.0}, {1.0, 1.0, 0.4}};
constexpr int cantidadTonos = sizeof tonos / sizeof tonos[0];

// orden 1 takes the first hue and orden 7 wraps back to it; callers only reach this with orden
// above 0.
const Color& tono(int orden) { return tonos[(orden - 1) % cantidadTonos]; }

}  // namespace

// Saving the previous order lets tints nest: the destructor puts back whatever was active before.
TinteDeCombo::TinteDeCombo(int orden) : anterior_(ordenDeCombo) { ordenDeCombo = orden; }
TinteDeCombo::~TinteDeCombo() { ordenDeCombo = anterior_; }

Color conTinte(const Color& c) {
    if (ordenDeCombo <= 0) return c;
    // The drawing's brightness (its largest component), never so dark that the
    // hue is lost on the black background.
    const double brillo = std::max({c.r, c.g, c.b, 0.5});
    // For kFuerza {0.8, 0.2, 0.2} under orden 2: brillo 0.8, hue {1.0, 0.3, 0.8}, result {0.8,
    // 0.24, 0.64}.
    const Color& t = tono(ordenDeCombo);
    return {t.r * brillo, t.g * brillo, t.b * brillo};
}

double renglonDeCombo(int lineas) {
    // Orden 2 with 7-line blocks starts 14 lines down; a negative order counts as 0.
    return std::max(ordenDeCombo, 0) * static_cast<double>(lineas);
}

Color colorDeCombo(int orden) { return orden <= 0 ? Color{0, 1, 0.2} : tono(orden); }

void colorear(const Color& c) {
    const Color t = conTinte(c);
    glColor3d(t.r, t.g, t.b);
}

void pincel(const Color& c, double ancho) {
    colorear(c);
    glLineWidth(static_cast<GLfloat>(ancho));
}

namespace {

bool visibleEn(const Eigen::VectorXi& lista, int i) {
    return i >= lista.size() || lista(i) == 1;
}

}  // namespace

bool nudoVisible(int i) { return visibleEn(nudosAislados, i); }
bool barraVisible(int i) { return visibleEn(barrasAisladas, i); }

// The label member is captured before any entrarMarcoBarra inside the scope replaces it.
MatrizGuardada::MatrizGuardada() : barraDeRotulos_(getBarraDeRotulos()) { glPushMatrix(); }
MatrizGuardada::~MatrizGuardada() {
    glPopMatrix();
    setBarraDeRotulos(barraDeRotulos_);
}

void entrarMarcoBarra(const objBarra3d& b, double x, double y, double z) {
    setBarraDeRotulos(&b);
    glTranslated(x, y, z);
    glRotated(b.getGammaDeg(), 0, 0, 1);
    glRotated(b.getBetaDeg(), 0, 1, 0);
    glRotated(b.getAlfaDeg(), 1, 0, 0);
}

std::string textoFijo(double valor, int decimales) {
    char texto[100];
    std::snprintf(texto, sizeof texto, "%.*f", std::max(decimales, 0), valor);
    return registrandoRotulos() ? numeroLegible(texto) : std::string(texto);
}
