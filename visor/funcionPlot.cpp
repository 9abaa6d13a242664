#include "visor/funcionPlot.h"

#include <GL/freeglut.h>

#include "modelo/globales.h"
#include "visor/aislamiento.h"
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
    {verDeformada, [](int j) { plotDeformada(j, escalaDef); }},
    {verAxial, [](int j) { plotAxial(j, escalaN); }},
    {verCortanteY, [](int j) { plotCortanteY(j, escalaVy); }},
    {verMomentoY, [](int j) { plotMomentoY(j, escalaMy); }},
    {verCargas, [](int j) { plotCarga(j, escalaCarga); }},
    {verReacciones, [](int j) { plotReacciones(j); }},
    {verCortanteZ, [](int j) { plotCortanteZ(j, escalaVz); }},
    {verMomentoZ, [](int j) { plotMomentoZ(j, escalaMz); }},
};

void dibujarModelo() {
    if (interruptorEncendido(verEjes)) plotEjes();
    if (noNudos != 0) plotNudos();
    if (noBarras != 0) plotBarras();
    if (interruptorEncendido(verNumerosNudos)) plotTagNudos(escalaTexto);
    if (interruptorEncendido(verNumerosBarras)) plotTagBarras(escalaTexto);
    if (interruptorEncendido(verSecciones)) plotSecciones(escalaTexto);
    if (interruptorEncendido(verApoyos)) plotApoyos(escalaApoyo);
}

void dibujarResultados() {
    for (const DibujoDeResultado& d : dibujosDeResultado) {
        if (!interruptorEncendido(d.interruptor)) continue;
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
    glFlush();
    glutSwapBuffers();
}
