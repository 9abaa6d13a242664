// The deformed shape: displaced nodes with their values and the members'
// deflected axes, against a cantilever's closed-form tip deflection.
#include <gtest/gtest.h>

#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"

namespace {

using V = Eigen::Vector3d;

const V kDeformada(0, 0.7, 0.7), kValores(0.7, 0.7, 0.7);

// Cantilever of length 3 along X fixed at node 1, in two members joined at
// node 2 (x = 1.5), tip load 10 along -Z at node 3. -Z is local -y, so it
// bends in the x-y plane with Iz = b h^3 / 12 = 0.3 x 0.5^3 / 12 and the tip
// moves P L^3 / (3 E Iz) down (beam theory).
const char* kVoladizo = R"(
nudos: 1 0 0 0   2 1.5 0 0   3 3 0 0
barras: 1 1 2   2 2 3
apoyo: 1 1 1 1 1 1   1
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1 2
puntual: P 0 0 -10 0 0 0   3
combo: C 1 P
combo: DOBLE 2 P
)";
const double kFlecha = 10 * 27 / (3 * 2.1e7 * (0.3 * 0.125 / 12));
const double s = 100;

class DibujoDeformada : public ::testing::Test {
protected:
    void SetUp() override {
        cargarYResolver(kVoladizo);
        ASSERT_EQ(noCombos, 2);
    }
    static Captura deformada(int j, double escala) {
        return capturar([=] { plotDeformada(j, escala); }, 100);
    }
};

}  // namespace

TEST_F(DibujoDeformada, VoladizoTerminaEnElDesplazamientoEscaladoDeLaPunta) {
    const int antes = profundidadModelview();
    const auto curva = deColor(deformada(0, s), kDeformada);
    EXPECT_EQ(profundidadModelview(), antes);
    ASSERT_EQ(curva.size(), 40u);
    EXPECT_LT((curva.front().a - V(0, 0, 0)).norm(), 1e-4);
    EXPECT_LT((curva.back().b - V(3, 0, -s * kFlecha)).norm(), 1e-4);
    // The curve bends downwards all along and is continuous, also where the
    // second member starts at the displaced node 2.
    for (size_t k = 0; k + 1 < curva.size(); ++k) {
        EXPECT_LT((curva[k].b - curva[k + 1].a).norm(), 1e-5);
        EXPECT_LT(curva[k + 1].b.z(), curva[k].b.z());
    }
}

TEST_F(DibujoDeformada, EscalaCeroDejaLaBarraSobreSuEje) {
    for (const SegmentoCapturado& t : deColor(deformada(0, 0), kDeformada)) {
        EXPECT_NEAR(t.a.y(), 0, 1e-5);
        EXPECT_NEAR(t.a.z(), 0, 1e-5);
        EXPECT_NEAR(t.b.z(), 0, 1e-5);
    }
}

TEST_F(DibujoDeformada, ValoresDelNudoDesplazadoEnUnPlanoVerticalJuntoALaEsfera) {
    // The tip alone; its text stands in the X-Z plane through the displaced
    // node and begins a sphere radius (diagonal / 300) to its right.
    nudosAislados << 0, 0, 1;
    barrasAisladas << 0, 0;
    const Captura c = deformada(0, s);
    EXPECT_GT(c.poligonos, 0);
    const auto texto = deColor(c, kValores);
    ASSERT_FALSE(texto.empty());
    const double r = diagonal / 300, e = escalaTexto;
    for (const SegmentoCapturado& t : texto) {
        EXPECT_NEAR(t.a.y(), 0, 1e-4);
        EXPECT_GT(t.a.x(), 3 + r - 1e-3);
        // Six lines below the header line, which stands one text height up.
        EXPECT_GT(t.a.z(), -s * kFlecha - 5 * e - 1e-3);
        EXPECT_LT(t.a.z(), -s * kFlecha + 2 * e);
    }
}

TEST_F(DibujoDeformada, SinValoresYElementosOcultos) {
    struct Caso {
        int valores;
        std::vector<int> nudos, barras;
        bool esferas, texto, curva;
    } casos[] = {
        {1, {1, 1, 1}, {1, 1}, true, true, true},
        {0, {1, 1, 1}, {1, 1}, true, false, true},
        {1, {0, 0, 0}, {1, 1}, false, false, true},
        {1, {1, 1, 1}, {0, 0}, true, true, false},
    };
    for (const Caso& k : casos) {
        flags[verValores] = k.valores;
        nudosAislados = Eigen::Map<const Eigen::VectorXi>(k.nudos.data(), 3);
        barrasAisladas = Eigen::Map<const Eigen::VectorXi>(k.barras.data(), 2);
        const Captura c = deformada(0, s);
        EXPECT_EQ(c.poligonos > 0, k.esferas);
        EXPECT_EQ(!deColor(c, kValores).empty(), k.texto);
        EXPECT_EQ(deColor(c, kDeformada).size(), k.curva ? 40u : 0u);
    }
}

TEST_F(DibujoDeformada, DosCombinacionesSeSuperponenEnElMismoColor) {
    flags[verValores] = 0;
    const Captura c = capturar(
        [] {
            plotDeformada(0, s);
            plotDeformada(1, s);
        },
        100);
    const auto curvas = deColor(c, kDeformada);
    ASSERT_EQ(curvas.size(), 80u);
    EXPECT_LT((curvas.back().b - V(3, 0, -2 * s * kFlecha)).norm(), 1e-4);
}
