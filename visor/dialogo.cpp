#include "visor/dialogo.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include <GL/freeglut.h>

#include "analisis/leerYResolver.h"
#include "analisis/segundoOrden.h"
#include "modelo/globales.h"
#include "visor/combos.h"
#include "visor/comandoModo.h"
#include "visor/consolaComandos.h"
#include "visor/dibujoComun.h"
#include "visor/dibujoModo.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/proyeccion.h"
#include "visor/seleccion.h"

namespace {

constexpr int kLinea = 16;      // line height of GLUT_BITMAP_HELVETICA_12, pixels
constexpr int kMargen = 8;
constexpr int kAnchoCombos = 200;
constexpr std::size_t kLineasDeFallo = 6;
const char* const kModeloAnterior = "Se sigue mostrando el modelo anterior, sin resultados.";
const Color kFondo{0.1, 0.1, 0.12};
const Color kVerde{0, 1, 0};
const Color kPista{1, 0.85, 0.3};
const Color kFallo{1, 0.2, 0.2};
const Color kSeleccion{0.85, 0.85, 1};

void escribir(double x, double y, const std::string& texto) {
    glRasterPos2d(x, y);
    const std::string latin1 = aLatin1(texto);
    glutBitmapString(GLUT_BITMAP_HELVETICA_12, reinterpret_cast<const unsigned char*>(latin1.c_str()));
}

void color(const Color& c) { glColor3d(c.r, c.g, c.b); }

void banda(double x0, double y0, double x1, double y1) {
    color(kFondo);
    glRectd(x0, y0, x1, y1);
}

int lineasDe(const std::string& texto) {
    return static_cast<int>(std::count(texto.begin(), texto.end(), '\n')) + 1;
}

// Bottom left: hint, reply and command line, on a band across the window.
void consola(int ancho) {
    const std::string pista = pistaCombo();
    banda(0, 0, ancho, kMargen + (pista.empty() ? 2 : 3) * kLinea + 4);
    color(kVerde);
    escribir(kMargen, kMargen + 2 + kLinea, respuestaVisible() + "\n/>" + comando);
    escribir(std::max(0, ancho - 300), kMargen + 2 + kLinea,
             "velmora3d " VELMORA_VERSION "\nF5: recargar  Inicio: encuadrar  Esc: salir");
    if (!pista.empty()) {
        color(kPista);
        escribir(kMargen, kMargen + 2 + 2 * kLinea, pista);
    }
}

struct BloqueDeTexto {
    std::string texto;
    Color color;
};

// Top left, one block under another: why the model could not be read or
// solved, the animated mode, then the picked member.
void avisosArriba(int ancho, int alto) {
    std::vector<std::string> lineasFallo = mensajeDeFallo(getResultadoAnalisis(), kLineasDeFallo);
    if (mostrandoModeloAnterior()) lineasFallo.push_back(kModeloAnterior);
    std::string fallo;
    for (const std::string& l : lineasFallo) fallo += (fallo.empty() ? "" : "\n") + l;
    const int modo = modoAnimado();
    const BloqueDeTexto bloques[] = {{fallo, kFallo},
                                     {modo != 0 ? textoModo(modo - 1) : "", kVerde},
                                     {textoSeleccion(), kSeleccion}};
    int lineas = 0;
    for (const BloqueDeTexto& b : bloques)
        if (!b.texto.empty()) lineas += lineasDe(b.texto);
    if (lineas == 0) return;
    banda(0, alto - kMargen - lineas * kLinea - 4, std::max(0, ancho - kAnchoCombos), alto);
    double y = alto - kMargen - kLinea + 4;
    for (const BloqueDeTexto& b : bloques) {
        if (b.texto.empty()) continue;
        color(b.color);
        escribir(kMargen, y, b.texto);
        y -= lineasDe(b.texto) * kLinea;
    }
}

// Top right: every combination, each active one in its drawings' colour (the
// first in the list's bright green), the others dim; in a second-order model
// the kind of analysis under them, and the combinations left without results
// marked.
void listaCombos(int ancho, int alto) {
    const int n = combosListados();
    const int lineas = n + 1 + (segundoOrden ? 1 : 0);
    const double x = std::max(0, ancho - kAnchoCombos);
    banda(x, std::max(0, alto - kMargen - lineas * kLinea - 6), ancho, alto);
    color(kVerde);
    escribir(x + kMargen, alto - kLinea, "COMBOS ACTIVADOS:");
    int orden = 0;
    for (int j = 0; j < n; ++j) {
        if (comboActivo(j)) {
            color(colorDeCombo(orden++));
        } else {
            glColor3f(0.0f, 0.3f, 0.05f);
        }
        const char* marca = combinacionConResultados(j) ? "" : " (sin resultados)";
        escribir(x + 2 * kMargen, alto - kLinea * (j + 2), nombreCombo(j) + marca);
    }
    if (segundoOrden) {
        color(kVerde);
        escribir(x + kMargen, alto - kLinea * (n + 2), "segundo orden");
    }
}

}  // namespace

std::string aLatin1(const std::string& utf8) {
    std::string s;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const unsigned char siguiente = static_cast<unsigned char>(utf8[++i]);
            s.push_back(static_cast<char>(((c & 0x03) << 6) | (siguiente & 0x3F)));
        } else if ((c & 0xC0) != 0x80) {
            s.push_back('?');  // a character beyond Latin-1 (its continuation bytes are skipped)
        }
    }
    return s;
}

void plotDialogo() {
    const int ancho = anchoVentana(), alto = altoVentana();
    const CoordenadasDePantalla pantalla;
    consola(ancho);
    avisosArriba(ancho, alto);
    listaCombos(ancho, alto);
}
