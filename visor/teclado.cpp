#include "visor/teclado.h"

#include <cstdlib>

#include <GL/freeglut.h>

#include "visor/consolaComandos.h"
#include "visor/encuadre.h"
#include "visor/reinicio.h"

void teclado(unsigned char tecla, int, int) {
    if (procesarTecla(tecla, glutGetModifiers())) {
        std::exit(0);
    }
    glutPostRedisplay();
}

void tecladoEspecial(int tecla, int, int) {
    if (tecla == GLUT_KEY_F5) {
        reiniciarAnalisis();
    } else if (tecla == GLUT_KEY_HOME) {
        encuadrarModelo();
    } else if (tecla == GLUT_KEY_UP) {
        lineaAnterior();
    } else if (tecla == GLUT_KEY_DOWN) {
        lineaSiguiente();
    } else {
        return;
    }
    glutPostRedisplay();
}
