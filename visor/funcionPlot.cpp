#include "visor/funcionPlot.h"

#include <GL/freeglut.h>

#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/animacionModo.h"
#include "visor/camara.h"
#include "visor/combos.h"
#include "visor/consolaComandos.h"
#include "visor/dialogo.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"
#include "visor/teclado.h"

namespace {

struct DibujoDeResultado {
    int interruptor;
    void (*dibujar)(int combo);
};

// Drawn in this order; the switches exclude one another, so at most one is on.
const DibujoDeResultado dibujosDeResultado[] = {
    {3, [](int j) { plotDeformada(j, escalaDef); }},
    {4, [](int j) { plotAxial(j, escalaN); }},
    {5, [](int j) { plotCortanteY(j, escalaVy); }},
    {6, [](int j) { plotMomentoY(j, escalaMy); }},
    {7, [](int j) { plotCarga(j, escalaCarga); }},
    {8, [](int j) { plotReacciones(j); }},
    {10, [](int j) { plotCortanteZ(j, escalaVz); }},
    {11, [](int j) { plotMomentoZ(j, escalaMz); }},
};

bool encendido(int entrada) { return flags[entrada] % 2 != 0; }

void dibujarModelo() {
    if (encendido(12)) plotEjes();
    if (noNudos != 0) plotNudos();
    if (noBarras != 0) plotBarras();
    if (encendido(0)) plotTagNudos(escalaTexto);
    if (encendido(1)) plotTagBarras(escalaTexto);
    if (encendido(2)) plotSecciones(escalaTexto);
    if (encendido(9)) plotApoyos(escalaApoyo);
}

void dibujarResultados() {
    for (const DibujoDeResultado& d : dibujosDeResultado) {
        if (!encendido(d.interruptor)) continue;
        for (int j = 0; j < combosDibujables(); ++j) {
            if (comboActivo(j)) d.dibujar(j);
        }
    }
}

}  // namespace

void funcionPlot(int argc, char** argv) {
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
    glutDisplayFunc(draw);
    glutReshapeFunc(changeSize);
    glutIdleFunc(draw);
    glutMouseFunc(mouseButton);
    glutMotionFunc(mouseMove);
    glutKeyboardFunc(teclado);
    glutSpecialFunc(tecladoEspecial);
    glutMainLoop();
}

void draw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    aplicarProyeccion();
    aplicarCamara();
    plotDialogo();
    dibujarModelo();
    dibujarResultados();
    dibujarModoAnimado();
    glFlush();
    glutSwapBuffers();
}
