// The structure drawings: axes, nodes, members, labels, section outlines and
// support symbols, captured in model coordinates.
#include <gtest/gtest.h>

#include "../unidad/cargarModelo.h"
#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"

namespace {

using V = Eigen::Vector3d;

const V kGris(0.5, 0.5, 0.5), kRojo(0.9, 0.1, 0.1), kContorno(0.3, 0.3, 0.3),
    kNumeroNudo(0.9, 0.2, 0.2), kApoyo(0.8, 0.8, 0.3);

// Member 1 along X with a 0.3 x 0.5 section, member 2 vertical without one.
const char* kPortico = R"(
nudos: 1 0 0 0   2 4 0 0   3 4 0 3
barras: 1 1 2   2 2 3
apoyo: 1 1 1 1 1 1   1
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1
)";

class DibujoModelo : public ::testing::Test {
protected:
    void SetUp() override {
        cargarTexto(kPortico);
        prepararVisor();
    }
};

bool hayPunto(const std::vector<SegmentoCapturado>& s, const V& p, double tol = 1e-3) {
    for (const SegmentoCapturado& t : s)
        if ((t.a - p).norm() < tol || (t.b - p).norm() < tol) return true;
    return false;
}

}  // namespace

TEST_F(DibujoModelo, EjesSeDibujanAMediaLongitudDelOrigenAunqueNoHayaBarrasVisibles) {
    diagonal = 15;  // axis length a = diagonal / 15 = 1
    barrasAisladas.setZero();
    nudosAislados.setZero();
    const int antes = profundidadModelview();
    const Captura c = capturar(plotEjes, 100);
    EXPECT_EQ(profundidadModelview(), antes);
    const V o(-0.5, -0.5, 0);
    EXPECT_TRUE(haySegmento(deColor(c, V(1, 0, 0)), o, o + V(1, 0, 0)));
    EXPECT_TRUE(haySegmento(deColor(c, V(0, 1, 0)), o, o + V(0, 1, 0)));
    EXPECT_TRUE(haySegmento(deColor(c, V(0, 0, 1)), o, o + V(0, 0, 1)));
}

TEST_F(DibujoModelo, EsferasDeNudosSegunSwitchYAislamiento) {
    nudosAislados << 1, 0, 0;
    const int unaEsfera = capturar(plotNudos, 100).poligonos;
    ASSERT_GT(unaEsfera, 0);
    struct Caso {
        int switch16;
        std::vector<int> visibles;
        int esferas;
    } casos[] = {{1, {1, 1, 1}, 3}, {1, {1, 0, 1}, 2}, {0, {1, 1, 1}, 0}};
    for (const Caso& k : casos) {
        flags[verEsferas] = k.switch16;
        nudosAislados = Eigen::Map<const Eigen::VectorXi>(k.visibles.data(), 3);
        EXPECT_EQ(capturar(plotNudos, 100).poligonos, k.esferas * unaEsfera);
    }
}

TEST_F(DibujoModelo, NumerosDeNudoSinEsferasPeroNoDeNudosOcultos) {
    flags[verEsferas] = 0;
    nudosAislados << 1, 0, 1;
    const Captura c = capturar([] { plotTagNudos(0.2); }, 100);
    const double o = distCamObj / 200;
    // Every stroke of a label lies within a few text heights of its anchor,
    // the node plus (o, o, o); node 2 at (4, 0, 0) is hidden.
    bool enNudo1 = false, enNudo3 = false;
    for (const SegmentoCapturado& s : deColor(c, kNumeroNudo)) {
        enNudo1 |= (s.a - V(o, o, o)).norm() < 0.5;
        enNudo3 |= (s.a - V(4 + o, o, 3 + o)).norm() < 0.5;
        EXPECT_GT((s.a - V(4 + o, o, o)).norm(), 0.5) << "label of the hidden node";
    }
    EXPECT_TRUE(enNudo1);
    EXPECT_TRUE(enNudo3);
}

TEST_F(DibujoModelo, BarraGrisConSeccionRojaSinSeccionYOcultaNoSeDibuja) {
    Captura c = capturar(plotBarras, 100);
    ASSERT_EQ(c.segmentos.size(), 2u);
    EXPECT_TRUE(haySegmento(deColor(c, kGris), V(0, 0, 0), V(4, 0, 0)));
    EXPECT_TRUE(haySegmento(deColor(c, kRojo), V(4, 0, 0), V(4, 0, 3)));

    barrasAisladas << 0, 1;
    c = capturar(plotBarras, 100);
    ASSERT_EQ(c.segmentos.size(), 1u);
    EXPECT_TRUE(haySegmento(c.segmentos, V(4, 0, 0), V(4, 0, 3)));
}

TEST_F(DibujoModelo, ElementoSinEntradaEnLaListaDeVisibilidadSeDibuja) {
    // After a restart with a larger model the lists are shorter than the model.
    barrasAisladas.resize(1);
    barrasAisladas << 0;
    nudosAislados.resize(0);
    const Captura barras = capturar(plotBarras, 100);
    ASSERT_EQ(barras.segmentos.size(), 1u);
    EXPECT_TRUE(haySegmento(barras.segmentos, V(4, 0, 0), V(4, 0, 3)));
    EXPECT_GT(capturar(plotNudos, 100).poligonos, 0);
}

