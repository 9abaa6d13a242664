// Frame rate of the viewer: a model file is loaded and solved, the window is set
// up as the program sets it up (1280 x 900 here), and frames are drawn by the
// real display callback while the camera orbits one pixel per frame, as when a
// user drags. Prints the time to the first frame (load, solve and the first,
// compiling frame) and the frames per second after it, in wall and CPU time.
// Run it under Xvfb; benchmarks/visor_fps.sh builds the models and the table.
//
// usage: visor_fps MODELO.txt modelo|my [cuadros]
//   modelo: the model only (members, node spheres, supports, axes)
//   my:     the My diagram of the first combination with its values
#include <GL/freeglut.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "analisis/leerYResolver.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/analisisMostrado.h"
#include "visor/camara.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/proyeccion.h"

namespace {

double segundosDesde(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: visor_fps MODELO.txt modelo|my [cuadros]\n");
        return 2;
    }
    const std::string modo = argv[2];
    const int cuadros = argc > 3 ? std::atoi(argv[3]) : 100;
    const auto t0 = std::chrono::steady_clock::now();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(1280, 900);
    glutCreateWindow("visor_fps");

    nombreArchivo = argv[1];
    std::freopen("/dev/null", "w", stdout);  // the loader's progress lines
    mostrarAnalisis(leerYResolver());
    const double resuelto = segundosDesde(t0);

    iniciarInterruptores();
    ajustarListasVisibles();
    mostrarTodo();
    funcionFronteraGraf();
    changeSize(1280, 900);
    if (modo == "my") {
        flags[verMomentoY] = 1;
        flags[primerCombo] = 1;
    }
    draw();
    glFinish();
    const double primero = segundosDesde(t0);

    clickCentro = 1;
    xLast = 0;
    yLast = 0;
    const auto t1 = std::chrono::steady_clock::now();
    const std::clock_t c1 = std::clock();
    for (int k = 1; k <= cuadros; ++k) {
        mouseMove(k, 0);
        draw();
    }
    glFinish();
    const double s = segundosDesde(t1);
    const double cpu = double(std::clock() - c1) / CLOCKS_PER_SEC;
    std::fprintf(stderr,
                 "%d nudos, %d barras, modo %s: leido y resuelto %.2f s, primer cuadro a %.2f s; "
                 "%.1f cuadros/s (%.1f ms por cuadro, CPU %.1f ms)\n",
                 noNudos, noBarras, modo.c_str(), resuelto, primero, cuadros / s, 1000 * s / cuadros,
                 1000 * cpu / cuadros);
    return 0;
}
