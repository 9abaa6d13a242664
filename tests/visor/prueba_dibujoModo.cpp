// The mode animation's drawing: the model displaced along a mode shape to a
// given amplitude, the overlay line, and the swing in time.
#include <gtest/gtest.h>

#include <cmath>

#include "analisis/analisisModal.h"
#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "../unidad/cargarModelo.h"
#include "visor/animacionModo.h"
#include "visor/cadenaComandos.h"
#include "visor/comandoModo.h"
#include "visor/consolaComandos.h"
#include "visor/dialogo.h"
#include "visor/dibujoModo.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"

namespace {

using V = Eigen::Vector3d;

const V kModo(0, 0.7, 0.7);

// Cantilever of length 3 along X in two members, clamped at node 1 and kept
// in the X-Z plane: its first mode bends it along Z with the largest
// translation at the tip.
const char* kVoladizo = R"(
nudos: 1 0 0 0   2 1.5 0 0   3 3 0 0
barras: 1 1 2   2 2 3
apoyo: 0 1 0 1 0 1   2 3
apoyo: 1 1 1 1 1 1   1
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1 2
modos: 2 9.81 1
)";

class DibujoModo : public ::testing::Test {
protected:
    void SetUp() override {
        cargarYResolver(kVoladizo);
        testing::internal::CaptureStdout();
        calcularModosCargados();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(analisisDePrueba().modos.calculados);
    }
    static Captura modo(int k, double amplitud) {
        return capturar([=] { plotModo(k, amplitud); }, 100);
    }
};

}  // namespace

// The tip reaches the amplitude along +Z (the shape's largest entry is
// positive), the other half of the swing mirrors it, and the curve is
// continuous from the clamped end through the displaced middle node.
TEST_F(DibujoModo, LaPuntaLlegaALaAmplitudYLaCurvaEsContinua) {
    for (double a : {0.4, -0.4}) {
        const int antes = profundidadModelview();
        const Captura c = modo(0, a);
        EXPECT_EQ(profundidadModelview(), antes);
        const auto curva = deColor(c, kModo);
        ASSERT_EQ(curva.size(), 40u);
        EXPECT_LT((curva.front().a - V(0, 0, 0)).norm(), 1e-4) << a;
        EXPECT_LT((curva.back().b - V(3, 0, a)).norm(), 1e-4) << a;
        for (size_t k = 0; k + 1 < curva.size(); ++k) {
            EXPECT_LT((curva[k].b - curva[k + 1].a).norm(), 1e-5);
            EXPECT_GT(curva[k + 1].b.z() * a, curva[k].b.z() * a);  // away from the axis
        }
        EXPECT_GT(c.poligonos, 0);  // the displaced node spheres
    }
}

// No amplitude leaves the members on their axes; hidden members and the
// spheres' switch are obeyed; a mode that does not exist draws nothing.
TEST_F(DibujoModo, AmplitudNulaElementosOcultosYModoInexistente) {
    for (const SegmentoCapturado& t : deColor(modo(0, 0), kModo)) {
        EXPECT_NEAR(t.a.z(), 0, 1e-6);
        EXPECT_NEAR(t.b.z(), 0, 1e-6);
    }
    barrasAisladas << 0, 1;
    flags[verEsferas] = 0;
    const Captura c = modo(0, 0.4);
    EXPECT_EQ(deColor(c, kModo).size(), 20u);
    EXPECT_EQ(c.poligonos, 0);
    EXPECT_TRUE(modo(2, 0.4).segmentos.empty());
    EXPECT_TRUE(modo(-1, 0.4).segmentos.empty());
}

