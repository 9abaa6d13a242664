#include "analisis/autovaloresGeneralizados.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <Eigen/Eigenvalues>
#include <Spectra/MatOp/SparseSymMatProd.h>
#include <Spectra/SymGEigsShiftSolver.h>
#include <Spectra/SymEigsSolver.h>

namespace {

using Dispersa = Eigen::SparseMatrix<double>;

// Shift against the stiffest DOF relative to its mass, max K_ii / M_ii, which
// is of the order of the highest eigenvalue. So small a fraction of it lies
// below the lowest flexible eigenvalue of any sound frame, where shift-invert
// converges best, and still keeps the pivots of rigid-body motions far above
// rounding. Each retry after a failed factorisation moves it 1000 times further.
constexpr double fraccionDesplazamiento = 1e-9;
constexpr double factorReintento = 1e3;
constexpr int intentosFactorizacion = 3;

double desplazamientoInicial(const Dispersa& K, const Dispersa& M) {
    const Eigen::VectorXd k = K.diagonal(), m = M.diagonal();
    double mayor = 0;
    for (Eigen::Index i = 0; i < k.size(); ++i)
        if (m(i) > 0 && k(i) > 0) mayor = std::max(mayor, k(i) / m(i));
    return mayor > 0 ? -fraccionDesplazamiento * mayor : -1.0;
}

// A DOF with neither stiffness nor mass makes K - sigma M singular whatever sigma.
int filaSinRigidezNiMasa(const Dispersa& K, const Dispersa& M) {
    const Eigen::VectorXd k = K.diagonal(), m = M.diagonal();
    for (Eigen::Index i = 0; i < k.size(); ++i)
        if (k(i) == 0 && m(i) == 0) return static_cast<int>(i);
    return -1;
}

// Relative pivot below which a DOF counts as held by nothing: rounding leaves
// a direction without stiffness and mass near 1e-15, while the shift keeps the
// pivots of rigid-body motions above fraccionDesplazamiento.
constexpr double pivoteMinimoRelativo = 1e-12;

// Row of the first pivot that rounding alone kept positive, or -1.
int filaDePivoteDebil(const Factorizacion& f, const Dispersa& A) {
    const Eigen::VectorXd pivotes = f.pivotes();
    const Eigen::VectorXd diagonal = A.diagonal();
    for (Eigen::Index i = 0; i < pivotes.size(); ++i)
        if (!(pivotes(i) > pivoteMinimoRelativo * diagonal(i))) return static_cast<int>(i);
    return -1;
}

// K - sigma M factored, moving sigma down after each failure; null (with the
// row where the last attempt broke down) when every attempt failed.
std::unique_ptr<Factorizacion> factorizarDesplazada(const Dispersa& K, const Dispersa& M,
                                                    double& sigma, int& filaFallida) {
    for (int intento = 0; intento < intentosFactorizacion; ++intento) {
        std::unique_ptr<Factorizacion> f = crearFactorizacion();
        const Dispersa A = K - sigma * M;
        f->factor(A);
        filaFallida = f->info() == Eigen::Success ? filaDePivoteDebil(*f, A) : f->filaFallida();
        if (f->info() == Eigen::Success && filaFallida < 0) return f;
        if (intento + 1 < intentosFactorizacion) sigma *= factorReintento;
    }
    return nullptr;
}

// y = (K - sigma M)^-1 x with the factorisation made beforehand, where a failure
// can still be reported. Spectra's shift-invert mode asks for this shape.
class InversaDesplazada {
public:
    using Scalar = double;
    InversaDesplazada(const Factorizacion& f, Eigen::Index n) : factorizacion(f), n(n) {}
    Eigen::Index rows() const { return n; }
    Eigen::Index cols() const { return n; }
    // The solver sets the shift it was built with: the one already factored.
    void set_shift(double) {}
    void perform_op(const double* x, double* y) const {
        const Eigen::MatrixXd b = Eigen::Map<const Eigen::VectorXd>(x, n);
        Eigen::Map<Eigen::VectorXd>(y, n) = factorizacion.solve(b);
    }

private:
    const Factorizacion& factorizacion;
    Eigen::Index n;
};

// The whole symmetric matrix of a lower triangle.
Dispersa completa(const Dispersa& inferior) { return inferior.selfadjointView<Eigen::Lower>(); }
Eigen::MatrixXd densaCompleta(const Dispersa& inferior) {
    return Eigen::MatrixXd(completa(inferior));
}

// M phi = nu (K - sigma M) phi with nu = 1 / (lambda - sigma): the right-hand
// matrix is the positive definite one, so a singular M is allowed, and its
// massless directions come out with nu = 0. phi^T (K - sigma M) phi = 1, so
// phi^T M phi = nu.
void resolverDenso(const Dispersa& K, const Dispersa& M, int cantidad, ParesPropios& r) {
    const Eigen::MatrixXd Md = densaCompleta(M);
    const Eigen::MatrixXd A = densaCompleta(K) - r.desplazamiento * Md;
    Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solver(
        Md, A, Eigen::ComputeEigenvectors | Eigen::Ax_lBx);
    if (solver.info() != Eigen::Success) {
        r.estado = ParesPropios::Estado::noDefinida;
        return;
    }
    const Eigen::VectorXd& nu = solver.eigenvalues();  // ascending
    const Eigen::Index n = nu.size();
    // What rounding leaves of a massless direction's nu = 0.
    const double ruido = 1e-13 * nu(n - 1);
    Eigen::Index tomados = 0;
    while (tomados < cantidad && tomados < n && nu(n - 1 - tomados) > ruido) ++tomados;
    r.valores.resize(tomados);
    r.vectores.resize(n, tomados);
    for (Eigen::Index k = 0; k < tomados; ++k) {
        const Eigen::Index c = n - 1 - k;
        r.valores(k) = r.desplazamiento + 1 / nu(c);
        r.vectores.col(k) = solver.eigenvectors().col(c) / std::sqrt(nu(c));
    }
}

// Spectra keeps nev < ncv <= the dimension of the space the operator spans,
// which is M's rank: twice the modes plus room, never more DOFs than have mass.
void resolverLanczos(const Dispersa& M, const Factorizacion& f, int cantidad, ParesPropios& r) {
    const int conMasa = gdlConMasa(M);
    const int nev = std::min({cantidad, conMasa - 1, maxModosLanczos});
    if (nev < 1) return;
    const int ncv = std::min(conMasa, std::max(2 * nev + 1, nev + 20));
    InversaDesplazada op(f, M.rows());
    Spectra::SparseSymMatProd<double, Eigen::Lower> productoM(M);
    using Solver = Spectra::SymGEigsShiftSolver<InversaDesplazada,
                                                Spectra::SparseSymMatProd<double, Eigen::Lower>,
                                                Spectra::GEigsMode::ShiftInvert>;
    try {
        Solver solver(op, productoM, nev, ncv, r.desplazamiento);
        solver.init();
        solver.compute(Spectra::SortRule::LargestMagn, 1000, 1e-10,
                       Spectra::SortRule::SmallestAlge);
        if (solver.info() != Spectra::CompInfo::Successful) {
            r.estado = ParesPropios::Estado::sinConvergencia;
            return;
        }
        r.valores = solver.eigenvalues();
        r.vectores = solver.eigenvectors();
    } catch (const std::exception&) {
        // Spectra reports a breakdown by throwing; the program reports, it does not throw.
        r.estado = ParesPropios::Estado::sinConvergencia;
    }
}

// y = L^-1 P x (inferior) or P^T L^-T x (superior) with K = P^T L L^T P.
using MitadK = std::function<void(const double* x, double* y, bool superior)>;

// G phi = mu K phi in L's own coordinates, psi = L^T P phi: the standard
// symmetric problem C psi = mu psi, C = L^-1 P G P^T L^-T, so that Lanczos
// needs no K inner products (a product with K at each of them, several per
// step), only the two halves of a solve and a product with G (whole, both
// triangles, for a faster product).
class GeometricaEnCoordenadasDeL {
public:
    using Scalar = double;
    GeometricaEnCoordenadasDeL(const Dispersa& G, MitadK mitad) : G(G), mitad(std::move(mitad)) {}
    Eigen::Index rows() const { return G.rows(); }
    Eigen::Index cols() const { return G.cols(); }
    void perform_op(const double* x, double* y) const {
        Eigen::VectorXd t(G.rows());
        mitad(x, t.data(), true);
        const Eigen::VectorXd Gt = G * t;
        mitad(Gt.data(), y, false);
    }

private:
    const Dispersa& G;
    MitadK mitad;
};

// The half solves of several eigen solvers that run side by side, one per
// thread, with one factorisation: each hands its vector in and waits until
// every solver still running has handed in its own (all of them at the same
// half, as every step takes the two in the same order); the last one solves
// them all as one block of right-hand sides. A supernodal solve reads the
// whole factor whatever the number of right-hand sides, and on a large model
// that reading is most of its cost.
class SolucionEnLote {
public:
    SolucionEnLote(const Factorizacion& f, Eigen::Index n, int participantes)
        : factorizacion(f), entradas(n, participantes), salidas(n, participantes),
          entregado(static_cast<std::size_t>(participantes), false), activos(participantes) {}

