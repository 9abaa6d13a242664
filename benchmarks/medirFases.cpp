// Times each phase of one load-and-solve on a model and the peak memory:
//   medirFases MODELO.txt [CARPETA [completas|envolventes]]
// With CARPETA also the CSV tables: those of every combination (completas, by
// default) or the envelopes, as velmora3d --tablas writes them.
// The phases after the reading are the program's own analysis steps, run by
// the same sequence as the program (the second-order one when the model asks
// for it) and timed as each one ends.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "analisis/funcionSolve.h"
#include "analisis/segundoOrden.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "modelo/paginasGrandes.h"
#include "resultados/envolventes.h"
#include "resultados/residuo.h"
#include "resultados/tablasEnvolventes.h"
#include "resultados/tablasResultados.h"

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

// Time since the previous phase ended.
class Cronometro {
public:
    void fase(const std::string& nombre) {
        const Reloj::time_point ahora = Reloj::now();
        const double cpu = segundosCpu();
        fases.emplace_back(nombre, Medida{std::chrono::duration<double>(ahora - inicio).count(),
                                          cpu - cpuInicio});
        inicio = ahora;
        cpuInicio = cpu;
    }
    std::vector<std::pair<std::string, Medida>> fases;

private:
    Reloj::time_point inicio = Reloj::now();
    double cpuInicio = segundosCpu();
};

}  // namespace

int main(int argc, char** argv) {
    reiniciarConPaginasGrandes(argv);  // as the program itself runs
    if (argc < 2) {
        std::cerr << "Uso: medirFases MODELO.txt [CARPETA [completas|envolventes]]\n";
        return 2;
    }
    nombreArchivo = argv[1];
    Cronometro cronometro;

    // Progress lines and messages of the loader and the solver.
    std::FILE* salida = std::freopen("/dev/null", "w", stdout);
    ResultadoAnalisis analisis;
    analisis.modelo = funcionLeerArchivo();
    cronometro.fase("lectura");

    // The envelopes alone take the members' results one member at a time, as
    // velmora3d --tablas envolventes does.
    const bool soloEnvolventes = argc > 3 && std::string(argv[3]) == "envolventes";
    const EntregaResultados entrega =
        soloEnvolventes ? EntregaResultados::diferida : EntregaResultados::completa;
    const auto fase = [&](PasoAnalisis paso) { cronometro.fase(nombrePaso(paso)); };
    analisis.estatico = analisis.modelo.conSegundoOrden()
                            ? analisisSegundoOrden(analisis.modelo, fase)
                            : analisisLineal(analisis.modelo, fase, entrega);
    const ResumenAnalisis& resumen = analisis.estatico;

    if (argc > 2) {
        std::filesystem::create_directories(argv[2]);
        // Every table needs the envelopes: they set the scales of the residue.
        const EnvolventesModelo envolventes = calcularEnvolventes(analisis);
        const std::vector<EscalasResultados> escalas = escalasCombinaciones(envolventes.barras);
        if (soloEnvolventes)
            escribirEnvolventes(argv[2], analisis, envolventes, escalas);
        else
            escribirTablas(argv[2], analisis, estacionesPorBarra, escalas);
        cronometro.fase("escritura");
    }
    (void)salida;

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::cerr << "nudos " << noNudos << " barras " << noBarras << " gdlLibres "
              << resumen.gdlLibres << " noCeros " << resumen.noCeros << " estable "
              << resumen.valida << "\n";
    for (const auto& [fase, m] : cronometro.fases) {
        std::cerr << fase << ' ' << m.reloj << "\n" << fase << "Cpu " << m.cpu << "\n";
    }
    std::cerr << "memoriaPicoMB " << uso.ru_maxrss / 1024.0 << "\n";
    return 0;
}
