#include "resultados/envolventes.h"

#include <cmath>

#include "modelo/globales.h"

namespace {

// The largest absolute value of the member's extremes, kept when it beats
// the member found so far (the first member wins a tie).
void considerarMayor(MayorSolicitacion& mayor, const Extremos& e, int barraUsuario) {
    const double valor = std::abs(e.min) > std::abs(e.max) ? e.min : e.max;
    if (mayor.barra < 0 || std::abs(valor) > std::abs(mayor.valor)) mayor = {valor, barraUsuario};
}

EnvolventesBarras envolventesBarras() {
    EnvolventesBarras r;
    r.porBarra.resize(barra.size());
    r.porCombo.resize(static_cast<std::size_t>(noCombos));
    for (std::size_t m = 0; m < barra.size(); ++m) {
        objBarra3d& b = barra[m];
        for (int j = 0; j < noCombos; ++j) {
            for (std::size_t k = 0; k < esfuerzosEnvolvente.size(); ++k) {
                const Extremos e = b.getExtremos(j, esfuerzosEnvolvente[k]);
                r.porBarra[m][k].incluir(e, j);
                considerarMayor(r.porCombo[static_cast<std::size_t>(j)][k], e,
                                b.getNoBarraUsuario());
            }
        }
    }
    return r;
}

std::vector<EnvolventeNudo> envolventesNudos() {
    std::vector<EnvolventeNudo> r(nudo.size());
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        const objNudo3d& n = nudo[k];
        Envolvente traslacion, giro;
        for (int j = 0; j < noCombos; ++j) {
            traslacion.incluir(std::hypot(n.getDesplazamientoX(j), n.getDesplazamientoY(j),
                                          n.getDesplazamientoZ(j)),
                               j);
            giro.incluir(std::hypot(n.getGiroX(j), n.getGiroY(j), n.getGiroZ(j)), j);
        }
        r[k] = {traslacion.max, giro.max};
    }
    return r;
}

std::vector<std::array<Envolvente, 6>> envolventesReacciones() {
    std::vector<std::array<Envolvente, 6>> r(nudo.size());
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        const objNudo3d& n = nudo[k];
        for (int j = 0; j < noCombos; ++j) {
            const double componentes[6] = {n.getReaccionRx(j), n.getReaccionRy(j),
                                           n.getReaccionRz(j), n.getReaccionMx(j),
                                           n.getReaccionMy(j), n.getReaccionMz(j)};
            for (int c = 0; c < 6; ++c) r[k][static_cast<std::size_t>(c)].incluir(componentes[c], j);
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

EnvolventesModelo calcularEnvolventes() {
    return {envolventesBarras(), envolventesNudos(), envolventesReacciones()};
}