    void resolver(int i, const double* x, double* y, bool superior) {
        std::unique_lock<std::mutex> bloqueo(m);
        entradas.col(i) = Eigen::Map<const Eigen::VectorXd>(x, entradas.rows());
        entregado[static_cast<std::size_t>(i)] = true;
        superiorRonda = superior;
        ++esperando;
        const long ronda = rondas;
        if (esperando == activos)
            resolverRonda();
        else
            listo.wait(bloqueo, [&] { return rondas != ronda; });
        Eigen::Map<Eigen::VectorXd>(y, salidas.rows()) = salidas.col(i);
    }
    // A solver that has ended is no longer waited for.
    void terminar() {
        std::lock_guard<std::mutex> bloqueo(m);
        --activos;
        if (esperando > 0 && esperando == activos) resolverRonda();
    }

private:
    void resolverRonda() {
        std::vector<Eigen::Index> columnas;
        for (std::size_t i = 0; i < entregado.size(); ++i)
            if (entregado[i]) columnas.push_back(static_cast<Eigen::Index>(i));
        const Eigen::MatrixXd B = entradas(Eigen::all, columnas);
        const Eigen::MatrixXd X =
            superiorRonda ? factorizacion.solveSuperior(B) : factorizacion.solveInferior(B);
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            salidas.col(columnas[k]) = X.col(static_cast<Eigen::Index>(k));
            entregado[static_cast<std::size_t>(columnas[k])] = false;
        }
        esperando = 0;
        ++rondas;
        listo.notify_all();
    }

