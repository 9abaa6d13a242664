// Exact extremes of the internal forces of the frame member along its length.
// Between load points every load is linear, so N, Vy, Vz are at most quadratic
// and My, Mz cubic piece by piece: each extreme lies at an end, on either side
// of a point load, or where the derivative (the load, or the shear for a
// moment) vanishes inside a piece.
#include <vector>

#include "elementos/objBarra3d.h"

namespace {

struct Punto {
    double x;
    Lado lado;
};

template <typename Funcion>
Extremos extremosEn(const std::vector<Punto>& puntos, Funcion f) {
    Extremos e;
    bool primero = true;
    for (const Punto& p : puntos) {
        const double v = f(p);
        if (primero || v > e.max) e.max = v, e.xMax = p.x;
        if (primero || v < e.min) e.min = v, e.xMin = p.x;
        primero = false;
    }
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
    curvaElastica c;  // for N, only the axial load: px1 + (px2 - px1) x / L and its span loads
    if (e == Esfuerzo::N) {
        c.q1 = cargaCombo(j, 0);
        c.a = longitud == 0 ? 0 : (cargaCombo(j, 1) - c.q1) / longitud;
        c.tramo = tramoSegun(j, Componente::axial);
    } else {
        c = plano;
    }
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
// the points are gathered in one allocation, and a shear or a moment is read
// on its plane's curve, formed once.
Extremos objBarra3d::getExtremos(int j, Esfuerzo e) {
    const bool enUnPlano = e != Esfuerzo::N && e != Esfuerzo::T;
    const curvaElastica plano = enUnPlano ? curvaDelPlano(j, e) : curvaElastica();
    const std::vector<double> cargas = puntosDeCarga(j);
    const std::vector<double> ceros = cerosDeLaDerivada(j, e, plano);
    std::vector<Punto> puntos;
    puntos.reserve(2 + 2 * cargas.size() + ceros.size());
    puntos.push_back({0.0, Lado::antes});
    puntos.push_back({longitud, Lado::despues});
    for (const double a : cargas) {
        puntos.push_back({a, Lado::antes});
        puntos.push_back({a, Lado::despues});
    }
    for (const double x : ceros) puntos.push_back({x, Lado::despues});
    if (enUnPlano)
        return extremosEn(puntos,
                          [&](Punto p) { return solicitacionEnCurva(plano, e, p.x, p.lado); });
    return extremosEn(puntos, [&](Punto p) { return getSolicitacion(j, e, p.x, p.lado); });
}
