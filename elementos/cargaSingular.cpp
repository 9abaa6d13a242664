/*
 * Stores singularity terms and evaluates their n-th integral by summing coef <x - pos>^(k+n) /
 * (k+n)! over the terms.
 */
#include "elementos/cargaSingular.h"

namespace {

double factorial(int m) {
    double f = 1;
    for (int i = 2; i <= m; ++i) f *= i;
    return f;
}

}  // namespace

void cargaSingular::agregar(double coef, double pos, int k) {
    terminos.push_back({coef, pos, k});
}

// Example: a = 0, b = 2, q1 = 1, q2 = 3 gives slope 1. At x = 3 the terms sum to 1 + 3 - 3 - 1 =
// 0, so nothing remains past b.
void cargaSingular::agregarLineal(double a, double b, double q1, double q2) {
    const double pendiente = (q2 - q1) / (b - a);
    agregar(q1, a, 0);
    agregar(pendiente, a, 1);
    agregar(-q2, b, 0);
    agregar(-pendiente, b, 1);
}

double cargaSingular::integral(int n, double x, Lado lado, int ordenMinimo) const {
    double suma = 0;
    for (const TerminoSingular& t : terminos) {
        if (t.k < ordenMinimo) continue;
        const int m = t.k + n;
        const double d = x - t.pos;
        if (m < 0 || d < 0) continue;
        // At the term's own point, powers of order 1 or more are 0 and deltas add nothing. Only a
        // step counts there, and only on the despues side.
        if (d == 0) {
            if (m == 0 && lado == Lado::despues) suma += t.coef;
            continue;
        }
        double potencia = 1;
        for (int i = 0; i < m; ++i) potencia *= d;
        suma += t.coef * potencia / factorial(m);
    }
    return suma;
}

std::vector<double> cargaSingular::puntuales() const {
    std::vector<double> p;
    for (const TerminoSingular& t : terminos)
        if (t.k < 0) p.push_back(t.pos);
    return p;
}

std::vector<double> cargaSingular::posiciones() const {
    std::vector<double> p;
    for (const TerminoSingular& t : terminos) p.push_back(t.pos);
    return p;
}
