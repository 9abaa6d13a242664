#include "visor/primitivas.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <GL/freeglut.h>

#include "modelo/globales.h"
#include "visor/estadoVisor.h"
#include "visor/rotulos.h"
#include "visor/trazos.h"

namespace {

// Full height of GLUT_STROKE_MONO_ROMAN in font units is 1 / 0.006562541015881349,
// so this factor turns a text size h in model units into the font's scale.
constexpr double escalaFuente = 0.006562541015881349;
constexpr double avanceCaracter = 104.76;  // fixed advance of every glyph, font units

bool alineacionConocida(int alineacion) { return alineacion >= 1 && alineacion <= 3; }

// Shift along the baseline that makes the text begin at, centre on or end at the anchor.
void desplazarSegunAlineacion(int alineacion, std::size_t n) {
    const double ancho = avanceCaracter * static_cast<double>(n);
    if (alineacion == 2) {
        glTranslatef(static_cast<GLfloat>(-0.5 * ancho), 0.0f, 0.0f);
    } else if (alineacion == 3) {
        glTranslatef(static_cast<GLfloat>(-ancho), 0.0f, 0.0f);
    }
}

void escribirTrazos(const char* texto, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        glutStrokeCharacter(GLUT_STROKE_MONO_ROMAN, static_cast<unsigned char>(texto[i]));
    }
}

void abrirMarcoDeTexto(double x, double y, double z, double h) {
    glPushMatrix();
    glTranslatef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
    const GLfloat s = static_cast<GLfloat>(escalaFuente * h);
    glScalef(s, s, s);
    glPushMatrix();
}

void cerrarMarcoDeTexto() {
    glPopMatrix();
    glPopMatrix();
}

// Turns the local XY plane so that the baseline runs along the camera's horizontal
// right direction and the glyphs stand along its up direction. atan2 gives the same
// azimuth and elevation as acos/atan of the offsets, and stays defined when the
// camera is straight above or below the centre (azimuth 0, elevation +-90).
void girarHaciaLaCamara() {
    const double dx = xCam - xCentroObj;
    const double dy = yCam - yCentroObj;
    const double dz = zCam - zCentroObj;
    const double dh = std::sqrt(dx * dx + dy * dy);
    const double theta = std::atan2(dy, dx) * 180.0 / PI;
    const double phi = std::atan2(dz, dh) * 180.0 / PI;
    glRotatef(static_cast<GLfloat>(90.0 + theta), 0.0f, 0.0f, 1.0f);
    glRotatef(static_cast<GLfloat>(90.0 - phi), 1.0f, 0.0f, 0.0f);
}

// While the window keeps a drawing pass, texts become labels drawn each frame on
// the screen's plane instead (rotulos.h).
void textoEnMarco(double x, double y, double z, const char* texto, double h, int alineacion,
                  bool mirarCamara) {
    if (registrandoRotulos()) {
        registrarRotulo(x, y, z, texto, h, alineacion);
        return;
    }
    const std::size_t n = std::strlen(texto);
    abrirMarcoDeTexto(x, y, z, h);
    if (mirarCamara && alineacionConocida(alineacion)) {
        girarHaciaLaCamara();
    }
    desplazarSegunAlineacion(alineacion, n);
    escribirTrazos(texto, n);
    cerrarMarcoDeTexto();
}

// printf formatting with 'f' or 'e', cut to 99 characters. A negative count of
// decimals would make an invalid format, so it counts as 0.
struct TextoNumero {
    char c[100];
};

TextoNumero formatear(double valor, int decimales, char notacion) {
    char formato[20];
    std::snprintf(formato, sizeof formato, notacion == 'e' ? "%%.%de" : "%%.%df",
                  decimales < 0 ? 0 : decimales);
    TextoNumero t;
    std::snprintf(t.c, sizeof t.c, formato, valor);
    if (registrandoRotulos()) {
        std::snprintf(t.c, sizeof t.c, "%s", numeroLegible(t.c).c_str());
    }
    return t;
}

}  // namespace

void drawTextoEscalado(double x, double y, double z, const char* texto, double h, int alineacion) {
    textoEnMarco(x, y, z, texto, h, alineacion, false);
}

void drawTextoEscaladoFacing(double x, double y, double z, const char* texto, double h,
                             int alineacion) {
    textoEnMarco(x, y, z, texto, h, alineacion, true);
}

void drawNumFloat(double x, double y, double z, double valor, int decimales, double h,
                  int alineacion) {
    textoEnMarco(x, y, z, formatear(valor, decimales, 'f').c, h, alineacion, false);
}

void drawNumFloatFacing(double x, double y, double z, double valor, int decimales, double h,
                        int alineacion) {
    textoEnMarco(x, y, z, formatear(valor, decimales, 'f').c, h, alineacion, true);
}

void drawNumSci(double x, double y, double z, double valor, int decimales, double h,
                int alineacion) {
    textoEnMarco(x, y, z, formatear(valor, decimales, 'e').c, h, alineacion, false);
}

// Shaft from P1 to P2 and four barbs at P2, opening back towards P1. The head frame
// is turned so that its local +X runs from the tip towards P1: azimuth about Z, then
// elevation about Y with the opposite sign because a positive turn about Y lowers +X.
// An arrow of zero length has no direction and draws nothing.
void drawFlecha(double x1, double y1, double z1, double x2, double y2, double z2, double g) {
    const double rx = x1 - x2, ry = y1 - y2, rz = z1 - z2;
    const double horizontal = std::sqrt(rx * rx + ry * ry);
    if (horizontal == 0.0 && rz == 0.0) {
        return;
    }
    {
        Trazo fuste(GL_LINES);
        fuste.vertice(static_cast<GLfloat>(x1), static_cast<GLfloat>(y1), static_cast<GLfloat>(z1));
        fuste.vertice(static_cast<GLfloat>(x2), static_cast<GLfloat>(y2), static_cast<GLfloat>(z2));
    }

    const double phi = std::atan2(rz, horizontal);
    const double theta = std::atan2(ry, rx);  // 0 for a vertical arrow
    glPushMatrix();
    glTranslatef(static_cast<GLfloat>(x2), static_cast<GLfloat>(y2), static_cast<GLfloat>(z2));
    glRotatef(static_cast<GLfloat>(theta * 180.0 / PI), 0.0f, 0.0f, 1.0f);
    glRotatef(static_cast<GLfloat>(-phi * 180.0 / PI), 0.0f, 1.0f, 0.0f);
    const GLfloat a = static_cast<GLfloat>(g);
    const GLfloat b = static_cast<GLfloat>(g / 3.0);
    const GLfloat puntas[4][3] = {{a, b, 0}, {a, -b, 0}, {a, 0, b}, {a, 0, -b}};
    {
        Trazo cabeza(GL_LINES);
        for (const auto& punta : puntas) {
            cabeza.vertice(0, 0, 0);
            cabeza.vertice(punta[0], punta[1], punta[2]);
        }
    }
    glPopMatrix();
}

void plotArcoXY(double r, double anguloInicial, double anguloFinal) {
    Trazo arco(GL_LINE_STRIP);
    for (int i = 0; i <= 10; ++i) {
        const double t = (anguloInicial + (anguloFinal - anguloInicial) * i / 10.0) * PI / 180.0;
        arco.vertice(static_cast<GLfloat>(r * std::cos(t)), static_cast<GLfloat>(r * std::sin(t)),
                     0);
    }
}