    const Factorizacion& factorizacion;
    Eigen::MatrixXd entradas, salidas;
    std::vector<bool> entregado;
    bool superiorRonda = false;
    int activos, esperando = 0;
    long rondas = 0;
    std::mutex m;
    std::condition_variable listo;
};

// Relative size below which an eigenvalue mu is rounding: K^-1 G applied to a
// direction G does not load leaves about 1e-16 of the largest.
constexpr double muNuloRelativo = 1e-10;

// The leading entries of mu (descending) above rounding and above 0, with
// their vectors.
void tomarPositivos(const Eigen::VectorXd& mu, const Eigen::MatrixXd& vectores, int cantidad,
                    ParesPropios& r) {
    const double ruido = muNuloRelativo * (mu.size() > 0 ? mu.cwiseAbs().maxCoeff() : 0.0);
    Eigen::Index tomados = 0;
    while (tomados < cantidad && tomados < mu.size() && mu(tomados) > ruido) ++tomados;
    r.valores = mu.head(tomados);
    r.vectores = vectores.leftCols(tomados);
}

void positivosDenso(const Dispersa& G, const Dispersa& K, int cantidad, ParesPropios& r) {
    Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solver(
        densaCompleta(G), densaCompleta(K), Eigen::ComputeEigenvectors | Eigen::Ax_lBx);
    if (solver.info() != Eigen::Success) {
        r.estado = ParesPropios::Estado::noDefinida;
        return;
    }
    // Ascending: reversed, the largest first.
    tomarPositivos(solver.eigenvalues().reverse(), solver.eigenvectors().rowwise().reverse(),
                   cantidad, r);
}

