// Exact extremes of the internal forces of the frame member along its length.
// Between load points every load is linear, so N, Vy, Vz are at most quadratic
// and My, Mz cubic piece by piece: each extreme lies at an end, on either side
// of a point load, or where the derivative (the load, or the shear for a
// moment) vanishes inside a piece.
#include <vector>

#include "elementos/objBarra3d.h"

namespace {

// The largest and smallest value of f(x, lado) over the ends, both sides of
// every point load and the zeros of the derivative, in that order: on a tie
// the point met first stays.
template <typename Funcion>
Extremos extremosEn(double L, const std::vector<double>& cargas, const std::vector<double>& ceros,
                    Funcion f) {
    Extremos e;
    bool primero = true;
    const auto considerar = [&](double x, Lado lado) {
        const double v = f(x, lado);
        if (primero || v > e.max) e.max = v, e.xMax = x;
        if (primero || v < e.min) e.min = v, e.xMin = x;
        primero = false;
    };
    considerar(0.0, Lado::antes);
    considerar(L, Lado::despues);
    for (const double a : cargas) {
        considerar(a, Lado::antes);
        considerar(a, Lado::despues);
    }
    for (const double x : ceros) considerar(x, Lado::despues);
    return e;
}

}  // namespace

// Zeros of the derivative inside each piece, from its Taylor polynomial at the
// start of the piece: for N and the shears the load (dN/dx = -px, dV/dx = q),
// for the moments the shear. The torque changes only at its point loads.
std::vector<double> objBarra3d::cerosDeLaDerivada(int j, Esfuerzo e,
                                                  const curvaElastica& plano) const {
    std::vector<double> ceros;
    if (e == Esfuerzo::T) return ceros;
    curvaElastica axial;  // only the axial load: px1 + (px2 - px1) x / L and its span loads
    if (e == Esfuerzo::N) {
        axial.q1 = cargaCombo(j, 0);
        axial.a = longitud == 0 ? 0 : (cargaCombo(j, 1) - axial.q1) / longitud;
        axial.tramo = tramoSegun(j, Componente::axial);
    }
    const curvaElastica& c = e == Esfuerzo::N ? axial : plano;
    const bool momento = e == Esfuerzo::My || e == Esfuerzo::Mz;
    const std::vector<double> q = quiebresBarra(longitud, c.tramo.posiciones());
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const double p = q[i], r = q[i + 1];
        if (momento)
            raicesEnTramo(c.cortante(p), c.carga(p), c.pendienteCarga(p) / 2, p, r, ceros);
        else
            raicesEnTramo(c.carga(p), c.pendienteCarga(p), 0, p, r, ceros);
    }
    return ceros;
}

// Called for every member, combination and internal force of the envelopes:
// the points are taken in turn, not stored, and a shear or a moment is read
// on its plane's curve, formed once.
Extremos objBarra3d::getExtremos(int j, Esfuerzo e) {
    const bool enUnPlano = e != Esfuerzo::N && e != Esfuerzo::T;
    const curvaElastica plano = enUnPlano ? curvaDelPlano(j, e) : curvaElastica();
    const std::vector<double> cargas = puntosDeCarga(j);
    const std::vector<double> ceros = cerosDeLaDerivada(j, e, plano);
    if (enUnPlano)
        return extremosEn(longitud, cargas, ceros, [&](double x, Lado lado) {
            return solicitacionEnCurva(plano, e, x, lado);
        });
    return extremosEn(longitud, cargas, ceros,
                      [&](double x, Lado lado) { return getSolicitacion(j, e, x, lado); });
}
