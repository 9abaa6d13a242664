// The five internal-force diagrams on a fixed-fixed beam whose closed-form
// results are known, and their switches, isolation and scale; a seismic
// combination's diagram.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "modelo/globales.h"
#include "../unidad/cargarModelo.h"
#include "prueba_dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

using V = Eigen::Vector3d;

// Member 1: L = 10 along X, both ends fully fixed, uniform q = 6 along local
// y and along local z and a uniform axial load p = 4. Fixed-fixed beam
// (closed form): V(0) = -qL/2 = -30, V(L) = 30, M(0) = M(L) = qL^2/12 = 50,
// M(L/2) = -qL^2/24 = -25 with zero shear at L/2; N(0) = pL/2 = 20, N(L) = -20.
// Member 2: a cantilever from node 2 with a tip load of 10 along -Z (its
// local -y) and no distributed load: constant shear, no zero-shear point.
const char* kVigas = R"(
nudos: 1 0 0 0   2 10 0 0   3 20 0 0
barras: 1 1 2   2 2 3
apoyo: 1 1 1 1 1 1   1 2
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1 2
distribuidaLocalY: QY 6 6   1
distribuidaLocalZ: QZ 6 6   1
distribuidaLocalX: AX 4 4   1
puntual: P 0 0 -10 0 0 0   3
combo: TODO 1 QY 1 QZ 1 AX 1 P
combo: DOBLE 2 QY 2 QZ 2 AX 2 P
)";

const double s = 0.1;

// Member along X: local x = X, local y = +Z, local z = -Y, i.e. the member
// frame is a rotation of 90 degrees about X. Points below are in that frame.
V aModelo(const V& local) { return V(local.x(), -local.z(), local.y()); }

struct Fila {
    const char* nombre;
    void (*plot)(int, double);
    V contorno, ordenada, rotulo;
    V d0, dMedio, d20;  // diagram points at x = 0, L/2, L in the member frame
    double v0, v20;
    // The middle label, drawn in the member frame; empty for N.
    std::function<void()> rotuloCentral;
};

std::vector<Fila> filas() {
    const V azul(0, 0.2, 0.7), azulClaro(0.4, 0.4, 0.9), ocre(0.5, 0.5, 0),
        ocreOscuro(0.4, 0.4, 0), pardo(0.5, 0.1, 0), rojizo(0.7, 0.2, 0);
    const double e = 0.2;  // escalaTexto set by prepararVisor
    return {
        {"N", plotAxial, azul, azul, azulClaro, V(0, 2, 0), V(5, 0, 0), V(10, -2, 0), 20, -20,
         nullptr},
        {"Vy", plotCortanteY, ocre, ocreOscuro, ocre, V(0, -3, 0), V(5, 0, 0), V(10, 3, 0), -30,
         30, [e] { drawTextoEscalado(5, 0.2 * e, 0, "x0= 5.00", e, 2); }},
        // Moments are drawn opposite to their sign: -25 at mid-span lies at +2.5.
        {"My", plotMomentoY, rojizo, pardo, ocre, V(0, -5, 0), V(5, 2.5, 0), V(10, -5, 0), 50, 50,
         [e] { drawNumFloat(5, 2.5, 0, -25, 2, e, 2); }},
        {"Vz", plotCortanteZ, ocre, ocreOscuro, ocre, V(0, 0, -3), V(5, 0, 0), V(10, 0, 3), -30,
         30, [e] { drawTextoEscalado(5, 0, 0.2 * e, "x0= 5.00", e, 2); }},
        {"Mz", plotMomentoZ, rojizo, pardo, ocre, V(0, 0, -5), V(5, 0, 2.5), V(10, 0, -5), 50, 50,
         [e] { drawNumFloat(5, 0, 2.5, -25, 2, e, 2); }},
    };
}

// What the labels must look like: the primitives drawn in the member frame.
Captura rotulosEsperados(const Fila& f) {
    return capturar(
        [&] {
            glRotated(90, 1, 0, 0);
            glColor3d(f.rotulo.x(), f.rotulo.y(), f.rotulo.z());
            drawNumFloat(f.d0.x(), f.d0.y(), f.d0.z(), f.v0, 2, 0.2, 1);
            drawNumFloat(f.d20.x(), f.d20.y(), f.d20.z(), f.v20, 2, 0.2, 3);
            if (f.rotuloCentral) f.rotuloCentral();
        },
        100);
}

