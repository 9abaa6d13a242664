/*
 * Adds the seismic part of each load combination to its static results. parteSismica finds, for
 * combination j, the seismic cases it names and their summed factors. Structure tables
 * (tablaConSismo, sismoEnGdl) then add factor times the case's vector field. Member results go
 * through SismoEnBarra: it computes, once per case, the member's local end forces in every mode,
 * then combines the modal internal force at any x into one value per case. extremosConSismo
 * searches the combined extremes at the static extremes and at the stations, then refines them by
 * golden-section search between the neighbouring stations.
 */
#include "analisis/combinacionSismica.h"

#include <algorithm>
#include <cmath>

#include "modelo/globales.h"

namespace {

// Local end forces of the member in every mode: its stiffness (releases
// condensed) times the modal displacements of its nodes.
Eigen::MatrixXd fuerzasModales(objBarra3d& b, const RespuestaSismica& s) {
    // Rows of U are structure DOFs and columns are modes.
    const Eigen::MatrixXd& U = s.desplazamientosModales;
    // A member without section and material, of zero length, or for which gdlDentroDe(U) is false
    // gets 12 zero rows per mode, so it adds no seismic part.
    if (!b.tieneSeccionYMaterial() || b.getLongitud() == 0 || !b.gdlDentroDe(U))
        return Eigen::MatrixXd::Zero(12, U.cols());
    const Eigen::VectorXi gdl = b.getGdl();
    Eigen::MatrixXd globales(12, U.cols());
    // getGdl is one-based, hence the -1. This gathers the member's 12 global DOF rows for every
    // mode at once.
    for (int i = 0; i < 12; ++i) globales.row(i) = U.row(gdl(i) - 1);
    // The end forces come only from the modal end displacements, with no span loads, so along the
    // member they give constant N, T and shears and linear moments.
    return b.getKLocal() * b.aLocales(globales);
}

// Internal force e at x of an unloaded member, in every mode, from its end
// forces f at the start node (the forces the node applies to the member):
// N = -Fx1, T = -Mx1, Vy = Fy1, My = -Mz1 + Fy1 x, Vz = Fz1, Mz = My1 + Fz1 x.
Eigen::VectorXd modalesEn(const Eigen::MatrixXd& f, Esfuerzo e, double x) {
    switch (e) {
        case Esfuerzo::N: return -f.row(0).transpose();
        case Esfuerzo::T: return -f.row(3).transpose();
        case Esfuerzo::Vy: return f.row(1).transpose();
        case Esfuerzo::Vz: return f.row(2).transpose();
        case Esfuerzo::My: return (-f.row(5) + x * f.row(1)).transpose();
        case Esfuerzo::Mz: return (f.row(4) + x * f.row(2)).transpose();
    }
    // Reached only for a value outside the six cases of the switch.
    return Eigen::VectorXd::Zero(f.cols());
}

// The member's own table of e at n regular stations and its points of load.
Eigen::MatrixXd estacionesEstaticas(objBarra3d& b, int j, Esfuerzo e, int n) {
    switch (e) {
        case Esfuerzo::N: return b.getSolicitacionAxial(j, n);
        case Esfuerzo::T: return b.getSolicitacionT(j, n);
        case Esfuerzo::Vy: return b.getSolicitacionVy(j, n);
        case Esfuerzo::Vz: return b.getSolicitacionVz(j, n);
        case Esfuerzo::My: return b.getSolicitacionMy(j, n);
        case Esfuerzo::Mz: return b.getSolicitacionMz(j, n);
    }
    return {};
}

// Golden-section search of the largest value of signo * f on [a, c].
template <typename Funcion>
double mejorEnIntervalo(double a, double c, double signo, Funcion f) {
    // This is about 0.618. Each step shrinks [a, c] by that factor, so 60 steps reduce it to about
    // 3e-13 of its first width, unless the relative tolerance stops it earlier.
    const double razon = (std::sqrt(5.0) - 1) / 2;
    double x1 = c - razon * (c - a), x2 = a + razon * (c - a);
    double f1 = signo * f(x1), f2 = signo * f(x2);
    for (int i = 0; i < 60 && c - a > 1e-12 * (1 + std::abs(c)); ++i) {
        // When f1 < f2 the best lies in [x1, c]. The old x2 becomes the new x1 and keeps its
        // value, so each step costs one evaluation of f.
        if (f1 < f2) {
            a = x1, x1 = x2, f1 = f2;
            x2 = a + razon * (c - a), f2 = signo * f(x2);
        } else {
            c = x2, x2 = x1, f2 = f1;
            x1 = c - razon * (c - a), f1 = signo * f(x1);
        }
    }
    // Only the two interior points are compared. The ends a and c are never evaluated.
    return f1 > f2 ? x1 : x2;
}

// The number of regular stations used in the extreme search.
constexpr int estacionesBusqueda = 41;

}  // namespace