TEST_F(DibujoModelo, ContornoDeSeccionACuartoDeLuzConElCantoAlongLocalY) {
    // Member 1 runs along X, so local y is +Z and local z is -Y: the 0.5 deep
    // side stands vertical, the 0.3 wide side lies along Y, at x = L / 4 = 1.
    const Captura c = capturar([] { plotSecciones(0.2); }, 100);
    const auto s = deColor(c, kContorno);
    ASSERT_EQ(s.size(), 4u);
    const V a(1, 0.15, -0.25), b(1, -0.15, -0.25), d(1, -0.15, 0.25), e(1, 0.15, 0.25);
    EXPECT_TRUE(haySegmento(s, a, b));
    EXPECT_TRUE(haySegmento(s, b, d));
    EXPECT_TRUE(haySegmento(s, d, e));
    EXPECT_TRUE(haySegmento(s, e, a));
}

TEST_F(DibujoModelo, SeccionesNoPreguntanElNombreDeUnaBarraSinSeccion) {
    testing::internal::CaptureStdout();
    capturar([] { plotSecciones(0.2); }, 100);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(DibujoApoyos, SimboloSegunLosCodigosDeApoyo) {
    // Symbol units: with size 0 and diagonal 50 the scale is 50 / 50 = 1, so
    // the pyramid and the wheels stand 1.3 below the node.
    struct Caso {
        std::vector<int> codigos;
        size_t segmentos;
        V a, b;  // one segment the symbol must hold (both zero: none)
        std::vector<V> puntos;  // points the symbol must pass through
    } casos[] = {
        {{1, 1, 1, 1, 1, 1}, 6, V(-1, 0, 0), V(1, 0, 0), {V(-0.33, 0, -0.6)}},
        {{1, 1, 1, 0, 0, 0}, 6, V(0.75, 0, -1.3), V(0, 0, 0), {V(0, -0.75, -1.3)}},
        {{2, 2, 2, 0, 0, 0}, 6, V(0.75, 0, -1.3), V(0, 0, 0), {V(0, -0.75, -1.3)}},
        {{0, 0, 1, 0, 0, 0}, 22, V(-1, 0, -1.3), V(1, 0, -1.3),
         {V(0.65, 0, -0.65), V(0, 0.65, -0.65)}},
        {{1, 0, 1, 0, 0, 0}, 14, V(-0.75, 0, -1.3), V(0, 0, 0), {V(0, 0.65, -0.65)}},
        {{0, 1, 1, 0, 0, 0}, 14, V(0, -0.75, -1.3), V(0, 0, 0), {V(0.65, 0, -0.65)}},
        {{1, 1, 1, 0, 0, 1}, 3, V(0, 0, -1), V(0, 0, 1), {}},
        {{0, 1, 0, 0, 0, 0}, 3, V(-1, 0, 0), V(1, 0, 0), {}},
        {{0, 0, 0, 0, 0, 0}, 0, V::Zero(), V::Zero(), {}},
    };
    for (const Caso& k : casos) {
        ponerNudos(1);
        ponerNudo(0, V(10, 20, 5), k.codigos);
        prepararVisor(50);
        const int antes = profundidadModelview();
        const Captura c = capturar([] { plotApoyos(0); }, 100);
        EXPECT_EQ(profundidadModelview(), antes);
        const auto s = deColor(c, kApoyo);
        SCOPED_TRACE(testing::PrintToString(k.codigos));
        EXPECT_EQ(c.segmentos.size(), k.segmentos);
        EXPECT_EQ(s.size(), k.segmentos);
        const V n(10, 20, 5);
        if (k.segmentos > 0) {
            EXPECT_TRUE(haySegmento(s, n + k.a, n + k.b));
        }
        for (const V& p : k.puntos) EXPECT_TRUE(hayPunto(s, n + p)) << p.transpose();
        // A wheel in a plane leaves the other wheel's plane empty.
        if (k.segmentos == 14) {
            EXPECT_FALSE(hayPunto(s, n + (k.codigos[0] ? V(0.65, 0, -0.65) : V(0, 0.65, -0.65))));
        }
    }
}

TEST(DibujoApoyos, TamanoDadoEscalaElSimboloYNudoOcultoNoLoMuestra) {
    ponerNudos(2);
    ponerNudo(0, V(0, 0, 0), {1, 1, 1, 0, 0, 0});
    ponerNudo(1, V(5, 0, 0), {1, 1, 1, 0, 0, 0});
    prepararVisor(50);
    nudosAislados << 0, 1;
    const Captura c = capturar([] { plotApoyos(2); }, 100);
    ASSERT_EQ(c.segmentos.size(), 6u);
    EXPECT_TRUE(haySegmento(c.segmentos, V(5 - 2, 0, -2.6), V(5 + 2, 0, -2.6)));
}
