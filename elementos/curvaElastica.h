// Closed-form elastic curve of a member in one of its two bending planes,
// under a load varying linearly from q1 at the start (slope a per unit length):
//   EI w(x) = a x^5/120 + q1 x^4/24 + c1 x^3/6 + c2 x^2/2 + c3 x + c4
// Its derivatives give the bending moment EI w'' and the shear EI w'''.
//
// Loads on part of the member add their singularity terms (cargaSingular) to
// every derivative, and a temperature gradient adds its free curvature to the
// deflection only: EI w'' = M - momentoTermico, where momentoTermico is the
// moment that holds the member straight against the gradient.
//
// A member that deforms in shear (Timoshenko) keeps these as the functions of
// its section rotation, EI theta = w'(x) of the polynomial above, while its
// deflection slides by the shear strain -V / (G As) (V = dM/dx here, so a
// tip load +P on a cantilever, V = -P, lifts the tip by P L / (G As)):
//   EI v(x) = EI w(x) - eta S(x),   eta = EI / (G As),   S(x) = integral of V from 0 to x.
// S is the moment without the jumps of the concentrated couples, which the
// shear does not carry: the deflection stays continuous under a couple.
#pragma once

#include "elementos/cargaSingular.h"
#include "elementos/esfuerzos.h"

// The six coefficients of the polynomial above: what a member keeps of each
// curve, per combination and plane; the rest is formed again on request.
struct CoeficientesCurva {
    double a = 0, q1 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};

struct curvaElastica : CoeficientesCurva {
    cargaSingular tramo;       // loads on part of the member; empty for most members
    double momentoTermico = 0;
    double eta = 0;            // EI / (G As); 0 without shear deformation
    // Second order: the start shear and moment of the geometric stiffness,
    // which the curve's own coefficients do not carry, and N / EI. The axial
    // force N (tension positive) acts at the displaced start, so the moment at
    // x gains N (w(x) - w(0)); the shear stays the force across the
    // undeformed axis. All 0 in a first-order analysis.
    double cortanteGeometrico = 0, momentoGeometrico = 0, axilPorEI = 0;

    bool conTramo() const { return !tramo.vacia() || momentoTermico != 0; }
    bool conSegundoOrden() const {
        return cortanteGeometrico != 0 || momentoGeometrico != 0 || axilPorEI != 0;
    }

    // Load, shear and moment; at a point load the side says which value.
    double carga(double x, Lado lado = Lado::despues) const {
        const double q = q1 + a * x;
        return tramo.vacia() ? q : q + tramo.integral(0, x, lado);
    }
    // Slope of the load just after x.
    double pendienteCarga(double x) const {
        return tramo.vacia() ? a : a + tramo.integral(-1, x, Lado::despues);
    }
    double cortante(double x, Lado lado = Lado::despues) const {
        const double v = a * x * x / 2 + q1 * x + c1;
        const double elastico = tramo.vacia() ? v : v + tramo.integral(1, x, lado);
        return conSegundoOrden() ? elastico + cortanteGeometrico : elastico;
    }
    double momento(double x, Lado lado = Lado::despues) const {
        const double m = a * x * x * x / 6 + q1 * x * x / 2 + c1 * x + c2;
        const double elastico = tramo.vacia() ? m : m + tramo.integral(2, x, lado);
        if (!conSegundoOrden()) return elastico;
        return elastico + momentoGeometrico + cortanteGeometrico * x +
               axilPorEI * (flechaPorEI(x) - flechaPorEI(0));
    }
    double flechaPorEI(double x) const {
        const double x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x;
        const double w = a * x5 / 120 + q1 * x4 / 24 + c1 * x3 / 6 + c2 * x2 / 2 + c3 * x + c4;
        const double conCarga = conTramo() ? w + flechaTramoPorEI(x) : w;
        return eta == 0 ? conCarga : conCarga - eta * integralCortante(x);
    }
    // S(x), the integral of the shear from 0 to x.
    double integralCortante(double x) const {
        const double s = a * x * x * x / 6 + q1 * x * x / 2 + c1 * x;
        return tramo.vacia() ? s : s + tramo.integral(2, x, Lado::despues, ordenFuerza);
    }

    // What the span loads and the gradient add to EI w and to EI w'.
    double flechaTramoPorEI(double x) const {
        return tramo.integral(4, x, Lado::despues) - momentoTermico * x * x / 2;
    }
    double giroTramoPorEI(double x) const {
        return tramo.integral(3, x, Lado::despues) - momentoTermico * x;
    }
};

// The shear (Vy, Vz) or the moment (My, Mz) of a plane's curve at x.
inline double solicitacionEnCurva(const curvaElastica& c, Esfuerzo e, double x, Lado lado) {
    return e == Esfuerzo::Vy || e == Esfuerzo::Vz ? c.cortante(x, lado) : c.momento(x, lado);
}

// The curve of a member of length L and stiffness EI under the load q1..q2,
// the span loads `tramo` and the gradient's momentoTermico, whose ends take
// the deflections w1, w2 and the slopes dw1, dw2.
// A member of length 0 has no curve: every coefficient but q1 is 0. With eta
// (see above) the slopes are the section rotations and the shear adds its
// deflection.
curvaElastica ajustarCurvaElastica(double L, double EI, double q1, double q2, double w1,
                                   double dw1, double w2, double dw2,
                                   cargaSingular tramo = cargaSingular(),
                                   double momentoTermico = 0, double eta = 0);

// Position strictly inside (0, L) where the shear vanishes, or -1. When both
// roots of the quadratic lie inside, the second one, (-b - D) / 2h, is returned.
// With span loads: where the shear changes sign (vanishing inside a piece
// between load points, or jumping across zero at a point load), the place
// with the largest moment of those.
double posicionCorteNulo(const curvaElastica& c, double L);

// Station i of n equally spaced ones from 0 to L, both ends included.
inline double estacionBarra(double L, int n, int i) { return n > 1 ? (L / (n - 1)) * i : 0.0; }
