// Frame rate of the viewer on a large model: a building of about 2,000
// members with the My diagram and its values on, drawn frame after frame by
// the real display callback in a 1000 x 800 window (run it under Xvfb).
//
// usage: visor_fps [frames]   (default 200); built and run by visor_fps.sh.
// VISOR_FPS_FLAGS="14=0,16=0" sets further display switches (entry=value),
// to see what each part of the frame costs.
#include <GL/freeglut.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "analisis/funcionSolve.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/camara.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/proyeccion.h"

namespace {

// nx x ny columns per storey, 'pisos' storeys of 3 m, bays of 5 m; beams
// along X and Y under a gravity load, wind at the top corner.
std::string edificio(int nx, int ny, int pisos) {
    std::ostringstream t;
    auto numero = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
    t << "nudos:\n";
    for (int k = 0; k <= pisos; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                t << numero(i, j, k) << ' ' << 5 * i << ' ' << 5 * j << ' ' << 3 * k << '\n';
    std::ostringstream columnas, vigas;
    int m = 0;
    t << "barras:\n";
    for (int k = 1; k <= pisos; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                t << ++m << ' ' << numero(i, j, k - 1) << ' ' << numero(i, j, k) << '\n';
                columnas << m << ' ';
                if (i + 1 < nx) {
                    t << ++m << ' ' << numero(i, j, k) << ' ' << numero(i + 1, j, k) << '\n';
                    vigas << m << ' ';
                }
                if (j + 1 < ny) {
                    t << ++m << ' ' << numero(i, j, k) << ' ' << numero(i, j + 1, k) << '\n';
                    vigas << m << ' ';
                }
            }
    t << "apoyo: 1 1 1 1 1 1 ";
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) t << numero(i, j, 0) << ' ';
    t << "\nseccionRectangular: C50x50 0.5 0.5 2.1e7 0.2 24 " << columnas.str();
    t << "\nseccionRectangular: V30x60 0.3 0.6 2.1e7 0.2 24 " << vigas.str();
    t << "\ndistribuidaLocalY: D -20 -20 " << vigas.str();
    t << "\npuntual: W 50 0 0 0 0 0 " << numero(nx - 1, ny - 1, pisos);
    t << "\ncombo: ELU 1.2 D 1.6 W\n";
    t << "precision: 2 escalaTexto: 0.3 escalaDeflexion: 100 escalaMy: 0.01 escalaMz: 0.01\n";
    t << "escalaVy: 0.02 escalaVz: 0.02 escalaN: 0.001 escalaT: 0.01 escalaApoyo: 0\n";
    t << "escalaCarga: 0.05\n";
    return t.str();
}

double segundosDesde(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int cuadros = argc > 1 ? std::atoi(argv[1]) : 200;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(100, 100);
    glutInitWindowSize(1000, 800);
    glutCreateWindow("visor_fps");

    nombreArchivo = "visor_fps_modelo.txt";
    std::ofstream(nombreArchivo) << edificio(8, 8, 11);
    std::fflush(stdout);
    const auto t0 = std::chrono::steady_clock::now();
    std::freopen("/dev/null", "w", stdout);  // the loader's progress lines
    funcionLeerArchivo();
    funcionSolve();
    std::freopen("/dev/tty", "w", stdout);
    std::remove(nombreArchivo.c_str());
    std::fprintf(stderr, "modelo: %d nudos, %d barras, leido y resuelto en %.1f s\n", noNudos,
                 noBarras, segundosDesde(t0));

    iniciarInterruptores();
    ajustarListasVisibles();
    mostrarTodo();
    funcionFronteraGraf();
    changeSize(1000, 800);
    flags[verMomentoY] = 1;
    flags[verValores] = 1;
    flags[primerCombo] = 1;

    if (const char* v = std::getenv("VISOR_FPS_FLAGS")) {  // e.g. "14=0,6=0"
        std::istringstream in(v);
        int k, x;
        char c;
        while (in >> k >> c >> x) { flags[k] = x; in >> c; }
    }
    for (int k = 0; k < 5; ++k) draw();  // warm-up
    glFinish();
    // Wall time depends on what else the machine runs; the CPU time of this
    // process (llvmpipe renders in it) tells the cost of a frame.
    const auto t1 = std::chrono::steady_clock::now();
    const std::clock_t c1 = std::clock();
    for (int k = 0; k < cuadros; ++k) draw();
    glFinish();
    const double s = segundosDesde(t1);
    const double cpu = double(std::clock() - c1) / CLOCKS_PER_SEC;
    std::fprintf(stderr, "%d cuadros en %.2f s: %.1f cuadros/s; CPU %.1f ms por cuadro (%.1f cuadros/s de CPU)\n",
                 cuadros, s, cuadros / s, 1000 * cpu / cuadros, cuadros / cpu);
    return 0;
}
