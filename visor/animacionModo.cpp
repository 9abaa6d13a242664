/*
 * Draws the animated mode on each frame and keeps frames coming through one pending GLUT timer.
 * The timer's callback clears the pending flag. It asks for a redraw only while a vibration or
 * buckling mode is still chosen, so the loop stops on its own once none is.
 */
#include "visor/animacionModo.h"

#include <cmath>

#include <GL/freeglut.h>

#include "visor/comandoModo.h"
#include "visor/dibujoModo.h"
#include "visor/estadoVisor.h"

namespace {

constexpr unsigned int milisegundosPorCuadro = 33;  // about 30 frames per second

bool cuadroPedido = false;

void siguienteCuadro(int) {
    cuadroPedido = false;
    if (modoAnimado() != 0 || modoPandeoAnimado().modo != 0) glutPostRedisplay();
}

// One timer at a time; the frame it brings asks for the next one.
void pedirCuadro() {
    if (cuadroPedido) return;
    cuadroPedido = true;
    glutTimerFunc(milisegundosPorCuadro, siguienteCuadro, 0);
}

}  // namespace

double amplitudModo(int milisegundos) {
    const double dosPi = 2 * std::acos(-1.0);
    // Phase follows elapsed time: at 500 ms, 2 pi x 0.5 / 2 gives pi/2, the peak of the swing.
    const double fase = dosPi * (milisegundos / 1000.0) / segundosPorOscilacion;
    return escalaModo * (diagonal / 10) * std::sin(fase);
}

void dibujarModoAnimado() {
    const int modo = modoAnimado();
    const ModoPandeo pandeo = modoPandeoAnimado();
    if (modo == 0 && pandeo.modo == 0) return;
    const double amplitud = amplitudModo(glutGet(GLUT_ELAPSED_TIME));
    if (modo != 0)
        plotModo(modo - 1, amplitud);
    else
        plotModoPandeo(pandeo.combinacion, pandeo.modo - 1, amplitud);
    pedirCuadro();
}
