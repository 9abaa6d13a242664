// End releases of the frame member, by static condensation. A released DOF
// (r) transmits no force, so the member hands the structure only its
// connected DOFs (c):
//   k*_cc = k_cc - k_cr k_rr^-1 k_rc,      k* = 0 in the released rows and columns,
//   feq*_c = feq_c - k_cr k_rr^-1 feq_r,   feq*_r = 0,
// and once the connected displacements are known the released ones follow
// from f_r = k_rr d_r + k_rc d_c - feq_r = 0:
//   d_r = k_rr^-1 (feq_r - k_rc d_c).
// With d_r in the member's local displacements, its end forces vanish at the
// released DOFs and the elastic curves, diagrams and deflected shape follow
// the release (zero moment and a kink at a hinge) with no further change.
#include <algorithm>
#include <cmath>

#include "elementos/objBarra3d.h"

namespace {

// The condensation is done on k scaled by its diagonal (k_ij / sqrt(k_ii k_jj)).
// Scaled, a member's stiffness does not depend on its length, section or
// material, only on the pattern of its releases: entries are either exactly 0
// or at least about 1e-2, and an eigenvalue of the released block either 0 (a
// mechanism) or at least about 1e-2. Rounding leaves about 1e-16 where the
// exact value is 0, far below these thresholds.
constexpr double residuoRelativo = 1e-9;
constexpr double autovalorNulo = 1e-9;
constexpr double componenteNula = 1e-6;

struct Condensacion {
    std::vector<int> liberados;   // released DOFs that have stiffness
    std::vector<int> conectados;  // every other DOF
    Eigen::MatrixXd inversaRR;    // k_rr^-1 (the pseudo-inverse when k_rr is singular)
    std::vector<int> mecanismo;   // released DOFs that move with no force
};

// k_rr^-1 through the eigenvectors of k_rr scaled by its diagonal. An
// eigenvalue that is zero is a mechanism: it is left out of the inverse (a
// pseudo-inverse, finite whatever the releases), and the released DOFs that
// its eigenvector moves are the mechanism's.
void invertirLiberados(const Eigen::MatrixXd& k, Condensacion& c) {
    const Eigen::Index m = static_cast<Eigen::Index>(c.liberados.size());
    Eigen::VectorXd escala(m);
    for (Eigen::Index a = 0; a < m; ++a)
        escala(a) = 1 / std::sqrt(k(c.liberados[a], c.liberados[a]));
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> autovalores(
        escala.asDiagonal() * k(c.liberados, c.liberados) * escala.asDiagonal());
    const Eigen::MatrixXd& V = autovalores.eigenvectors();
    Eigen::VectorXd inversos = Eigen::VectorXd::Zero(m);
    std::vector<bool> enMecanismo(static_cast<size_t>(m), false);
    for (Eigen::Index a = 0; a < m; ++a) {
        if (autovalores.eigenvalues()(a) > autovalorNulo) {
            inversos(a) = 1 / autovalores.eigenvalues()(a);
            continue;
        }
        for (Eigen::Index b = 0; b < m; ++b)
            if (std::abs(V(b, a)) > componenteNula) enMecanismo[static_cast<size_t>(b)] = true;
    }
    for (Eigen::Index b = 0; b < m; ++b)
        if (enMecanismo[static_cast<size_t>(b)]) c.mecanismo.push_back(c.liberados[b]);
    c.inversaRR =
        escala.asDiagonal() * V * inversos.asDiagonal() * V.transpose() * escala.asDiagonal();
}

// A released DOF without stiffness (a zero diagonal, so a zero row) has
// nothing to condense and stays with the connected ones.
Condensacion condensar(const Eigen::MatrixXd& k, const std::array<bool, 12>& liberado) {
    Condensacion c;
    for (int i = 0; i < 12; ++i)
        (liberado[i] && k(i, i) > 0 ? c.liberados : c.conectados).push_back(i);
    if (!c.liberados.empty()) invertirLiberados(k, c);
    return c;
}

}  // namespace

