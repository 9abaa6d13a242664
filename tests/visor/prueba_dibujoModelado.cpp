// Symbols of releases, springs, links and imposed displacements, captured in
// model coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "visor/analisisMostrado.h"
#include "visor/dibujoModelado.h"
#include "visor/estadoVisor.h"

namespace {

using V = Eigen::Vector3d;

const V kArticulacion(0.95, 0.95, 0.95), kResorte(0.8, 0.8, 0.3), kImpuesto(0.3, 0.6, 1.0);
const V kEnlace(0.85, 0.55, 0.1);

// Member 1 along X (local y = +Z, local z = -Y), hinged in its x-y plane at
// both ends; member 2 vertical up (local y = -X, local z = -Y), released only
// about its local y at its start. Node 2 sits on a vertical spring and on a
// rotational one about Y; node 1 settles 0.02 down in combination S.
const char* kModelo = R"(
nudos: 1 0 0 0   2 8 0 0   3 8 0 6
barras: 1 1 2   2 2 3
apoyo: 1 1 1 1 1 1   1
apoyo: 1 1 0 1 0 1   2
seccionRectangular: V 0.3 0.5 2.1e7 0.2 24   1 2
liberacion: 0 0 0 0 0 1  0 0 0 0 0 1   1
liberacion: 0 0 0 0 1 0  0 0 0 0 0 0   2
resorte: 0 0 5000 0 0 0   2
resorte: 0 0 0 0 2000 0   2
desplazamientoImpuesto: S 0 0 -0.02 0 0 0   1
puntual: P 1 0 0 0 0 0   3
combo: S 1 S
combo: P 1 P
)";

// The captured segments whose two ends lie at distance r from the centre.
std::vector<SegmentoCapturado> circulo(const std::vector<SegmentoCapturado>& s, const V& centro,
                                       double r) {
    std::vector<SegmentoCapturado> enCirculo;
    for (const SegmentoCapturado& t : s)
        if (std::abs((t.a - centro).norm() - r) < 1e-3 &&
            std::abs((t.b - centro).norm() - r) < 1e-3)
            enCirculo.push_back(t);
    return enCirculo;
}

// The arc primitive draws a full turn in ten pieces.
bool circuloEn(const std::vector<SegmentoCapturado>& s, const V& centro, double r) {
    return circulo(s, centro, r).size() == 10;
}

class DibujoModelado : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string salida = cargarYResolver(kModelo);
        ASSERT_EQ(noCombos, 2) << salida;
        prepararVisor(30);  // size 0 gives symbols of 30 / 50 = 0.6
    }
};

}  // namespace

// A circle of a third of the symbol size touching the released end, in the
// plane of the released bending; none at the connected ends.
TEST_F(DibujoModelado, CirculoEnCadaExtremoLiberado) {
    const int antes = profundidadModelview();
    const Captura c = capturar([] { plotLiberaciones(0); }, 100);
    EXPECT_EQ(profundidadModelview(), antes);
    const auto s = deColor(c, kArticulacion);
    const double r = 0.2;
    EXPECT_EQ(s.size(), 30u);
    // Member 1, thz released at both ends: circles in the X-Z plane.
    EXPECT_TRUE(circuloEn(s, V(r, 0, 0), r));
    EXPECT_TRUE(circuloEn(s, V(8 - r, 0, 0), r));
    // Member 2, only thy at its start: circle in its x-z plane, global Y-Z.
    EXPECT_TRUE(circuloEn(s, V(8, 0, r), r));
    for (const SegmentoCapturado& t : circulo(s, V(8, 0, r), r)) {
        EXPECT_NEAR(t.a.x(), 8, 1e-3);
        EXPECT_NEAR(t.b.x(), 8, 1e-3);
    }
    barrasAisladas << 0, 1;
    EXPECT_EQ(deColor(capturar([] { plotLiberaciones(0); }, 100), kArticulacion).size(), 10u);
}

