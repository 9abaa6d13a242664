// Where the internal forces and the deflected shape of a member are sampled,
// and the pieces between its load points.
#pragma once

#include <vector>

#include "elementos/esfuerzos.h"

// A station: its distance from the start node, the side it is read on, and
// the index of the regular station it is (-1 for a station at a point load).
struct EstacionBarra {
    double x;
    Lado lado;
    int regular;
};

// Side on which a force at x is read when none is named: at the start node the
// value before any load placed there, elsewhere the value after. The two ends
// then read the member's end forces.
inline Lado ladoEnBarra(double x) { return x > 0 ? Lado::despues : Lado::antes; }

// The n regular stations from 0 to L and, at every point-load position in
// [0, L], two stations at that position (the value just before the load, then
// just after it), in increasing x. A regular station at a load position is
// replaced by the pair. Without load positions: the n regular stations.
std::vector<EstacionBarra> estacionesBarra(double L, int n, std::vector<double> puntosDeCarga);

// 0, L and the given positions inside (0, L), sorted and without repeats: the
// ends of the pieces along which the loads are smooth.
std::vector<double> quiebresBarra(double L, std::vector<double> posiciones);

// Roots of c0 + c1 t + c2 t^2 with 0 < t < hasta - desde, appended to raices
// as desde + t (a polynomial written from the start of a piece).
void raicesEnTramo(double c0, double c1, double c2, double desde, double hasta,
                   std::vector<double>& raices);
