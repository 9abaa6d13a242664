/*
 * Reads a spectrum's acceleration at any period by straight lines between its points, holding the
 * end values outside them.
 */
#include "modelo/datosSismicos.h"

#include <algorithm>
#include <iterator>

double Espectro::aceleracion(double periodo) const {
    if (periodos.empty()) return 0;
    if (!(periodo > periodos.front())) return aceleraciones.front();
    if (periodo >= periodos.back()) return aceleraciones.back();
    // Here front < periodo < back, so 1 <= k <= size - 1 and t0 <= periodo < t1, never dividing by
    // zero; periods {0.1, 0.5, 1.0} with {2, 4, 1} give 2.5 at 0.75 s.
    const auto siguiente = std::upper_bound(periodos.begin(), periodos.end(), periodo);
    const std::size_t k = static_cast<std::size_t>(std::distance(periodos.begin(), siguiente));
    const double t0 = periodos[k - 1], t1 = periodos[k];
    const double s0 = aceleraciones[k - 1], s1 = aceleraciones[k];
    return s0 + (s1 - s0) * (periodo - t0) / (t1 - t0);
}