// A zig-zag below the node for the vertical spring (eight pieces), ending in
// a ground bar, and a spiral in the X-Z plane for the rotational one about Y
// (24 pieces); a hidden node shows none.
TEST_F(DibujoModelado, ResorteEnZigzagYEspiral) {
    const Captura c = capturar([] { plotResortes(0); }, 100);
    const auto s = deColor(c, kResorte);
    const double t = 0.6;
    ASSERT_EQ(s.size(), 8u + 1u + 24u);
    EXPECT_TRUE(haySegmento(s, V(8, 0, 0), V(8, 0, -0.2 * t)));
    EXPECT_TRUE(haySegmento(s, V(8 - 0.4 * t, 0, -1.2 * t), V(8 + 0.4 * t, 0, -1.2 * t)));
    for (size_t k = 9; k < s.size(); ++k) EXPECT_NEAR(s[k].a.y(), 0, 1e-3);
    nudosAislados << 1, 0, 1;
    EXPECT_TRUE(capturar([] { plotResortes(0); }, 100).segmentos.empty());
}

// The settlement of node 1 in combination S: an arrow of 1.5 symbol sizes
// pointing down from the node; nothing in combination P.
TEST_F(DibujoModelado, FlechaDelDesplazamientoImpuestoSoloEnSuCombinacion) {
    const Captura c = capturar([] { plotDesplazamientosImpuestos(0); }, 100);
    const auto s = deColor(c, kImpuesto);
    EXPECT_TRUE(haySegmento(s, V(0, 0, 0), V(0, 0, -0.9)));
    EXPECT_GT(c.segmentos.size(), 5u);  // shaft, four head strokes, label strokes
    EXPECT_TRUE(deColor(capturar([] { plotDesplazamientosImpuestos(1); }, 100), kImpuesto).empty());
}

// A link along Z between the tip of a cantilever (node 2) and a fixed node at
// its point (node 3), and one holding only rotations at the root: from the
// point up, a zig-zag of six pieces one symbol size long between two bars
// across it (along X); the rotational one lies along X with its bars along Z.
// With both nodes of a link hidden it is not drawn.
TEST(DibujoEnlaces, ZigzagDesdeElPuntoEntreDosPlacas) {
    const std::string salida = cargarYResolver(
        "nudos: 1 0 0 0  2 4 0 0  3 4 0 0  4 0 0 0\nbarras: 1 1 2\n"
        "apoyo: 1 1 1 1 1 1  3 4\napoyo: 1 1 1 0 0 0  1\n"
        "seccionRectangular: V 0.3 0.5 2.1e7 0.2 24  1\n"
        "enlace: 0 0 500 0 0 0  2 3\nenlace: 0 0 0 9 9 9  1 4\n"
        "puntual: P 0 0 -1 0 0 0  2\ncombo: C 1 P\n");
    ASSERT_EQ(analisisMostrado().modelo.enlaces.size(), 2u) << salida;
    prepararVisor(30);  // symbols of 30 / 50 = 0.6
    const auto dibujar = [] { plotEnlaces(analisisMostrado().modelo.enlaces, 0); };
    const auto s = deColor(capturar(dibujar, 100), kEnlace);
    const double t = 0.6;
    ASSERT_EQ(s.size(), 2 * (6u + 2u));
    EXPECT_TRUE(haySegmento(s, V(4 - 0.35 * t, 0, 0), V(4 + 0.35 * t, 0, 0)));
    EXPECT_TRUE(haySegmento(s, V(4 - 0.35 * t, 0, t), V(4 + 0.35 * t, 0, t)));
    EXPECT_TRUE(haySegmento(s, V(4 + 0.25 * t, 0, t / 6), V(4 - 0.25 * t, 0, 2 * t / 6)));
    EXPECT_TRUE(haySegmento(s, V(0, 0, -0.35 * t), V(0, 0, 0.35 * t)));
    EXPECT_TRUE(haySegmento(s, V(t, 0, -0.35 * t), V(t, 0, 0.35 * t)));
    nudosAislados << 0, 1, 0, 0;
    EXPECT_EQ(deColor(capturar(dibujar, 100), kEnlace).size(), 8u);
    nudosAislados << 1, 0, 1, 0;
    EXPECT_EQ(deColor(capturar(dibujar, 100), kEnlace).size(), 16u);
}