// While a mode is animated the overlay names it with its frequency and period
// in green at the top left, one bitmap glyph per character; stopped, the line
// is gone.
TEST_F(DibujoModo, RotuloConModoFrecuenciaYPeriodo) {
    char esperado[120];
    std::snprintf(esperado, sizeof esperado, "Modo 2: f = %.4g Hz, T = %.4g s",
                  analisisDePrueba().modos.frecuencias(1), analisisDePrueba().modos.periodos(1));
    EXPECT_EQ(textoModo(1), esperado);
    EXPECT_NEAR(analisisDePrueba().modos.periodos(1) * analisisDePrueba().modos.frecuencias(1), 1,
                1e-12);
    EXPECT_EQ(textoModo(5), "");

    const auto verdesArribaALaIzquierda = [] {
        int n = 0;
        for (const Vertice& v : capturarVentana([] { plotDialogo(); }).mapasDeBits)
            n += v.p.x() < 400 && v.p.y() > 700 && v.color == Eigen::Vector3d(0, 1, 0);
        return n;
    };
    changeSize(1000, 800);
    for (const char* linea : {"plotModo", "2"}) {
        comando = linea;
        ejecutarCadenaComandos();
    }
    ASSERT_EQ(modoAnimado(), 2);
    EXPECT_EQ(verdesArribaALaIzquierda(), static_cast<int>(textoModo(1).size()));
    flags[verModo] = 0;
    EXPECT_EQ(verdesArribaALaIzquierda(), 0);
    comando.clear();
    dialogo = dialogoInicial;
}

// One swing every segundosPorOscilacion, peaking at a tenth of the diagonal
// times escalaModo.
TEST_F(DibujoModo, LaAmplitudOscilaEnElTiempo) {
    escalaModo = 2;
    const double pico = 2 * diagonal / 10;
    const int cuarto = static_cast<int>(segundosPorOscilacion * 1000 / 4);
    EXPECT_NEAR(amplitudModo(0), 0, 1e-12);
    EXPECT_NEAR(amplitudModo(cuarto), pico, 1e-9 * pico);
    EXPECT_NEAR(amplitudModo(3 * cuarto), -pico, 1e-9 * pico);
    EXPECT_NEAR(amplitudModo(4 * cuarto), 0, 1e-9 * pico);
    escalaModo = 1;
}

namespace {

// Pin-ended column along Z in four members, kept in the X-Z plane and
// compressed at its top: its buckling mode bends it along X, largest at
// midheight (node 3, z = 2).
const char* kColumna = R"(
nudos: 1 0 0 0  2 0 0 1  3 0 0 2  4 0 0 3  5 0 0 4
barras: 1 1 2  2 2 3  3 3 4  4 4 5
apoyo: 1 1 1 1 0 1  1
apoyo: 1 1 0 1 0 1  5
apoyo: 0 1 0 1 0 1  2 3 4
seccionRectangular: S 0.3 0.5 2.1e7 0.2 24  1 2 3 4
puntual: P 0 0 -100 0 0 0  5
combo: C 1 P
pandeo: 1
)";

}  // namespace

// A buckling mode is drawn as a natural one: the column bows along X, its
// midheight reaching the amplitude, its pinned ends in place; the overlay's
// line names the combination and the critical factor.
TEST(DibujoModoPandeo, LaColumnaSeArqueaHastaLaAmplitud) {
    cargarYResolver(kColumna);
    const ResultadosPandeo& p = analisisDePrueba().estatico.pandeo;
    ASSERT_EQ(p.combinaciones.size(), 1u);
    ASSERT_EQ(p.combinaciones[0].noModos(), 1);
    const auto curva = deColor(capturar([] { plotModoPandeo(0, 0, 0.25); }, 100), kModo);
    ASSERT_EQ(curva.size(), 80u);
    EXPECT_LT((curva.front().a - V(0, 0, 0)).norm(), 1e-4);
    EXPECT_LT((curva.back().b - V(0, 0, 4)).norm(), 1e-4);
    double mayor = 0;
    for (const SegmentoCapturado& t : curva) {
        EXPECT_NEAR(t.a.y(), 0, 1e-9);
        mayor = std::max(mayor, t.a.x());
    }
    EXPECT_NEAR(mayor, 0.25, 1e-4);
    char factor[40];
    std::snprintf(factor, sizeof factor, "%.4g", p.combinaciones[0].factores(0));
    EXPECT_EQ(textoModoPandeo(0, 0), std::string("Pandeo de C, modo 1: factor crítico = ") + factor);
    EXPECT_EQ(textoModoPandeo(0, 1), "");
    EXPECT_TRUE(capturar([] { plotModoPandeo(1, 0, 0.25); }, 100).segmentos.empty());
}
