#include "resultados/envolventes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

#include "analisis/combinacionSismica.h"
#include "analisis/entrega.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"

namespace {

// The candidate is kept when it beats the member found so far: a member
// found earlier wins a tie.
void considerarMayor(MayorSolicitacion& mayor, const MayorSolicitacion& candidato) {
    if (candidato.barra < 0) return;
    if (mayor.barra < 0 || std::abs(candidato.valor) > std::abs(mayor.valor)) mayor = candidato;
}

// The member's extreme of largest absolute value.
MayorSolicitacion mayorDe(const Extremos& e, int barraUsuario) {
    const bool min = std::abs(e.min) > std::abs(e.max);
    return {min ? e.min : e.max, min ? e.xMin : e.xMax, barraUsuario};
}

using MayoresPorCombo = std::vector<std::array<MayorSolicitacion, 6>>;

// Members desde to hasta (internal indices): their envelopes, and the largest
// of each internal force per combination among them. After a deferred
// hand-over each member holds its results only while it is taken in.
void envolverBarras(const ResultadoAnalisis& analisis, std::size_t desde, std::size_t hasta,
                    std::vector<std::array<Envolvente, 6>>& porBarra, MayoresPorCombo& mayores) {
    const bool diferida = analisis.estatico.entrega == EntregaResultados::diferida;
    for (std::size_t m = desde; m < hasta; ++m) {
        objBarra3d& b = barra[m];
        if (diferida) entregarBarra(b, u);
        for (int j = 0; j < noCombos; ++j) {
            if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
            for (std::size_t k = 0; k < esfuerzosEnvolvente.size(); ++k) {
                const Extremos e = extremosConSismo(b, j, esfuerzosEnvolvente[k], analisis);
                porBarra[m][k].incluir(e, j);
                considerarMayor(mayores[static_cast<std::size_t>(j)][k],
                                mayorDe(e, b.getNoBarraUsuario()));
            }
        }
        if (diferida) b.liberarCombinaciones();
    }
}

// The members in one block per processor: a member's extremes depend on the
// member alone (its end forces are formed inside it on first request, and
// after a deferred hand-over the member takes its results inside its block),
// and with hundreds of combinations they are most of the batch mode's work.
// The blocks are merged in member order, so the result is the one a single
// pass would give, ties included.
EnvolventesBarras envolventesBarras(const ResultadoAnalisis& analisis) {
    EnvolventesBarras r;
    r.porBarra.resize(barra.size());
    const std::size_t bloques = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                        std::max<std::size_t>(barra.size(), 1));
    const std::size_t porBloque = (barra.size() + bloques - 1) / bloques;
    std::vector<MayoresPorCombo> mayores(bloques,
                                         MayoresPorCombo(static_cast<std::size_t>(noCombos)));
    std::vector<std::thread> hilos;
    for (std::size_t h = 0; h < bloques; ++h) {
        const std::size_t desde = std::min(h * porBloque, barra.size());
        const std::size_t hasta = std::min(desde + porBloque, barra.size());
        hilos.emplace_back(envolverBarras, std::cref(analisis), desde, hasta,
                           std::ref(r.porBarra), std::ref(mayores[h]));
    }
    for (std::thread& h : hilos) h.join();
    r.porCombo = std::move(mayores[0]);
    for (std::size_t h = 1; h < bloques; ++h)
        for (std::size_t j = 0; j < r.porCombo.size(); ++j)
            for (std::size_t k = 0; k < esfuerzosEnvolvente.size(); ++k)
                considerarMayor(r.porCombo[j][k], mayores[h][j][k]);
    return r;
}

// The six values of a node (internal order k) in column j of a structure
// table: what the node receives from it, zeros where the table has no such
// row or column (as a node reads a column it does not hold).
std::array<double, 6> delNudo(const Eigen::MatrixXd& tabla, std::size_t k, int j) {
    std::array<double, 6> v{};
    const Eigen::Index fila = 6 * static_cast<Eigen::Index>(k);
    if (j >= tabla.cols() || fila + 6 > tabla.rows()) return v;
    for (Eigen::Index i = 0; i < 6; ++i) v[static_cast<std::size_t>(i)] = tabla(fila + i, j);
    return v;
}

std::vector<EnvolventeNudo> envolventesNudos(const ResultadoAnalisis& analisis) {
    std::vector<EnvolventeNudo> r(nudo.size());
    Eigen::MatrixXd conSismo;
    const Eigen::MatrixXd& U =
        tablaConSismo(u, analisis, &RespuestaSismica::desplazamientos, conSismo);
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        Envolvente traslacion, giro;
        for (int j = 0; j < noCombos; ++j) {
            if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
            const std::array<double, 6> d = delNudo(U, k, j);
            traslacion.incluir(std::hypot(d[0], d[1], d[2]), j);
            giro.incluir(std::hypot(d[3], d[4], d[5]), j);
        }
        r[k] = {traslacion.max, giro.max};
    }
    return r;
}

std::vector<std::array<Envolvente, 6>> envolventesReacciones(const ResultadoAnalisis& analisis) {
    std::vector<std::array<Envolvente, 6>> r(nudo.size());
    Eigen::MatrixXd conSismo;
    const Eigen::MatrixXd& R =
        tablaConSismo(reacciones, analisis, &RespuestaSismica::reacciones, conSismo);
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        for (int j = 0; j < noCombos; ++j) {
            if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
            const std::array<double, 6> componentes = delNudo(R, k, j);
            for (std::size_t c = 0; c < 6; ++c) r[k][c].incluir(componentes[c], j);
        }
    }
    return r;
}

}  // namespace

const char* nombreEsfuerzo(Esfuerzo e) {
    switch (e) {
        case Esfuerzo::N: return "N";
        case Esfuerzo::Vy: return "Vy";
        case Esfuerzo::Vz: return "Vz";
        case Esfuerzo::T: return "T";
        case Esfuerzo::My: return "My";
        case Esfuerzo::Mz: return "Mz";
    }
    return "";
}

void Envolvente::incluir(const Extremos& e, int combo) {
    if (max.combo < 0 || e.max > max.valor) max = {e.max, e.xMax, combo};
    if (min.combo < 0 || e.min < min.valor) min = {e.min, e.xMin, combo};
}

EnvolventesModelo calcularEnvolventes(const ResultadoAnalisis& analisis) {
    return {envolventesBarras(analisis), envolventesNudos(analisis),
            envolventesReacciones(analisis)};
}
