// Times the static solve, the modal analysis and the seismic cases of one
// model, as the program runs them, and the peak memory:
//   medirModos MODELO.txt
// The model must ask for modes ("modos:"); its "sismo:" cases, if any, are
// timed as "sismo". Prints on standard error, one "name value" per line, and
// the frequencies found.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <iostream>

#include "analisis/analisisModal.h"
#include "analisis/analisisSismico.h"
#include "analisis/funcionSolve.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "modelo/paginasGrandes.h"

namespace {

using Reloj = std::chrono::steady_clock;

double segundosDesde(Reloj::time_point& inicio) {
    const Reloj::time_point ahora = Reloj::now();
    const double s = std::chrono::duration<double>(ahora - inicio).count();
    inicio = ahora;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    reiniciarConPaginasGrandes(argv);  // as the program itself runs
    if (argc < 2) {
        std::cerr << "Uso: medirModos MODELO.txt\n";
        return 2;
    }
    nombreArchivo = argv[1];
    std::FILE* salida = std::freopen("/dev/null", "w", stdout);  // progress lines
    (void)salida;
    Reloj::time_point t = Reloj::now();
    const ModeloLeido modelo = funcionLeerArchivo();
    const double lectura = segundosDesde(t);
    funcionSolve(modelo);
    const double estatica = segundosDesde(t);
    const ResultadosModales modos = funcionModal(modelo.modales);
    const double modal = segundosDesde(t);
    const ResultadosSismicos sismo = calcularSismo(modelo.sismo, modos);
    const double sismico = segundosDesde(t);

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::cerr << "nudos " << noNudos << "\nbarras " << noBarras << "\nlectura " << lectura
              << "\nestatica " << estatica << "\nmodal " << modal << "\nsismo " << sismico
              << "\ncasosSismicos " << sismo.casos.size() << "\nmodos "
              << modos.noModos() << "\nmemoriaPicoMB " << uso.ru_maxrss / 1024.0
              << "\nfrecuencias";
    for (int k = 0; k < modos.noModos(); ++k)
        std::cerr << ' ' << modos.frecuencias(k);
    std::cerr << "\n";
    return modos.calculados ? 0 : 1;
}
