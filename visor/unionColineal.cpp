#include "visor/unionColineal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>

#include <Eigen/Dense>

namespace {

// End e of segment e / 2 is vertex e of the array; its partner is e ^ 1.
using Extremo = std::size_t;

Eigen::Vector3d punto(const VerticeDeTrazo& v) { return {v.x, v.y, v.z}; }

bool finito(const VerticeDeTrazo& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The bits of the coordinates: a total order in which equal points (and only
// they) compare equal.
std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> clave(const VerticeDeTrazo& v) {
    std::uint32_t x, y, z;
    std::memcpy(&x, &v.x, sizeof x);
    std::memcpy(&y, &v.y, sizeof y);
    std::memcpy(&z, &v.z, sizeof z);
    return {x, y, z};
}

bool mismoColor(const VerticeDeTrazo& a, const VerticeDeTrazo& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Whether the segments of ends i and j, which meet at one point, go on one
// another: their other ends lie on opposite sides of it along one line.
bool continuan(const std::vector<VerticeDeTrazo>& v, Extremo i, Extremo j) {
    if (i / 2 == j / 2 || !mismoColor(v[i], v[j])) return false;
    const Eigen::Vector3d p = punto(v[i]);
    const Eigen::Vector3d u = punto(v[i ^ 1]) - p, w = punto(v[j ^ 1]) - p;
    const double largos = u.norm() * w.norm();
    return largos > 0 && u.dot(w) < 0 && u.cross(w).norm() <= 1e-9 * largos;
}

// Pairs every end with at most one end it goes on into (-1: none).
std::vector<long> enlazar(const std::vector<VerticeDeTrazo>& v) {
    std::vector<Extremo> extremos;
    extremos.reserve(v.size());
    for (Extremo e = 0; e < v.size(); ++e)
        if (finito(v[e]) && finito(v[e ^ 1])) extremos.push_back(e);
    std::sort(extremos.begin(), extremos.end(),
              [&](Extremo a, Extremo b) { return clave(v[a]) < clave(v[b]); });
    std::vector<long> enlace(v.size(), -1);
    for (std::size_t inicio = 0, fin; inicio < extremos.size(); inicio = fin) {
        fin = inicio + 1;
        while (fin < extremos.size() && clave(v[extremos[fin]]) == clave(v[extremos[inicio]]))
            ++fin;
        for (std::size_t a = inicio; a < fin; ++a) {
            for (std::size_t b = a + 1; b < fin && enlace[extremos[a]] < 0; ++b) {
                const Extremo i = extremos[a], j = extremos[b];
                if (enlace[j] < 0 && continuan(v, i, j)) {
                    enlace[i] = static_cast<long>(j);
                    enlace[j] = static_cast<long>(i);
                }
            }
        }
    }
    return enlace;
}

// Follows the run from end e away from its segment; returns the run's last end.
Extremo recorrer(Extremo e, const std::vector<long>& enlace, std::vector<bool>& usado) {
    while (enlace[e] >= 0 && !usado[static_cast<std::size_t>(enlace[e]) / 2]) {
        const Extremo siguiente = static_cast<std::size_t>(enlace[e]);
        usado[siguiente / 2] = true;
        e = siguiente ^ 1;
    }
    return e;
}

}  // namespace

void unirColineales(std::vector<VerticeDeTrazo>& lineas) {
    lineas.resize(lineas.size() / 2 * 2);
    const std::vector<long> enlace = enlazar(lineas);
    std::vector<bool> usado(lineas.size() / 2, false);
    std::vector<VerticeDeTrazo> unidas;
    unidas.reserve(lineas.size());
    for (std::size_t s = 0; s < usado.size(); ++s) {
        if (usado[s]) continue;
        usado[s] = true;
        const Extremo a = recorrer(2 * s, enlace, usado);
        const Extremo b = recorrer(2 * s + 1, enlace, usado);
        unidas.push_back(lineas[a]);
        unidas.push_back(lineas[b]);
    }
    lineas.swap(unidas);
}
