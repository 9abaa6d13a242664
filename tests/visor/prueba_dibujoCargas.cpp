// The loads of a combination: nodal forces and moments, the member loads
// across, along and about the member, drawn to scale S = 0.1.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "../unidad/cargarModelo.h"
#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

using V = Eigen::Vector3d;

const V kFuerza(0.8, 0.2, 0.2), kMomento(0.8, 0.8, 0.2), kCargaY(0.2, 0.2, 0),
    kCargaZ(0, 0.2, 0.2), kAxial(0.7, 0.2, 0.2), kTorsor(0.2, 0.2, 0.2);

// One member of length 10 along X: local x = X, local y = +Z, local z = -Y.
// Each combination holds one kind of load.
const char* kViga = R"(
nudos: 1 0 0 0   2 10 0 0
barras: 1 1 2
apoyo: 1 1 1 1 1 1   1
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1
puntual: P   10 0 0   0 5 0   2
distribuidaLocalY: QY  -2 -2   1
distribuidaLocalZ: QZ   0 4    1
distribuidaLocalX: AX  -3 3    1
distribuidaLocalX: AXP  1 1    1
distribuidaLocalT: T    2      1
distribuidaGlobal: G   10 10  0 0 -1   1
combo: NODAL 1 P
combo: NODALNEG -1 P
combo: UNIFORMEY 1 QY
combo: TRIANGULARZ 1 QZ
combo: AXIALMEDIACERO 1 AX
combo: AXIALPOSITIVA 1 AXP
combo: TORSORPOS 1 T
combo: TORSORNEG -1 T
combo: NULA 0 P
combo: GRAVEDAD 1 G
)";
enum { kNodal, kNodalNeg, kUniformeY, kTriangularZ, kAxialCero, kAxialPos, kTorPos, kTorNeg,
       kNula, kGravedad };

const double S = 0.1;

class DibujoCargas : public ::testing::Test {
protected:
    void SetUp() override {
        cargarTexto(kViga);
        ASSERT_EQ(noCombos, 10);
        prepararVisor();
    }
    static Captura cargas(int j) {
        return capturar([j] { plotCarga(j, S); }, 100);
    }
};

bool sobreElEje(const SegmentoCapturado& s) {
    return std::abs(s.a.y()) + std::abs(s.a.z()) + std::abs(s.b.y()) + std::abs(s.b.z()) < 1e-4;
}

}  // namespace

TEST_F(DibujoCargas, FuerzaNodalTerminaEnElNudoYSuRotuloMuestraElValorAbsoluto) {
    // Px = 10: tail at x - Px S = 9; Px = -10: tail at 11. Both labelled 10.
    struct Caso {
        int combo;
        double cola;
    } casos[] = {{kNodal, 9}, {kNodalNeg, 11}};
    for (const Caso& k : casos) {
        const int antes = profundidadModelview();
        const Captura c = cargas(k.combo);
        EXPECT_EQ(profundidadModelview(), antes);
        const auto f = deColor(c, kFuerza);
        EXPECT_TRUE(haySegmento(f, V(k.cola, 0, 0), V(10, 0, 0)));
        const Captura rotulo = capturar(
            [&] {
                glColor3d(kFuerza.x(), kFuerza.y(), kFuerza.z());
                drawNumFloatFacing(k.cola, 0, 0, 10, precision, escalaTexto, 1);
            },
            100);
        EXPECT_TRUE(contieneTodos(f, rotulo.segmentos));
    }
}

TEST_F(DibujoCargas, MomentoNodalEsUnVectorDeDobleCabezaDesdeElNudo) {
    // My = 5: shafts from the node to y = 0.5 and y = 0.35 (0.7 of it).
    const auto m = deColor(cargas(kNodal), kMomento);
    EXPECT_TRUE(haySegmento(m, V(10, 0, 0), V(10, 0.5, 0)));
    EXPECT_TRUE(haySegmento(m, V(10, 0, 0), V(10, 0.35, 0)));
    const auto n = deColor(cargas(kNodalNeg), kMomento);
    EXPECT_TRUE(haySegmento(n, V(10, 0, 0), V(10, -0.5, 0)));
}

