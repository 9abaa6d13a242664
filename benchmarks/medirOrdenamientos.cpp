// Compares fill-reducing orderings of a model's reduced stiffness for the
// supernodal Cholesky factorisation:
//   medirOrdenamientos MODELO.txt [ORDENAMIENTO...]
// ORDENAMIENTO among defecto (CHOLMOD's own choice, the program's), amd, metis,
// nesdis and metisNudos (METIS on the graph of the nodes, one vertex per node
// instead of one per degree of freedom, each node's free DOFs kept together);
// all of them by default. For each: the ordering and symbolic analysis time,
// the factorisation time, nnz(L), the flop count, the GFLOP/s reached and
// CHOLMOD's peak memory. The matrix is the one the program factorises,
// assembled by the program's own steps.
#include <cholmod.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "analisis/pasosAnalisis.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"

namespace {

using Reloj = std::chrono::steady_clock;

double segundosDesde(Reloj::time_point t) {
    return std::chrono::duration<double>(Reloj::now() - t).count();
}

// S (lower triangle, compressed) as CHOLMOD reads it, without a copy.
cholmod_sparse vistaCholmod(Eigen::SparseMatrix<double>& S) {
    S.makeCompressed();
    cholmod_sparse A{};
    A.nrow = A.ncol = static_cast<size_t>(S.rows());
    A.nzmax = static_cast<size_t>(S.nonZeros());
    A.p = S.outerIndexPtr();
    A.i = S.innerIndexPtr();
    A.x = S.valuePtr();
    A.stype = -1;
    A.itype = CHOLMOD_INT;
    A.xtype = CHOLMOD_REAL;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = 1;
    A.packed = 1;
    return A;
}

// The node graph of S: node a joined to node b when some free DOF of one
// couples with some free DOF of the other. Lower triangle, pattern only.
Eigen::SparseMatrix<double> grafoDeNudos(const Eigen::SparseMatrix<double>& S,
                                         const std::vector<int>& nudoDeFila, int nudos) {
    std::vector<Eigen::Triplet<double>> t;
    t.reserve(static_cast<size_t>(S.nonZeros()));
    for (int c = 0; c < S.outerSize(); ++c)
        for (Eigen::SparseMatrix<double>::InnerIterator it(S, c); it; ++it) {
            const int a = nudoDeFila[static_cast<size_t>(it.row())];
            const int b = nudoDeFila[static_cast<size_t>(c)];
            t.emplace_back(std::max(a, b), std::min(a, b), 1.0);
        }
    Eigen::SparseMatrix<double> G(nudos, nudos);
    G.setFromTriplets(t.begin(), t.end(), [](double, double) { return 1.0; });
    return G;
}

// METIS on the node graph, expanded to the rows of S: each node's free DOFs
// in a row, in the order the nodes come.
std::vector<int> permutacionPorNudos(const Eigen::SparseMatrix<double>& S,
                                     const std::vector<int>& libres, cholmod_common& c) {
    std::vector<int> nudoDeFila(libres.size());
    int nudos = 0;
    for (size_t k = 0; k < libres.size(); ++k) {
        nudoDeFila[k] = libres[k] / 6;
        nudos = std::max(nudos, nudoDeFila[k] + 1);
    }
    Eigen::SparseMatrix<double> G = grafoDeNudos(S, nudoDeFila, nudos);
    cholmod_sparse g = vistaCholmod(G);
    std::vector<int> ordenNudos(static_cast<size_t>(nudos));
    cholmod_metis(&g, nullptr, 0, 1, ordenNudos.data(), &c);
    std::vector<std::vector<int>> filasDe(static_cast<size_t>(nudos));
    for (size_t k = 0; k < libres.size(); ++k)
        filasDe[static_cast<size_t>(nudoDeFila[k])].push_back(static_cast<int>(k));
    std::vector<int> perm;
    perm.reserve(libres.size());
    for (int nudoOrdenado : ordenNudos)
        for (int fila : filasDe[static_cast<size_t>(nudoOrdenado)]) perm.push_back(fila);
    return perm;
}

struct Ordenamiento {
    const char* nombre;
    int metodo;  // CHOLMOD ordering, or -1 for its own choice among several
};

const Ordenamiento ordenamientos[] = {
    {"defecto", -1},
    {"amd", CHOLMOD_AMD},
    {"metis", CHOLMOD_METIS},
    {"nesdis", CHOLMOD_NESDIS},
    {"metisNudos", CHOLMOD_GIVEN},
};

const char* nombreMetodo(int metodo) {
    switch (metodo) {
        case CHOLMOD_NATURAL: return "natural";
        case CHOLMOD_GIVEN: return "dado";
        case CHOLMOD_AMD: return "AMD";
        case CHOLMOD_METIS: return "METIS";
        case CHOLMOD_NESDIS: return "NESDIS";
        case CHOLMOD_COLAMD: return "COLAMD";
        default: return "?";
    }
}

void medir(const Ordenamiento& o, Eigen::SparseMatrix<double>& S, const std::vector<int>& libres) {
    cholmod_common c;
    cholmod_start(&c);
    c.print = 0;
    c.supernodal = CHOLMOD_SUPERNODAL;
    if (o.metodo >= 0) {
        c.nmethods = 1;
        c.method[0].ordering = o.metodo;
    }
    cholmod_sparse A = vistaCholmod(S);
    const Reloj::time_point inicio = Reloj::now();
    std::vector<int> perm;
    if (o.metodo == CHOLMOD_GIVEN) perm = permutacionPorNudos(S, libres, c);
    cholmod_factor* L = cholmod_analyze_p(&A, perm.empty() ? nullptr : perm.data(), nullptr, 0, &c);
    const double analisis = segundosDesde(inicio);
    const double lnz = c.lnz, fl = c.fl;
    const int elegido = c.method[c.selected].ordering;
    const Reloj::time_point factor = Reloj::now();
    cholmod_factorize(&A, L, &c);
    const double factorizacion = segundosDesde(factor);
    std::printf("%-11s %-7s análisis %7.2f s  factorización %7.2f s  nnz(L) %12.0f  flops %10.3e"
                "  %6.2f GFLOP/s  memoria %7.0f MB%s\n",
                o.nombre, nombreMetodo(elegido), analisis, factorizacion, lnz, fl,
                fl / factorizacion / 1e9, static_cast<double>(c.memory_usage) / 1048576.0,
                c.status == CHOLMOD_OK ? "" : "  (no definida positiva)");
    std::fflush(stdout);
    cholmod_free_factor(&L, &c);
    cholmod_finish(&c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr
            << "Uso: medirOrdenamientos MODELO.txt [defecto|amd|metis|nesdis|metisNudos...]\n";
        return 2;
    }
    nombreArchivo = argv[1];
    // The loader's and the assembly's progress lines go nowhere.
    std::fflush(stdout);
    const int salida = dup(1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
    const ModeloLeido modelo = funcionLeerArchivo();
    SistemaEstructura s;
    s.n = 6 * noNudos;
    s.nc = noCombos;
    ensamblarYParticionar(s, modelo.combinaciones, modelo.enlaces);
    std::fflush(stdout);
    dup2(salida, 1);
    std::printf(
        "%s: %d nudos, %zd grados de libertad libres, %zd términos en el triángulo inferior\n",
        argv[1], noNudos, static_cast<std::ptrdiff_t>(s.S.rows()),
        static_cast<std::ptrdiff_t>(s.S.nonZeros()));
    for (const Ordenamiento& o : ordenamientos) {
        bool pedido = argc == 2;
        for (int k = 2; k < argc; ++k) pedido = pedido || o.nombre == std::string(argv[k]);
        if (pedido) medir(o, s.S, s.libres);
    }
    return 0;
}
