#include "elementos/condensacion.h"

#include <algorithm>
#include <cmath>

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
Condensacion condensar(const Eigen::MatrixXd& k, const GdlLiberados& liberado) {
    Condensacion c;
    for (int i = 0; i < 12; ++i)
        (liberado[i] && k(i, i) > 0 ? c.liberados : c.conectados).push_back(i);
    if (!c.liberados.empty()) invertirLiberados(k, c);
    return c;
}

}  // namespace

bool hayLiberados(const GdlLiberados& liberado) {
    return std::any_of(liberado.begin(), liberado.end(), [](bool l) { return l; });
}

bool LiberacionesBarra::hay() const { return hayLiberados(liberado); }

// Start: thx 3, thy 4, thz 5; end: 9, 10, 11. A torsion released at one end
// leaves the member no torsional stiffness at the other.
bool girosLiberados(const GdlLiberados& liberado, int extremo) {
    const int giro = extremo == 0 ? 3 : 9;
    const int torsionOpuesta = extremo == 0 ? 9 : 3;
    return liberado[giro + 1] && liberado[giro + 2] && (liberado[giro] || liberado[torsionOpuesta]);
}

std::vector<int> mecanismoDeLiberaciones(const Eigen::MatrixXd& k, const GdlLiberados& liberado) {
    if (!hayLiberados(liberado)) return {};
    return condensar(k, liberado).mecanismo;
}

Eigen::MatrixXd rigidezCondensada(const Eigen::MatrixXd& k, const GdlLiberados& liberado) {
    if (!hayLiberados(liberado)) return k;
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

Eigen::MatrixXd condensadaConLaElastica(const Eigen::MatrixXd& g, const Eigen::MatrixXd& k,
                                        const GdlLiberados& liberado) {
    if (!hayLiberados(liberado)) return g;
    const Condensacion c = condensar(k, liberado);
    if (c.liberados.empty()) return g;
    Eigen::MatrixXd C = Eigen::MatrixXd::Zero(12, 12);
    for (const int i : c.conectados) C(i, i) = 1;
    C(c.liberados, c.conectados) = -c.inversaRR * k(c.liberados, c.conectados);
    return C.transpose() * g * C;
}

void condensarCargas(const Eigen::MatrixXd& k, const GdlLiberados& liberado, Eigen::MatrixXd& feq,
                     Eigen::MatrixXd& porCarga, Eigen::Index desde, Eigen::Index cuantas) {
    const Condensacion c = condensar(k, liberado);
    if (c.liberados.empty()) return;
    const auto columnas = Eigen::seqN(desde, cuantas);
    porCarga(c.liberados, columnas) = c.inversaRR * feq(c.liberados, columnas);
    feq(c.conectados, columnas) -= k(c.conectados, c.liberados) * porCarga(c.liberados, columnas);
    feq(c.liberados, columnas).setZero();
}

Eigen::VectorXd cargasCondensadas(const Eigen::MatrixXd& k, const GdlLiberados& liberado,
                                  Eigen::VectorXd feq) {
    const Condensacion c = condensar(k, liberado);
    if (c.liberados.empty()) return feq;
    const Eigen::VectorXd dR = c.inversaRR * feq(c.liberados);
    feq(c.conectados) -= k(c.conectados, c.liberados) * dR;
    feq(c.liberados).setZero();
    return feq;
}

void recuperarLiberados(const Eigen::MatrixXd& k, const GdlLiberados& liberado,
                        const Eigen::MatrixXd& porCarga, Eigen::MatrixXd& d, Eigen::Index desde,
                        Eigen::Index cuantas) {
    const Condensacion c = condensar(k, liberado);
    if (c.liberados.empty()) return;
    const auto columnas = Eigen::seqN(desde, cuantas);
    Eigen::MatrixXd dR = -c.inversaRR * k(c.liberados, c.conectados) * d(c.conectados, columnas);
    // Loads the solver never asked for, or fewer combinations than the table:
    // those columns carry no load.
    const Eigen::Index conCarga = porCarga.rows() == 12 ? porCarga.cols() : 0;
    const Eigen::Index comunes = std::max<Eigen::Index>(0, std::min(cuantas, conCarga - desde));
    if (comunes > 0) dR.leftCols(comunes) += porCarga(c.liberados, Eigen::seqN(desde, comunes));
    d(c.liberados, columnas) = dR;
}