std::vector<std::pair<const RespuestaSismica*, double>> parteSismica(const ResultadoAnalisis& r,
                                                                     int j) {
    std::vector<std::pair<const RespuestaSismica*, double>> parte;
    // A j out of range, or no computed seismic results, gives an empty part, which callers treat
    // as a static combination.
    if (!r.sismo.calculados() || j < 0 ||
        static_cast<std::size_t>(j) >= r.modelo.combinaciones.size())
        return parte;
    const Combinacion& c = r.modelo.combinaciones[static_cast<std::size_t>(j)];
    for (std::size_t k = 0; k < c.casos.size(); ++k) {
        // A negative index means the combination's case is not seismic.
        const int caso = r.modelo.sismo.casoSismico(c.casos[k]);
        if (caso < 0) continue;
        const RespuestaSismica* s = &r.sismo.casos[static_cast<std::size_t>(caso)];
        // A seismic case named twice has its factors summed. For example, factors 1.0 and 0.3 give
        // one term with 1.3, since each term is a factor times the same magnitude.
        const auto mismo = std::find_if(parte.begin(), parte.end(),
                                        [&](const auto& p) { return p.first == s; });
        if (mismo == parte.end())
            parte.emplace_back(s, c.factores[k]);
        else
            mismo->second += c.factores[k];
    }
    return parte;
}

bool conParteSismica(const ResultadoAnalisis& r) {
    // This calls parteSismica for every combination, stopping at the first one with a seismic
    // part.
    for (int j = 0; j < static_cast<int>(r.modelo.combinaciones.size()); ++j)
        if (!parteSismica(r, j).empty()) return true;
    return false;
}

const Eigen::MatrixXd& tablaConSismo(const Eigen::MatrixXd& tabla, const ResultadoAnalisis& r,
                                     Eigen::VectorXd RespuestaSismica::*campo,
                                     Eigen::MatrixXd& copia) {
    // The caller must use the returned reference, which is either tabla or copia.
    if (!conParteSismica(r)) return tabla;
    copia = tabla;
    for (Eigen::Index j = 0; j < copia.cols(); ++j)
        for (const auto& [s, factor] : parteSismica(r, static_cast<int>(j)))
            if ((s->*campo).size() == copia.rows()) copia.col(j) += factor * (s->*campo);
    return copia;
}

double sismoEnGdl(const ResultadoAnalisis& r, int j, Eigen::Index fila,
                  Eigen::VectorXd RespuestaSismica::*campo) {
    double v = 0;
    for (const auto& [s, factor] : parteSismica(r, j))
        if (fila >= 0 && fila < (s->*campo).size()) v += factor * (s->*campo)(fila);
    return v;
}

// The modal forces are computed once per case here, so the many calls to solicitacion at different
// x only combine them.
SismoEnBarra::SismoEnBarra(objBarra3d& b, const ResultadoAnalisis& r, int j) {
    for (const auto& [s, factor] : parteSismica(r, j))
        terminos_.push_back({s, factor, fuerzasModales(b, *s)});
}

