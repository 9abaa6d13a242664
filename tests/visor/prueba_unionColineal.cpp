// Segments in a straight line joined into one before a kept pass draws them: only
// those that share an end exactly, have one colour and go on in one direction.
#include <gtest/gtest.h>

#include <vector>

#include "visor/unionColineal.h"

namespace {

struct Segmento {
    float x1, y1, z1, x2, y2, z2;
    float r = 0.5f;  // red channel; green and blue are 0.5
};

std::vector<VerticeDeTrazo> lineas(const std::vector<Segmento>& s) {
    std::vector<VerticeDeTrazo> v;
    for (const Segmento& g : s) {
        v.push_back({g.x1, g.y1, g.z1, g.r, 0.5f, 0.5f});
        v.push_back({g.x2, g.y2, g.z2, g.r, 0.5f, 0.5f});
    }
    return v;
}

struct Caso {
    const char* nombre;
    std::vector<Segmento> entrada;
    std::vector<Segmento> esperado;  // in order, each with its ends in either order
    bool verticeSuelto = false;      // a last vertex without its pair follows
};

bool mismoPunto(const VerticeDeTrazo& v, float x, float y, float z) {
    return v.x == x && v.y == y && v.z == z;
}

}  // namespace

TEST(UnionColineal, SoloSeUnenLosQueSiguenEnLinea) {
    const std::vector<Caso> casos = {
        {"una fila de tres vigas", {{0, 0, 0, 1, 0, 0}, {1, 0, 0, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
         {{0, 0, 0, 3, 0, 0}}},
        {"dadas en desorden y en sentidos opuestos",
         {{2, 0, 0, 1, 0, 0}, {0, 0, 5, 0, 0, 6}, {0, 0, 0, 1, 0, 0}},
         {{2, 0, 0, 0, 0, 0}, {0, 0, 5, 0, 0, 6}}},
        {"esquina de pórtico", {{0, 0, 0, 0, 0, 3}, {0, 0, 3, 4, 0, 3}},
         {{0, 0, 0, 0, 0, 3}, {0, 0, 3, 4, 0, 3}}},
        {"vuelve sobre sí misma", {{0, 0, 0, 2, 0, 0}, {2, 0, 0, 1, 0, 0}},
         {{0, 0, 0, 2, 0, 0}, {2, 0, 0, 1, 0, 0}}},
        {"otro color", {{0, 0, 0, 1, 0, 0}, {1, 0, 0, 2, 0, 0, 0.9f}},
         {{0, 0, 0, 1, 0, 0}, {1, 0, 0, 2, 0, 0, 0.9f}}},
        {"separadas por un hueco", {{0, 0, 0, 1, 0, 0}, {1.5f, 0, 0, 2, 0, 0}},
         {{0, 0, 0, 1, 0, 0}, {1.5f, 0, 0, 2, 0, 0}}},
        {"nudo de cuatro barras en cruz",
         {{-1, 0, 0, 0, 0, 0}, {0, -1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}},
         {{-1, 0, 0, 1, 0, 0}, {0, -1, 0, 0, 1, 0}}},
        {"un vértice suelto al final se descarta", {{0, 0, 0, 1, 0, 0}}, {{0, 0, 0, 1, 0, 0}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<VerticeDeTrazo> v = lineas(c.entrada);
        if (c.verticeSuelto) v.push_back({9, 9, 9, 0.5f, 0.5f, 0.5f});
        unirColineales(v);
        ASSERT_EQ(v.size(), 2 * c.esperado.size());
        for (std::size_t k = 0; k < c.esperado.size(); ++k) {
            const Segmento& e = c.esperado[k];
            const VerticeDeTrazo &a = v[2 * k], &b = v[2 * k + 1];
            EXPECT_TRUE((mismoPunto(a, e.x1, e.y1, e.z1) && mismoPunto(b, e.x2, e.y2, e.z2)) ||
                        (mismoPunto(a, e.x2, e.y2, e.z2) && mismoPunto(b, e.x1, e.y1, e.z1)))
                << "segmento " << k;
            EXPECT_EQ(a.r, e.r);
            EXPECT_EQ(b.r, e.r);
        }
    }
}
