/*
 * Routes freeglut's key events: the panels see each key first and, when they take it, only a
 * redraw follows; otherwise ordinary keys go to the console and four special keys to reload,
 * fitting or history, each followed by a redraw.
 */
#include "visor/teclado.h"

#include <cstdlib>

#include <GL/freeglut.h>

#include "visor/consolaComandos.h"
#include "visor/encuadre.h"
#include "visor/paneles.h"
#include "visor/reinicio.h"

void teclado(unsigned char tecla, int, int) {
    if (teclaAPaneles(tecla)) {
        glutPostRedisplay();
        return;
    }
    // A true result from the console ends the program.
    if (procesarTecla(tecla, glutGetModifiers())) {
        std::exit(0);
    }
    glutPostRedisplay();
}

void tecladoSoltado(unsigned char tecla, int, int) {
    if (teclaSoltadaAPaneles(tecla)) glutPostRedisplay();
}

void tecladoEspecial(int tecla, int, int) {
    if (teclaEspecialAPaneles(tecla)) {
        glutPostRedisplay();
        return;
    }
    if (tecla == GLUT_KEY_F5) {
        reiniciarAnalisis();
    } else if (tecla == GLUT_KEY_HOME) {
        encuadrarModelo();
    } else if (tecla == GLUT_KEY_UP) {
        lineaAnterior();
    } else if (tecla == GLUT_KEY_DOWN) {
        lineaSiguiente();
    } else {
        // Other special keys, modifiers among them, leave the window without a redraw.
        return;
    }
    glutPostRedisplay();
}

void tecladoEspecialSoltado(int tecla, int, int) {
    if (teclaEspecialSoltadaAPaneles(tecla)) glutPostRedisplay();
}