TEST_F(DibujoCargas, CargaUniformeNegativaEnYSeDibujaDelLadoPositivoApuntandoALaBarra) {
    // q = -2 along local y lies at local y = +0.2, which is model +Z here.
    const auto s = deColor(cargas(kUniformeY), kCargaY);
    for (int k = 0; k <= 10; ++k) EXPECT_TRUE(haySegmento(s, V(k, 0, 0.2), V(k, 0, 0))) << k;
    EXPECT_TRUE(haySegmento(s, V(0, 0, 0.2), V(10, 0, 0.2)));
    for (const SegmentoCapturado& t : s) {
        EXPECT_GE(t.a.z(), -1e-4);
        EXPECT_GE(t.b.z(), -1e-4);
    }
}

TEST_F(DibujoCargas, CargaTriangularEnZConUnExtremoNulo) {
    // q from 0 to 4 along local z (model -Y): drawn at model Y = +q S; the
    // first station has no arrow at all.
    const auto s = deColor(cargas(kTriangularZ), kCargaZ);
    EXPECT_EQ(s.size(), 10u * 5 + 1);
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(haySegmento(s, V(k, 0.04 * k, 0), V(k, 0, 0))) << k;
    EXPECT_TRUE(haySegmento(s, V(0, 0, 0), V(10, 0.4, 0)));
}

TEST_F(DibujoCargas, CargaAxialMuestraPuntasSegunElSignoDeLaMedia) {
    int enEje = 0;
    for (const SegmentoCapturado& t : deColor(cargas(kAxialCero), kAxial)) enEje += sobreElEje(t);
    EXPECT_EQ(enEje, 0) << "mean 0: no arrow heads";

    // Mean > 0: eleven heads along +x whose barbs trail back towards -x.
    const double g = distCamObj / 75;
    int puntas = 0;
    for (const SegmentoCapturado& t : deColor(cargas(kAxialPos), kAxial)) {
        if (!sobreElEje(t)) continue;
        ++puntas;
        EXPECT_NEAR(std::abs(t.b.x() - t.a.x()), 0.0001, 2e-5);
    }
    EXPECT_EQ(puntas, 11);
    EXPECT_TRUE(haySegmento(deColor(cargas(kAxialPos), kAxial), V(5.0001, 0, 0),
                            V(5.0001 - g, g / 3, 0), 2e-3) ||
                haySegmento(deColor(cargas(kAxialPos), kAxial), V(5.0001, 0, 0),
                            V(5.0001 - g, -g / 3, 0), 2e-3));
}

TEST_F(DibujoCargas, TorsorGiraSegunLaReglaDeLaManoDerechaPorSuSigno) {
    // At each of the 11 stations the tiny shaft that puts the head on the arc
    // runs tangent to the circle; (radius x direction) along +X gives the sense.
    const double L = 10, largoAsta = std::hypot(L / 1000, L / 3000);
    struct Caso {
        int combo;
        double sentido;
    } casos[] = {{kTorPos, 1}, {kTorNeg, -1}};
    for (const Caso& k : casos) {
        int astas = 0;
        for (const SegmentoCapturado& t : deColor(cargas(k.combo), kTorsor)) {
            if (std::abs((t.b - t.a).norm() - largoAsta) > 1e-3) continue;
            ++astas;
            const V radio(0, t.b.y(), t.b.z());
            EXPECT_NEAR(radio.norm(), L / 40, 1e-3);
            EXPECT_GT(k.sentido * radio.cross(t.b - t.a).x(), 0);
        }
        EXPECT_EQ(astas, 11);
    }
}

TEST_F(DibujoCargas, CombinacionNulaYElementosOcultosNoDibujanNada) {
    EXPECT_TRUE(cargas(kNula).segmentos.empty());
    nudosAislados.setZero();
    barrasAisladas.setZero();
    for (int j : {kNodal, kUniformeY, kTriangularZ, kAxialPos, kTorPos})
        EXPECT_TRUE(cargas(j).segmentos.empty()) << j;
}

TEST_F(DibujoCargas, CargaGlobalVerticalSoloSeDibujaAcrossLocalY) {
    // 10 along -Z on a member along X is 10 along local -y and nothing else;
    // the rounding residue left in local z and x draws no arrows and no labels.
    const Captura c = cargas(kGravedad);
    EXPECT_TRUE(haySegmento(deColor(c, kCargaY), V(0, 0, 1), V(10, 0, 1)));
    EXPECT_TRUE(deColor(c, kCargaZ).empty());
    EXPECT_TRUE(deColor(c, V(0.3, 0.7, 0.7)).empty());
    EXPECT_TRUE(deColor(c, kAxial).empty());
    EXPECT_TRUE(deColor(c, kTorsor).empty());
}
