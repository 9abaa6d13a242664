#include "visor/funcionPlot.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include <GL/freeglut.h>

#include "analisis/leerYResolver.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/analisisMostrado.h"
#include "visor/animacionModo.h"
#include "visor/camara.h"
#include "visor/captura.h"
#include "visor/combos.h"
#include "visor/consolaComandos.h"
#include "visor/dialogo.h"
#include "visor/dibujoComun.h"
#include "visor/dibujoModelado.h"
#include "visor/elementosPlot.h"
#include "visor/encuadre.h"
#include "visor/estadoVisor.h"
#include "visor/pasadaGuardada.h"
#include "visor/paneles.h"
#include "visor/proyeccion.h"
#include "visor/rotulos.h"
#include "visor/seleccion.h"
#include "visor/teclado.h"

namespace {

struct DibujoDeResultado {
    int interruptor;
    void (*dibujar)(int combo);
};

// Drawn in this order; the switches exclude one another, so at most one is on.
const DibujoDeResultado dibujosDeResultado[] = {
    {verDeformada, [](int j) { plotDeformada(j, escalaDef); }},
    {verAxial, [](int j) { plotAxial(j, escalaN); }},
    {verCortanteY, [](int j) { plotCortanteY(j, escalaVy); }},
    {verMomentoY, [](int j) { plotMomentoY(j, escalaMy); }},
    {verCargas, [](int j) { plotCarga(j, escalaCarga); }},
    {verCargas, [](int j) { plotDesplazamientosImpuestos(j); }},
    {verReacciones, [](int j) { plotReacciones(j); }},
    {verCortanteZ, [](int j) { plotCortanteZ(j, escalaVz); }},
    {verMomentoZ, [](int j) { plotMomentoZ(j, escalaMz); }},
    {verTorsion, [](int j) { plotTorsion(j, escalaT); }},
};

PasadaGuardada pasadaModelo, pasadaResultados;
bool pasadaConModelo = false;  // the model pass was recorded from a model with nodes

void dibujarModelo() {
    if (interruptorEncendido(verEjes)) plotEjes();
    if (noNudos != 0) plotNudos();
    if (noBarras != 0) plotBarras();
    if (noBarras != 0) plotLiberaciones(escalaApoyo);
    if (interruptorEncendido(verNumerosNudos)) plotTagNudos(escalaTexto);
    if (interruptorEncendido(verNumerosBarras)) plotTagBarras(escalaTexto);
    if (interruptorEncendido(verSecciones)) plotSecciones(escalaTexto);
    if (interruptorEncendido(verApoyos)) plotApoyos(escalaApoyo);
    if (interruptorEncendido(verApoyos)) plotResortes(escalaApoyo);
    if (interruptorEncendido(verApoyos))
        plotEnlaces(analisisMostrado().modelo.enlaces, escalaApoyo);
    if (interruptorEncendido(verEjesLocales)) plotEjesLocales();
}

// A failed solve leaves zero results, which would draw as believable diagrams
// (the members' fixed-end moments): only the loads, which are input, are drawn.
bool seDibujaConFallo(int interruptor) { return interruptor == verCargas; }

// The k-th combination drawn is drawn in the k-th hue (the first in the
// drawings' own colours), and writes its values k lines lower on the screen:
// where two combinations have the same value at a point (a pinned end's zero
// moment, a load both hold) their labels would share the anchor. Drawings that
// write a block of lines at a point move by whole blocks (renglonDeCombo). A
// combination without results is not drawn at all.
void dibujarResultados() {
    const bool fallo = analisisFallido(analisisMostrado());
    for (const DibujoDeResultado& d : dibujosDeResultado) {
        if (!interruptorEncendido(d.interruptor)) continue;
        if (fallo && !seDibujaConFallo(d.interruptor)) continue;
        int orden = 0;
        for (int j = 0; j < combosDibujables(); ++j) {
            if (!comboDibujado(j)) continue;
            const TinteDeCombo tinte(orden++);
            const RenglonDeRotulos renglon(renglonDeCombo(1));
            d.dibujar(j);
        }
    }
}

// Sizes tied to the camera distance (label offsets, arrow heads) are kept while
// the distance stays within a step of 25 %.
double escalonDeDistancia() { return std::floor(std::log(std::max(distCamObj, 1e-300)) / std::log(1.25)); }

void anadirVisibilidad(std::vector<double>& c) {
    c.insert(c.end(), nudosAislados.data(), nudosAislados.data() + nudosAislados.size());
    c.insert(c.end(), barrasAisladas.data(), barrasAisladas.data() + barrasAisladas.size());
}

// What the model pass reads that can change between frames.
std::vector<double> claveModelo() {
    std::vector<double> c = {static_cast<double>(generacionMostrada()),
                             static_cast<double>(noNudos), static_cast<double>(noBarras),
                             escalaTexto, escalaApoyo, diagonal, escalonDeDistancia()};
    for (int e : {verEjes, verEsferas, verNumerosNudos, verNumerosBarras, verSecciones, verApoyos,
                  verEjesLocales}) {
        c.push_back(interruptorEncendido(e));
    }
    anadirVisibilidad(c);
    return c;
}

// What the results pass reads that can change between frames.
std::vector<double> claveResultados() {
    std::vector<double> c = {static_cast<double>(generacionMostrada()),
                             static_cast<double>(analisisFallido(analisisMostrado())),
                             escalaTexto, escalaDef, escalaN, escalaVy, escalaMy, escalaVz,
                             escalaMz, escalaT, escalaCarga, static_cast<double>(precision),
                             diagonal, escalonDeDistancia()};
    for (int f : flags) c.push_back(f % 2);
    for (int j = maxCombosVisor; j < combosDibujables(); ++j) c.push_back(comboActivo(j));
    anadirVisibilidad(c);
    return c;
}

// freeglut callbacks that move the camera or pick, then ask for a frame; what
// the panels take stays with them.
void ratonBoton(int boton, int estado, int x, int y) {
    if (!ratonAPaneles(boton, estado, x, y)) {
        if (boton == 2 && estado == 0) seleccionarEn(x, y);
        mouseButton(boton, estado, x, y);
    }
    glutPostRedisplay();
}

void ratonMovimiento(int x, int y) {
    if (!movimientoAPaneles(x, y)) mouseMove(x, y);
    glutPostRedisplay();
}

// Moving the pointer over the scene draws nothing; over a panel it may light a row.
void ratonPasivo(int x, int y) {
    if (movimientoPasivoAPaneles(x, y)) glutPostRedisplay();
}

}  // namespace

