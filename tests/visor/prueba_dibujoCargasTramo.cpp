// Loads on part of a member drawn with the other loads (scale S = 0.1), and
// the diagrams and deformed shape of a beam with a point load in its span.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

using V = Eigen::Vector3d;

const V kFuerza(0.8, 0.2, 0.2), kMomento(0.8, 0.8, 0.2), kCargaY(0.2, 0.2, 0),
    kTemperatura(0.8, 0.4, 0.1);

// Member 1 of length 10 along X: local x = X, local y = +Z, local z = -Y.
// Simply supported, so the point load's diagrams have closed forms.
const char* kViga = R"(
nudos: 1 0 0 0   2 10 0 0
barras: 1 1 2
apoyo: 1 1 1 1 0 0   1
apoyo: 0 1 1 0 0 0   2
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1
puntualBarra: P   4  0 -2 0  0 0 0   1
puntualBarra: M   6  0 0 0  0 0 5   1
distribuidaParcial: Q   2 7  0 -2 0  0 -2 0   1
temperatura: T   1e-5 0.5 0.3  30 10 20 20   1
combo: PUNTUAL 1 P
combo: PAR 1 M
combo: PARCIAL 1 Q
combo: TERMICA 1 T
)";
enum { kPuntual, kPar, kParcial, kTermica };

const double S = 0.1;

class DibujoCargasTramo : public ::testing::Test {
protected:
    void SetUp() override {
        cargarYResolver(kViga);
        ASSERT_EQ(noCombos, 4);
    }
    static Captura cargas(int j) { return capturar([j] { plotCarga(j, S); }, 100); }
};

}  // namespace

TEST_F(DibujoCargasTramo, FuerzaEnElTramoTerminaEnSuPuntoYSuRotuloEstaEnLaCola) {
    // -2 along local y at x = 4: tail at local y = +0.2, model Z = +0.2.
    const int antes = profundidadModelview();
    const Captura c = cargas(kPuntual);
    EXPECT_EQ(profundidadModelview(), antes);
    const auto f = deColor(c, kFuerza);
    EXPECT_TRUE(haySegmento(f, V(4, 0, 0.2), V(4, 0, 0)));
    const Captura rotulo = capturar(
        [] {
            glRotated(90, 1, 0, 0);
            glColor3d(kFuerza.x(), kFuerza.y(), kFuerza.z());
            drawNumFloat(4, 0.2, 0, 2, precision, escalaTexto, 1);
        },
        100);
    EXPECT_TRUE(contieneTodos(f, rotulo.segmentos));
}

TEST_F(DibujoCargasTramo, ParEnElTramoEsUnVectorDeDobleCabezaDesdeSuPunto) {
    // 5 about local z (model -Y) at x = 6: shafts to 0.5 and 0.35 along -Y.
    const auto m = deColor(cargas(kPar), kMomento);
    EXPECT_TRUE(haySegmento(m, V(6, 0, 0), V(6, -0.5, 0)));
    EXPECT_TRUE(haySegmento(m, V(6, 0, 0), V(6, -0.35, 0)));
}

TEST_F(DibujoCargasTramo, CargaParcialSoloSobreSuTramo) {
    // -2 along local y from 2 to 7: 11 arrows every 0.5 m and the load line
    // at model Z = 0.2; no arrow shaft (a segment across the member) beyond
    // its ends.
    const auto s = deColor(cargas(kParcial), kCargaY);
    for (int k = 0; k <= 10; ++k) {
        const double x = 2 + 0.5 * k;
        EXPECT_TRUE(haySegmento(s, V(x, 0, 0.2), V(x, 0, 0))) << x;
    }
    EXPECT_TRUE(haySegmento(s, V(2, 0, 0.2), V(7, 0, 0.2)));
    int astas = 0;
    for (const SegmentoCapturado& t : s) {
        if (std::abs(t.a.x() - t.b.x()) > 1e-6) continue;
        ++astas;
        EXPECT_GE(t.a.x(), 2 - 1e-4);
        EXPECT_LE(t.a.x(), 7 + 1e-4);
    }
    EXPECT_GE(astas, 11);
}

TEST_F(DibujoCargasTramo, TemperaturaEsUnRotuloSobreElCentroDeLaBarra) {
    // Mean of the faces 20, +y face minus -y face 20, no difference along z.
    const Captura c = cargas(kTermica);
    const Captura esperado = capturar(
        [] {
            glRotated(90, 1, 0, 0);
            glColor3d(kTemperatura.x(), kTemperatura.y(), kTemperatura.z());
            drawTextoEscalado(5, 0.5 * escalaTexto, 0, "dT=20.00 dTy=20.00", escalaTexto, 2);
        },
        100);
    ASSERT_FALSE(esperado.segmentos.empty());
    esperarIguales(deColor(c, kTemperatura), esperado.segmentos);
    barrasAisladas.setZero();
    for (int j : {kPuntual, kPar, kParcial, kTermica}) EXPECT_TRUE(cargas(j).segmentos.empty()) << j;
}

TEST_F(DibujoCargasTramo, DiagramasSaltanBajoLaCargaYRotulanElMomentoMayor) {
    // Simply supported, 2 down at a = 4 of L = 10: Vy = 1.2 then -0.8, the
    // largest My = P a b / L = 4.8 under the load (Roark, Table 8.1).
    flags[14] = 1;
    flags[15] = 0;
    const double s = 0.5;
    const auto cortante = deColor(capturar([&] { plotCortanteY(kPuntual, s); }, 100), V(0.5, 0.5, 0));
    EXPECT_TRUE(haySegmento(cortante, V(4, 0, 0.6), V(4, 0, -0.4)));
    const Captura momento = capturar([&] { plotMomentoY(kPuntual, s); }, 100);
    const Captura rotulo = capturar(
        [&] {
            glRotated(90, 1, 0, 0);
            glColor3d(0.5, 0.5, 0);
            drawNumFloat(4, -s * 4.8, 0, 4.8, precision, escalaTexto, 2);
        },
        100);
    EXPECT_TRUE(contieneTodos(momento.segmentos, rotulo.segmentos, 1e-3));
    // The deformed shape passes through the deflection under the load,
    // P a^2 b^2 / (3 EI L) with EI = E b h^3 / 12 (along local -y, model -Z).
    const double EI = 2.1e7 * 0.3 * std::pow(0.5, 3) / 12;
    const double flecha = 2 * 16 * 36 / (3 * EI * 10);
    const double escala = 1000;
    const auto deformada = capturar([&] { plotDeformada(kPuntual, escala); }, 100);
    bool pasa = false;
    for (const SegmentoCapturado& t : deColor(deformada, V(0, 0.7, 0.7)))
        pasa |= (t.a - V(4, 0, -escala * flecha)).norm() < 1e-3;
    EXPECT_TRUE(pasa);
}
