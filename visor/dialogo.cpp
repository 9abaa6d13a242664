#include "visor/dialogo.h"

#include <algorithm>
#include <vector>

#include <GL/freeglut.h>

#include "analisis/leerYResolver.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/avisosLectura.h"
#include "visor/combos.h"
#include "visor/comandoModo.h"
#include "visor/consolaComandos.h"
#include "visor/dibujoComun.h"
#include "visor/dibujoModo.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/partirTexto.h"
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
const Color kAviso{1, 0.55, 0.1};
const Color kListaAvisos{1, 0.8, 0.55};
// Height of the console's band at the bottom, with the hint.
constexpr int kAlturaConsola = kMargen + 3 * kLinea + 4;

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

double anchoDeTexto(const std::string& texto) {
    const std::string latin1 = aLatin1(texto);
    return glutBitmapLength(GLUT_BITMAP_HELVETICA_12,
                            reinterpret_cast<const unsigned char*>(latin1.c_str()));
}

// The text's lines, split to the width; none for an empty text.
std::vector<std::string> enRenglones(const std::string& texto, double anchoUtil) {
    if (texto.empty()) return {};
    return partirEnRenglones(texto, anchoUtil, anchoDeTexto);
}

struct BloqueDeTexto {
    std::vector<std::string> renglones;
    Color color;
};

// Why the model could not be read or solved, in red.
BloqueDeTexto bloqueDeFallo(double anchoUtil) {
    std::vector<std::string> lineas = mensajeDeFallo(analisisMostrado(), kLineasDeFallo);
    if (mostrandoModeloAnterior()) lineas.push_back(kModeloAnterior);
    BloqueDeTexto b{{}, kFallo};
    for (const std::string& l : lineas) {
        const std::vector<std::string> r = enRenglones(l, anchoUtil);
        b.renglones.insert(b.renglones.end(), r.begin(), r.end());
    }
    return b;
}

// The count of the reading's warnings, or their list while "avisos" has it open
// (in the lines the window has left for it).
std::vector<BloqueDeTexto> bloquesDeAvisos(double anchoUtil, int renglonesLibres) {
    const AvisosDeLectura a = avisosDeLectura(analisisMostrado().lineas);
    if (!interruptorEncendido(verAvisos)) {
        return {{enRenglones(cuentaDeAvisos(a), anchoUtil), kAviso}};
    }
    const std::size_t maximo = static_cast<std::size_t>(std::max(renglonesLibres, 3));
    const ListaDeAvisos lista = listaDeAvisos(a, anchoUtil, maximo, anchoDeTexto);
    return {{lista.titulo, kAviso}, {lista.renglones, kListaAvisos}};
}

std::size_t renglonesDe(const std::vector<BloqueDeTexto>& bloques) {
    std::size_t n = 0;
    for (const BloqueDeTexto& b : bloques) n += b.renglones.size();
    return n;
}

// Top left, one block under another, every line cut to the room left of the
// combination list: why the model could not be read or solved, what the reading
// warned about, the animated mode, then the picked member.
void avisosArriba(int ancho, int alto) {
    const double derecha = std::max(0, ancho - kAnchoCombos);
    // A window too narrow for the list still gets lines a few words long.
    const double anchoUtil = std::max(derecha - 2 * kMargen, 120.0);
    const int modo = modoAnimado();
    const ModoPandeo pandeo = modoPandeoAnimado();
    const std::string animado = modo != 0 ? textoModo(modo - 1)
                                : pandeo.modo != 0
                                    ? textoModoPandeo(pandeo.combinacion, pandeo.modo - 1)
                                    : "";
    const std::vector<BloqueDeTexto> otros = {
        bloqueDeFallo(anchoUtil),
        {enRenglones(animado, anchoUtil), kVerde},
        {enRenglones(textoSeleccion(), anchoUtil), kSeleccion}};
    // Lines the window has between the top and the console at the bottom.
    const int libres =
        (alto - kMargen - kAlturaConsola) / kLinea - static_cast<int>(renglonesDe(otros));
    std::vector<BloqueDeTexto> bloques = {otros[0]};
    for (BloqueDeTexto& b : bloquesDeAvisos(anchoUtil, libres)) bloques.push_back(std::move(b));
    bloques.push_back(otros[1]);
    bloques.push_back(otros[2]);
    const std::size_t lineas = renglonesDe(bloques);
    if (lineas == 0) return;
    banda(0, alto - kMargen - static_cast<double>(lineas) * kLinea - 4, derecha, alto);
    double y = alto - kMargen - kLinea + 4;
    for (const BloqueDeTexto& b : bloques) {
        color(b.color);
        for (const std::string& r : b.renglones) {
            escribir(kMargen, y, r);
            y -= kLinea;
        }
    }
}

// What follows a combination's name in the list: the order it was solved in
// when the model mixes orders, a seismic part (whose magnitudes have no
// deformed shape to draw), and whether it was left without results.
std::string marcaDeCombo(int j) {
    const ResultadoAnalisis& a = analisisMostrado();
    std::string marca = a.modelo.ordenesMezclados() ? a.modelo.textoOrden(j) : "";
    if (a.conCasoSismico(j)) marca += marca.empty() ? "sismo" : ", sismo";
    if (!a.conResultados(j)) marca += marca.empty() ? "sin resultados" : ", sin resultados";
    return marca.empty() ? "" : " (" + marca + ")";
}

// Top right: every combination, each one drawn in its drawings' colour (the
// first in the list's bright green), the others dim; in a second-order model
// the kind of analysis under them (beside each one when the model mixes
// orders), and the combinations left without results marked (and dim, since
// they are not drawn, even when switched on).
void listaCombos(int ancho, int alto) {
    const int n = combosListados();
    const int lineas = n + 1 + (analisisMostrado().modelo.segundoOrden ? 1 : 0);
    const double x = std::max(0, ancho - kAnchoCombos);
    banda(x, std::max(0, alto - kMargen - lineas * kLinea - 6), ancho, alto);
    color(kVerde);
    escribir(x + kMargen, alto - kLinea, "COMBOS ACTIVADOS:");
    int orden = 0;
    for (int j = 0; j < n; ++j) {
        if (comboDibujado(j)) {
            color(colorDeCombo(orden++));
        } else {
            glColor3f(0.0f, 0.3f, 0.05f);
        }
        escribir(x + 2 * kMargen, alto - kLinea * (j + 2),
                 analisisMostrado().nombreCombinacion(j) + marcaDeCombo(j));
    }
    if (analisisMostrado().modelo.segundoOrden) {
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
