// Times each phase of one load-and-solve on a model and the peak memory:
//   medirFases MODELO.txt [CARPETA]   (with CARPETA also the CSV tables)
// The phases are the solver's own steps, called one by one.
#include <sys/resource.h>

#include <chrono>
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
#include "analisis/tablasResultados.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"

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
    if (argc < 2) {
        std::cerr << "Uso: medirFases MODELO.txt [CARPETA]\n";
        return 2;
    }
    nombreArchivo = argv[1];
    Reloj::time_point t = Reloj::now();
    std::vector<std::pair<std::string, double>> fases;

    std::FILE* salida = std::freopen("/dev/null", "w", stdout);  // loader progress lines
    funcionLeerArchivo();
    fases.emplace_back("lectura", segundosDesde(t));

    const int n = 6 * noNudos, nc = noCombos;
    BarrasDefectuosas defectuosas;
    kEstructura = ensamblarRigidez(n, defectuosas);
    pEstructura = ensamblarCargasNudos(n, nc);
    fEstructura = ensamblarCargasBarras(n, nc);
    restriccionesEstructura = copiarApoyos(n);
    const std::vector<int> libres = gdlLibres(restriccionesEstructura);
    const Eigen::SparseMatrix<double> S = rigidezReducida(kEstructura, libres);
    const Eigen::MatrixXd B = cargasReducidas(pEstructura, fEstructura, libres);
    fases.emplace_back("ensamblaje", segundosDesde(t));

    FactorizacionCholmod f;
    const bool sinCausas = causasDeSingularidad(S, libres, defectuosas).empty();
    f.factor(S);
    const bool estable = sinCausas && f.info() == Eigen::Success &&
                         pivotesDebiles(f, S, libres).empty();
    fases.emplace_back("factorizacion", segundosDesde(t));

    const Eigen::MatrixXd X = f.solve(B);
    fases.emplace_back("solucion", segundosDesde(t));

    u = expandir(X, libres, n);
    entregarDesplazamientos(u);
    reacciones = calcularReacciones(kEstructura, u, pEstructura, fEstructura);
    entregarReacciones(reacciones);
    fases.emplace_back("entrega", segundosDesde(t));

    if (argc > 2) {
        escribirTablas(argv[2]);
        fases.emplace_back("escritura", segundosDesde(t));
    }
    (void)salida;

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::cerr << "nudos " << noNudos << " barras " << noBarras << " gdlLibres " << libres.size()
              << " noCeros " << S.nonZeros() << " estable " << (estable && X.allFinite()) << "\n";
    for (const auto& [fase, s] : fases) {
        std::cerr << fase << ' ' << s << "\n";
    }
    std::cerr << "memoriaPicoMB " << uso.ru_maxrss / 1024.0 << "\n";
    return 0;
}
