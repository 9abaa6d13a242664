// A load along part of a member written with singularity (Macaulay) functions
// of the distance x from the start node:
//
//   coef <x - pos>^k / k!      with <x - pos>^k = (x - pos)^k beyond pos, 0 before it.
//
// k = -2 is a concentrated moment (a doublet), k = -1 a concentrated force
// (a Dirac delta), k = 0 a step and k = 1 a ramp; a linear load from a to b is
// a step and a ramp at a, cancelled by the opposite step and ramp at b. Each
// integration raises k by one, so the shear, moment and deflection of a beam
// under such loads are sums of the same terms: the elastic curve integrated
// segment by segment between the load points, in one expression.
#pragma once

#include <vector>

#include "elementos/esfuerzos.h"

// Orders of the concentrated terms: a couple and a force.
inline constexpr int ordenPar = -2;
inline constexpr int ordenFuerza = -1;

struct TerminoSingular {
    double coef;
    double pos;
    int k;
};

class cargaSingular {
public:
    bool vacia() const { return terminos.empty(); }
    void agregar(double coef, double pos, int k);
    // The whole load from q1 at a to q2 at b (a < b), linear in between.
    void agregarLineal(double a, double b, double q1, double q2);

    // The n-th integral from 0 of the load at x. A term whose order k + n is
    // still negative is a delta or doublet, 0 away from its point; a step
    // (order 0) at x itself counts only on the side despues. Terms of an order
    // below ordenMinimo are left out (ordenFuerza: all but the couples).
    double integral(int n, double x, Lado lado, int ordenMinimo = ordenPar) const;

    // Positions of the concentrated forces and moments, in the order given.
    std::vector<double> puntuales() const;
    // Every position where a term starts (load points and ends of partial loads).
    std::vector<double> posiciones() const;

private:
    std::vector<TerminoSingular> terminos;
};