class Diagramas : public ::testing::Test {
protected:
    void SetUp() override {
        cargarYResolver(kVigas);
        ASSERT_EQ(noCombos, 2);
        barrasAisladas << 1, 0;  // the fixed-fixed beam alone
    }
};

}  // namespace

TEST_F(Diagramas, PoligonalYOrdenadasDelLadoQueTocaConLosValoresDeFormaCerrada) {
    for (const Fila& f : filas()) {
        SCOPED_TRACE(f.nombre);
        flags[verValores] = 0;
        flags[verOrdenadas] = 0;
        const int antes = profundidadModelview();
        Captura c = capturar([&] { f.plot(0, s); }, 100);
        EXPECT_EQ(profundidadModelview(), antes);
        ASSERT_EQ(c.segmentos.size(), 20u);
        const auto contorno = deColor(c, f.contorno);
        EXPECT_EQ(contorno.size(), 20u);
        for (const V& p : {f.d0, f.dMedio, f.d20}) {
            bool esta = false;
            for (const SegmentoCapturado& t : contorno)
                esta |= (t.a - aModelo(p)).norm() < 1e-3 || (t.b - aModelo(p)).norm() < 1e-3;
            EXPECT_TRUE(esta) << p.transpose();
        }

        flags[verOrdenadas] = 1;
        c = capturar([&] { f.plot(0, s); }, 100);
        EXPECT_EQ(c.segmentos.size(), 41u);
        const auto ordenadas = deColor(c, f.ordenada);
        EXPECT_TRUE(haySegmento(ordenadas, V(0, 0, 0), aModelo(f.d0)));
        EXPECT_TRUE(haySegmento(ordenadas, V(5, 0, 0), aModelo(f.dMedio)));
        EXPECT_TRUE(haySegmento(ordenadas, V(10, 0, 0), aModelo(f.d20)));
    }
}

TEST_F(Diagramas, RotulosEnLosExtremosYEnElPuntoDeCortanteNulo) {
    for (const Fila& f : filas()) {
        SCOPED_TRACE(f.nombre);
        flags[verOrdenadas] = 0;
        const Captura c = capturar([&] { f.plot(0, s); }, 100);
        const Captura esperados = rotulosEsperados(f);
        ASSERT_FALSE(esperados.segmentos.empty());
        EXPECT_TRUE(contieneTodos(c.segmentos, esperados.segmentos));
        // Nothing else in the label colour (for the shears it is also the
        // outline colour, whose 20 segments are set aside).
        const size_t contorno = f.rotulo == f.contorno ? 20 : 0;
        EXPECT_EQ(deColor(c, f.rotulo).size(), esperados.segmentos.size() + contorno);
    }
}

TEST_F(Diagramas, SinCargaDistribuidaNoHayRotuloCentral) {
    // The cantilever's shear is constant (10 along local -y everywhere).
    barrasAisladas << 0, 1;
    flags[verOrdenadas] = 0;
    for (auto plot : {plotCortanteY, plotMomentoY}) {
        const Captura sinValores = [&] {
            flags[verValores] = 0;
            return capturar([&] { plot(0, s); }, 100);
        }();
        flags[verValores] = 1;
        const Captura c = capturar([&] { plot(0, s); }, 100);
        const double vy = barra[1].getSolicitacionVy(0, 21)(1, 0);
        const double m0 = barra[1].getSolicitacionMy(0, 21)(1, 0);
        const double m20 = barra[1].getSolicitacionMy(0, 21)(1, 20);
        const bool esCortante = plot == plotCortanteY;
        const Captura extremos = capturar(
            [&] {
                glTranslated(10, 0, 0);
                glRotated(90, 1, 0, 0);
                glColor3d(0.5, 0.5, 0);
                drawNumFloat(0, esCortante ? s * vy : -s * m0, 0, esCortante ? vy : m0, 2, 0.2, 1);
                drawNumFloat(10, esCortante ? s * vy : -s * m20, 0, esCortante ? vy : m20, 2, 0.2,
                             3);
            },
            100);
        EXPECT_EQ(c.segmentos.size(), sinValores.segmentos.size() + extremos.segmentos.size());
        EXPECT_TRUE(contieneTodos(c.segmentos, extremos.segmentos));
    }
}