// psi of C psi = mu psi (unit vectors) for the largest mu; G whole.
void positivosLanczos(const Dispersa& G, const MitadK& mitad, int cantidad, ParesPropios& r) {
    const int n = static_cast<int>(G.rows());
    const int nev = std::min({cantidad, n - 1, maxModosLanczos});
    if (nev < 1) return;
    const int ncv = std::min(n, std::max(2 * nev + 1, nev + 20));
    GeometricaEnCoordenadasDeL op(G, mitad);
    try {
        Spectra::SymEigsSolver<GeometricaEnCoordenadasDeL> solver(op, nev, ncv);
        solver.init();
        solver.compute(Spectra::SortRule::LargestAlge, 1000, 1e-10, Spectra::SortRule::LargestAlge);
        if (solver.info() != Spectra::CompInfo::Successful) {
            r.estado = ParesPropios::Estado::sinConvergencia;
            return;
        }
        tomarPositivos(solver.eigenvalues(), solver.eigenvectors(), cantidad, r);
    } catch (const std::exception&) {
        r.estado = ParesPropios::Estado::sinConvergencia;
    }
}

}  // namespace

std::vector<ParesPropios> mayoresPositivos(const std::vector<Dispersa>& G, const Dispersa& K,
                                           const Factorizacion& f, int cantidad,
                                           MetodoAutovalores metodo) {
    std::vector<ParesPropios> r(G.size());
    const bool denso = metodo == MetodoAutovalores::denso ||
                       (metodo == MetodoAutovalores::segunTamano && K.rows() <= gdlMaximosDenso);
    if (denso) {
        for (std::size_t i = 0; i < G.size(); ++i) positivosDenso(G[i], K, cantidad, r[i]);
        return r;
    }
    std::vector<Dispersa> Genteras;
    for (const Dispersa& g : G) Genteras.push_back(completa(g));
    SolucionEnLote lote(f, K.rows(), static_cast<int>(G.size()));
    std::vector<std::thread> hilos;
    for (std::size_t i = 0; i < G.size(); ++i) {
        hilos.emplace_back([&, i] {
            const int propio = static_cast<int>(i);
            positivosLanczos(
                Genteras[i],
                [&](const double* x, double* y, bool superior) {
                    lote.resolver(propio, x, y, superior);
                },
                cantidad, r[i]);
            lote.terminar();
        });
    }
    for (std::thread& h : hilos) h.join();
    // Back from L's coordinates: phi = P^T L^-T psi, so phi^T K phi = psi^T psi = 1.
    for (ParesPropios& p : r)
        if (p.vectores.cols() > 0) p.vectores = f.solveSuperior(p.vectores);
    return r;
}

int gdlConMasa(const Dispersa& M) {
    return static_cast<int>((M.diagonal().array() > 0).count());
}

ParesPropios menoresParesPropios(const Dispersa& K, const Dispersa& M, int cantidad,
                                 MetodoAutovalores metodo) {
    ParesPropios r;
    r.fila = filaSinRigidezNiMasa(K, M);
    if (r.fila >= 0) {
        r.estado = ParesPropios::Estado::sinRigidezNiMasa;
        return r;
    }
    r.desplazamiento = desplazamientoInicial(K, M);
    const std::unique_ptr<Factorizacion> f = factorizarDesplazada(K, M, r.desplazamiento, r.fila);
    if (!f) {
        r.estado = ParesPropios::Estado::noDefinida;
        return r;
    }
    const int tomados = std::min(cantidad, gdlConMasa(M));
    const bool denso = metodo == MetodoAutovalores::denso ||
                       (metodo == MetodoAutovalores::segunTamano && K.rows() <= gdlMaximosDenso);
    if (denso) {
        resolverDenso(K, M, tomados, r);
    } else {
        resolverLanczos(M, *f, tomados, r);
    }
    return r;
}
