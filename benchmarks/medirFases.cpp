// Times each phase of one load-and-solve on a model and the peak memory:
//   medirFases MODELO.txt [CARPETA [completas|envolventes]]
// With CARPETA also the CSV tables: those of every combination (completas, by
// default) or the envelopes, as velmora3d --tablas writes them.
// The phases are the solver's own steps, called one by one.
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "analisis/diagnostico.h"
#include "analisis/ensamblaje.h"
#include "analisis/entrega.h"
#include "analisis/factorizacionCholmod.h"
#include "analisis/particion.h"
#include "analisis/reacciones.h"
#include "analisis/tablasEstructura.h"
#include "resultados/envolventes.h"
#include "resultados/tablasEnvolventes.h"
#include "resultados/tablasResultados.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "modelo/paginasGrandes.h"

namespace {

using Reloj = std::chrono::steady_clock;

// Processor time of every thread of the process: on a machine shared with
// other work it tells the program's own cost apart from the waiting.
double segundosCpu() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec);
}

struct Medida {
    double reloj;
    double cpu;
};

Medida medirDesde(Reloj::time_point& inicio, double& cpuInicio) {
    const Reloj::time_point ahora = Reloj::now();
    const double cpu = segundosCpu();
    const Medida m{std::chrono::duration<double>(ahora - inicio).count(), cpu - cpuInicio};
    inicio = ahora;
    cpuInicio = cpu;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    // As the program itself runs.
    reiniciarConPaginasGrandes(argv);
    conservarMemoriaLiberada();
    if (argc < 2) {
        std::cerr << "Uso: medirFases MODELO.txt [CARPETA [completas|envolventes]]\n";
        return 2;
    }
    nombreArchivo = argv[1];
    Reloj::time_point t = Reloj::now();
    double cpu = segundosCpu();
    std::vector<std::pair<std::string, Medida>> fases;

    std::FILE* salida = std::freopen("/dev/null", "w", stdout);  // loader progress lines
    funcionLeerArchivo();
    fases.emplace_back("lectura", medirDesde(t, cpu));

    const int n = 6 * noNudos, nc = noCombos;
    const BarrasDefectuosas defectuosas = ensamblarEstructura(n, nc);
    const std::vector<int> libres = gdlLibres(restriccionesEstructura);
    const Eigen::SparseMatrix<double> S = rigidezReducida(kEstructura, libres);
    const Eigen::MatrixXd B = cargasReducidas(pEstructura, fEstructura, libres);
    fases.emplace_back("ensamblaje", medirDesde(t, cpu));

    FactorizacionCholmod f;
    const bool sinCausas = causasDeSingularidad(S, libres, defectuosas).empty();
    f.factor(S);
    const bool estable = sinCausas && f.info() == Eigen::Success &&
                         pivotesDebiles(f, S, libres).empty();
    fases.emplace_back("factorizacion", medirDesde(t, cpu));

    const Eigen::MatrixXd X = f.solve(B);
    fases.emplace_back("solucion", medirDesde(t, cpu));

    u = expandir(X, libres, n);
    entregarDesplazamientos(u);
    reacciones = calcularReacciones(kEstructura, u, pEstructura, fEstructura);
    entregarReacciones(reacciones);
    fases.emplace_back("entrega", medirDesde(t, cpu));

    if (argc > 2) {
        std::filesystem::create_directories(argv[2]);
        if (argc > 3 && std::string(argv[3]) == "envolventes")
            escribirEnvolventes(argv[2], calcularEnvolventes());
        else
            escribirTablas(argv[2], estacionesPorBarra);
        fases.emplace_back("escritura", medirDesde(t, cpu));
    }
    (void)salida;

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::cerr << "nudos " << noNudos << " barras " << noBarras << " gdlLibres " << libres.size()
              << " noCeros " << S.nonZeros() << " estable " << (estable && X.allFinite()) << "\n";
    for (const auto& [fase, m] : fases) {
        std::cerr << fase << ' ' << m.reloj << "\n" << fase << "Cpu " << m.cpu << "\n";
    }
    std::cerr << "memoriaPicoMB " << uso.ru_maxrss / 1024.0 << "\n";
    return 0;
}