void funcionPlot(int argc, char** argv, ResultadoAnalisis analisis) {
    mostrarAnalisis(std::move(analisis));
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(100, 100);
    glutInitWindowSize(1000, 800);
    glutCreateWindow("Velmora 3D - autor: QUIRANDEL");
    iniciarInterruptores();
    ajustarListasVisibles();
    mostrarTodo();
    avisarCombosNoMostrables();
    funcionFronteraGraf();
    iniciarPaneles();
    // Frames are drawn only when something changed: no idle callback.
    glutDisplayFunc(draw);
    glutReshapeFunc(changeSize);
    glutMouseFunc(ratonBoton);
    glutMotionFunc(ratonMovimiento);
    glutPassiveMotionFunc(ratonPasivo);
    glutKeyboardFunc(teclado);
    glutKeyboardUpFunc(tecladoSoltado);
    glutSpecialFunc(tecladoEspecial);
    glutSpecialUpFunc(tecladoEspecialSoltado);
    glutMainLoop();
}

const std::vector<Rotulo>& rotulosDeResultados() { return pasadaResultados.rotulos(); }

bool mostrandoModeloAnterior() {
    const ResultadoAnalisis& r = analisisMostrado();
    return r.analizado && !r.hayModelo && pasadaConModelo;
}

void draw() {
    const auto inicio = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    aplicarProyeccion();
    aplicarCamara();
    // A file that gave no model leaves the last model's drawing on screen.
    bool modeloNuevo = false;
    if (!mostrandoModeloAnterior()) {
        modeloNuevo = pasadaModelo.actualizar(claveModelo(), dibujarModelo);
        if (modeloNuevo) pasadaConModelo = noNudos > 0;
    }
    const bool resultadosNuevos = pasadaResultados.actualizar(claveResultados(), dibujarResultados);
    if (resultadosNuevos || modeloNuevo) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    pasadaModelo.dibujar();
    pasadaResultados.dibujar();
    // A new phase every frame: kept out of the passes, which would recompile each time.
    dibujarModoAnimado();
    dibujarRotulos({&pasadaModelo.rotulos(), &pasadaResultados.rotulos()});
    bool capturada = atenderCaptura(AlcanceCaptura::vista);
    plotDialogo();
    dibujarPaneles(resultadosNuevos);
    capturada = atenderCaptura(AlcanceCaptura::completa) || capturada;
    glFlush();
    glutSwapBuffers();
    if (capturada) glutPostRedisplay();  // to show the reply
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (s > 1.0) std::fprintf(stderr, "velmora3d: dibujo preparado en %.1f s\n", s);
}