void objBarra3d::setLiberaciones(const std::array<bool, 12>& liberados) {
    for (int i = 0; i < 12; ++i) liberado[i] = liberado[i] || liberados[i];
}

std::array<bool, 12> objBarra3d::getLiberaciones() const { return liberado; }

bool objBarra3d::tieneLiberaciones() const {
    return std::any_of(liberado.begin(), liberado.end(), [](bool l) { return l; });
}

std::vector<int> objBarra3d::getMecanismoLiberaciones() const {
    if (!tieneLiberaciones()) return {};
    return condensar(matrizKSinLiberar(), liberado).mecanismo;
}

// Start: thx 3, thy 4, thz 5; end: 9, 10, 11. A torsion released at one end
// leaves the member no torsional stiffness at the other.
bool objBarra3d::getGirosLiberados(int extremo) const {
    const int giro = extremo == 0 ? 3 : 9;
    const int torsionOpuesta = extremo == 0 ? 9 : 3;
    return liberado[giro + 1] && liberado[giro + 2] && (liberado[giro] || liberado[torsionOpuesta]);
}

Eigen::MatrixXd objBarra3d::rigidezCondensada(const Eigen::MatrixXd& k) const {
    if (!tieneLiberaciones()) return k;
    const Condensacion c = condensar(k, liberado);
    if (c.liberados.empty()) return k;
    const Eigen::MatrixXd kCC = k(c.conectados, c.conectados) - k(c.conectados, c.liberados) *
                                                                    c.inversaRR *
                                                                    k(c.liberados, c.conectados);
    Eigen::MatrixXd condensada = Eigen::MatrixXd::Zero(12, 12);
    for (size_t a = 0; a < c.conectados.size(); ++a) {
        for (size_t b = 0; b < c.conectados.size(); ++b) {
            const int i = c.conectados[a], j = c.conectados[b];
            const double v = kCC(static_cast<Eigen::Index>(a), static_cast<Eigen::Index>(b));
            // Terms that cancel exactly (a torsion released at the other end)
            // must leave an exact zero: a rounding residue would be a spring
            // of nothing holding a DOF that nothing else stiffens.
            if (std::abs(v) > residuoRelativo * std::sqrt(k(i, i) * k(j, j))) condensada(i, j) = v;
        }
    }
    return condensada;
}

void objBarra3d::condensarCargasEquivalentes() {
    liberadosPorCarga.resize(0, 0);
    // A table without columns has no storage for the row selections to point into.
    if (!tieneLiberaciones() || cargasEquivLocales.cols() == 0) return;
    const Eigen::MatrixXd k = matrizKSinLiberar();
    const Condensacion c = condensar(k, liberado);
    if (c.liberados.empty()) return;
    liberadosPorCarga = c.inversaRR * cargasEquivLocales(c.liberados, Eigen::all);
    cargasEquivLocales(c.conectados, Eigen::all) -=
        k(c.conectados, c.liberados) * liberadosPorCarga;
    cargasEquivLocales(c.liberados, Eigen::all).setZero();
}

void objBarra3d::recuperarGdlLiberados() {
    if (!tieneLiberaciones() || desplazLocales.cols() == 0) return;
    const Eigen::MatrixXd k = matrizKSinLiberar();
    const Condensacion c = condensar(k, liberado);
    if (c.liberados.empty()) return;
    Eigen::MatrixXd dR =
        -c.inversaRR * k(c.liberados, c.conectados) * desplazLocales(c.conectados, Eigen::all);
    // Loads the solver never asked for, or fewer combinations than the table:
    // those columns carry no load.
    const Eigen::Index comunes = std::min(dR.cols(), liberadosPorCarga.cols());
    if (liberadosPorCarga.rows() == dR.rows() && comunes > 0)
        dR.leftCols(comunes) += liberadosPorCarga.leftCols(comunes);
    desplazLocales(c.liberados, Eigen::all) = dR;
}