TEST_F(Diagramas, BarraOcultaNoCambiaElDibujoDeLaSiguiente) {
    barrasAisladas << 1, 1;
    const Captura ambas = capturar([] { plotMomentoY(0, s); }, 100);
    barrasAisladas << 0, 1;
    const Captura segunda = capturar([] { plotMomentoY(0, s); }, 100);
    ASSERT_LT(segunda.segmentos.size(), ambas.segmentos.size());
    const std::vector<SegmentoCapturado> cola(
        ambas.segmentos.end() - static_cast<long>(segunda.segmentos.size()), ambas.segmentos.end());
    esperarIguales(segunda.segmentos, cola);
}

TEST_F(Diagramas, EscalaCeroLlevaLaPoligonalAlEjeYConservaLosRotulos) {
    flags[verOrdenadas] = 0;
    const Captura c = capturar([] { plotMomentoY(0, 0); }, 100);
    for (const SegmentoCapturado& t : deColor(c, V(0.7, 0.2, 0))) {
        EXPECT_NEAR(t.a.y(), 0, 1e-4);
        EXPECT_NEAR(t.a.z(), 0, 1e-4);
        EXPECT_NEAR(t.b.z(), 0, 1e-4);
    }
    EXPECT_GT(deColor(c, V(0.5, 0.5, 0)).size(), 0u);
}

TEST_F(Diagramas, DosCombinacionesSeSuperponenEnLosMismosColores) {
    // Combination DOBLE doubles every load: its mid-span moment is -50.
    flags[verValores] = 0;
    flags[verOrdenadas] = 0;
    const Captura c = capturar(
        [] {
            plotMomentoY(0, s);
            plotMomentoY(1, s);
        },
        100);
    const auto contorno = deColor(c, V(0.7, 0.2, 0));
    EXPECT_EQ(contorno.size(), 40u);
    bool doble = false;
    for (const SegmentoCapturado& t : contorno) doble |= (t.a - V(5, 0, 5)).norm() < 1e-3;
    EXPECT_TRUE(doble);
}

// A mass m on a massless cantilever column of height L along Z, and the
// earthquake along X as combination E: the base moment is m Sa L (Sa at the
// column's period), zero at the top, whatever the static part.
TEST(DiagramaSismico, LaCombinacionSismicaDibujaSuMagnitudYNoTieneDeformada) {
    const double L = 4, m = 10, k = 3 * 2e8 * 3e-5 / (L * L * L);
    const double T = 2 * std::acos(-1.0) * std::sqrt(m / k);
    const double Sa = 4 - 1.5 * (T - 1);  // the spectrum's line from 1 s to 3 s
    cargarYResolver(
        "nudos: 1 0 0 0  2 0 0 4\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n"
        "seccionGenerica: C 0.01 2e-5 3e-5 4e-5 2e8 0.3 0  1\nmasaNudo: 10 0 0 0  2\n"
        "modos: 3 9.81 1\nespectro: S1  0 2  0.5 4  1 4  3 1\nsismo: E S1  1 0 0  0.05\n"
        "puntual: W 0 0 -1 0 0 0  2\ncombo: W 1 W\ncombo: E 1 E\n");
    calcularModosYSismoCargados();
    const ResultadoAnalisis& a = analisisDePrueba();
    ASSERT_TRUE(a.sismo.calculados());
    flags[verValores] = 0;
    flags[verOrdenadas] = 0;
    const Captura c = capturar([&] { plotMomentoY(1, s); }, 100);
    ASSERT_EQ(c.segmentos.size(), 20u);
    double mayor = 0, enLaCima = 1e300;
    for (const SegmentoCapturado& t : c.segmentos)
        for (const V& p : {t.a, t.b}) {
            mayor = std::max(mayor, std::hypot(p.x(), p.y()));
            if (std::abs(p.z() - L) < 1e-4) enLaCima = std::min(enLaCima, std::hypot(p.x(), p.y()));
        }
    EXPECT_NEAR(mayor, s * m * Sa * L, 1e-6);
    EXPECT_NEAR(enLaCima, 0, 1e-6);
    EXPECT_TRUE(capturar([&] { plotDeformada(1, 1.0); }, 100).segmentos.empty());
    EXPECT_FALSE(capturar([&] { plotDeformada(0, 1.0); }, 100).segmentos.empty());
}