double SismoEnBarra::solicitacion(Esfuerzo e, double x) const {
    double v = 0;
    for (const Termino& t : terminos_)
        v += t.factor * t.respuesta->combinar(modalesEn(t.fuerzas, e, x));
    return v;
}

Eigen::VectorXd SismoEnBarra::fuerzasExtremos() const {
    Eigen::VectorXd f = Eigen::VectorXd::Zero(12);
    for (const Termino& t : terminos_) f += t.factor * t.respuesta->combinarFilas(t.fuerzas);
    return f;
}

Eigen::MatrixXd fuerzasExtremosConSismo(objBarra3d& b, const ResultadoAnalisis& r) {
    // Columns are combinations. A static one keeps its column as it is.
    Eigen::MatrixXd f = b.getFuerzasExtremos();
    for (Eigen::Index j = 0; j < f.cols(); ++j) {
        const SismoEnBarra sismo(b, r, static_cast<int>(j));
        if (!sismo.vacio()) f.col(j) += sismo.fuerzasExtremos();
    }
    return f;
}

Eigen::MatrixXd solicitacionesConSismo(objBarra3d& b, int j, Esfuerzo e, int n,
                                       const ResultadoAnalisis& r) {
    Eigen::MatrixXd m = estacionesEstaticas(b, j, e, n);
    const SismoEnBarra sismo(b, r, j);
    if (sismo.vacio()) return m;
    // Row 0 holds each station's x. The seismic part is evaluated there and added to row 1.
    for (Eigen::Index i = 0; i < m.cols(); ++i) m(1, i) += sismo.solicitacion(e, m(0, i));
    return m;
}

Extremos extremosConSismo(objBarra3d& b, int j, Esfuerzo e, const ResultadoAnalisis& r) {
    const Extremos estaticos = b.getExtremos(j, e);
    const SismoEnBarra sismo(b, r, j);
    if (sismo.vacio()) return estaticos;
    const auto total = [&](double x) {
        return b.getSolicitacion(j, e, x) + sismo.solicitacion(e, x);
    };
    Extremos ex;
    // The extremes start from the static extremes' positions, now evaluated with the seismic part.
    ex.max = total(estaticos.xMax), ex.xMax = estaticos.xMax;
    ex.min = total(estaticos.xMin), ex.xMin = estaticos.xMin;
    const auto considerar = [&](double x, double v) {
        if (v > ex.max) ex.max = v, ex.xMax = x;
        if (v < ex.min) ex.min = v, ex.xMin = x;
    };
    const Eigen::MatrixXd m = solicitacionesConSismo(b, j, e, estacionesBusqueda, r);
    if (m.cols() == 0) return ex;
    Eigen::Index iMax = 0, iMin = 0;
    for (Eigen::Index i = 0; i < m.cols(); ++i) {
        considerar(m(0, i), m(1, i));
        // iMax and iMin track the best station only, apart from ex, which may hold a static point.
        // Refinement brackets these stations.
        if (m(1, i) > m(1, iMax)) iMax = i;
        if (m(1, i) < m(1, iMin)) iMin = i;
    }
    const double L = b.getLongitud();
    for (const auto& [i, signo] : {std::pair{iMax, 1.0}, std::pair{iMin, -1.0}}) {
        // The bracket is the neighbouring stations, clamped at the ends. For example, iMax = 0
        // gives [x0, x1].
        const double a = m(0, std::max<Eigen::Index>(i - 1, 0));
        const double c = m(0, std::min<Eigen::Index>(i + 1, m.cols() - 1));
        // A bracket with no width, or a member of zero length, is not refined.
        if (!(c > a) || L == 0) continue;
        const double x = mejorEnIntervalo(a, c, signo, total);
        // considerar keeps the refined point only if it beats the current extreme.
        considerar(x, total(x));
    }
    return ex;
}
