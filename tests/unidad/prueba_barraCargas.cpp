// Distributed loads, load combinations and equivalent nodal loads of the
// frame member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unidad/prueba_barraComun.h"

namespace {

constexpr double L = 4, q = 3, p = 2, t = 5;

enum class Carga { X, Y, Z, T };

struct CasoEquivalentes {
    const char* nombre;
    Carga tipo;
    double v1, v2;
    double esperado[12];  // local: u, v, w, thx, thy, thz at each end
};

void PrintTo(const CasoEquivalentes& c, std::ostream* os) { *os << c.nombre; }

// Consistent nodal loads = minus the textbook fixed-end reactions of a beam
// fixed at both ends: uniform qL/2 and qL^2/12; triangular 0 -> q 3qL/20,
// 7qL/20, qL^2/30, qL^2/20; axial 0 -> p at the far end pL/6, pL/3.
// About local y the end moments change sign because dw/dx = -thy.
const CasoEquivalentes casosEquivalentes[] = {
    {"uniforme_y", Carga::Y, q, q,
     {0, q * L / 2, 0, 0, 0, q * L * L / 12, 0, q * L / 2, 0, 0, 0, -q * L * L / 12}},
    {"triangular_y", Carga::Y, 0, q,
     {0, 3 * q * L / 20, 0, 0, 0, q * L * L / 30, 0, 7 * q * L / 20, 0, 0, 0, -q * L * L / 20}},
    {"uniforme_z", Carga::Z, q, q,
     {0, 0, q * L / 2, 0, -q * L * L / 12, 0, 0, 0, q * L / 2, 0, q * L * L / 12, 0}},
    {"triangular_z_decreciente", Carga::Z, q, 0,
     {0, 0, 7 * q * L / 20, 0, -q * L * L / 20, 0, 0, 0, 3 * q * L / 20, 0, q * L * L / 30, 0}},
    {"axial_decreciente", Carga::X, p, 0, {p * L / 3, 0, 0, 0, 0, 0, p * L / 6, 0, 0, 0, 0, 0}},
    {"torsor", Carga::T, t, 0, {0, 0, 0, t * L / 2, 0, 0, 0, 0, 0, t * L / 2, 0, 0}},
};

void aplicar(objBarra3d& b, Carga tipo, const std::string& caso, double v1, double v2) {
    switch (tipo) {
        case Carga::X: b.setDistribuidaLocalX(caso, v1, v2); break;
        case Carga::Y: b.setDistribuidaLocalY(caso, v1, v2); break;
        case Carga::Z: b.setDistribuidaLocalZ(caso, v1, v2); break;
        case Carga::T: b.setDistribuidaLocalT(caso, v1); break;
    }
}

class CargasEquivalentes : public testing::TestWithParam<CasoEquivalentes> {};

TEST_P(CargasEquivalentes, SonLasReaccionesDeEmpotramientoCambiadas) {
    const CasoEquivalentes& c = GetParam();
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    aplicar(b, c.tipo, "D", c.v1, c.v2);
    b.setCombo("K1", 1, "D");
    const Eigen::MatrixXd eq = b.getCargasEquivalentesLocales();
    ASSERT_EQ(eq.rows(), 12);
    ASSERT_EQ(eq.cols(), 1);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(eq(i, 0), c.esperado[i], 1e-12) << "fila " << i;
}

INSTANTIATE_TEST_SUITE_P(Casos, CargasEquivalentes, testing::ValuesIn(casosEquivalentes),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Along +Y the local axes are x = +Y, y = +Z, z = +X: a local-y load acts
// along global Z and its end moments are about global X.
TEST(CargasEquivalentes, EnEjesGlobalesSiguenLosEjesLocales) {
    objBarra3d b = barraEntre({0, 0, 0}, {0, L, 0});
    b.setDistribuidaLocalY("D", q, q);
    b.setCombo("K1", 1, "D");
    b.getKGlobal();
    Eigen::VectorXd esperado = Eigen::VectorXd::Zero(12);
    esperado(2) = esperado(8) = q * L / 2;
    esperado(3) = q * L * L / 12;
    esperado(9) = -q * L * L / 12;
    EXPECT_TRUE(b.getCargasEquivalentesGlobales().col(0).isApprox(esperado, 1e-12));
}

struct CasoGlobal {
    const char* nombre;
    Eigen::Vector3d fin, direccion;
    double fila[7];
};

void PrintTo(const CasoGlobal& c, std::ostream* os) { *os << c.nombre; }

// The full intensity acts along the direction; it splits among the local axes
// by the direction cosines (local y of the 3-0-4 member is (-0.8, 0, 0.6)).
constexpr double w = 10;
const CasoGlobal casosGlobales[] = {
    {"gravedad_sobre_viga", {L, 0, 0}, {0, 0, -1}, {0, 0, -w, -w, 0, 0, 0}},
    {"direccion_sin_normalizar", {L, 0, 0}, {0, 0, -5}, {0, 0, -w, -w, 0, 0, 0}},
    {"gravedad_sobre_barra_inclinada", {3, 0, 4}, {0, 0, -1},
     {-0.8 * w, -0.8 * w, -0.6 * w, -0.6 * w, 0, 0, 0}},
    {"horizontal_sobre_viga", {L, 0, 0}, {0, 1, 0}, {0, 0, 0, 0, -w, -w, 0}},
};

class CargaGlobal : public testing::TestWithParam<CasoGlobal> {};

TEST_P(CargaGlobal, SeDescomponeEnEjesLocales) {
    const CasoGlobal& c = GetParam();
    objBarra3d b = barraEntre({0, 0, 0}, c.fin);
    b.setDistribuidaGlobal("W", w, w, c.direccion.x(), c.direccion.y(), c.direccion.z());
    b.setCombo("K", 1, "W");
    const Eigen::MatrixXd fila = b.getMatrizCargasCombo();
    ASSERT_EQ(fila.rows(), 1);
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(fila(0, k), c.fila[k], 1e-12) << k;
}

INSTANTIATE_TEST_SUITE_P(Casos, CargaGlobal, testing::ValuesIn(casosGlobales),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(CargaGlobal, DireccionNulaAvisaYNoSeAplica) {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0}, 21);
    testing::internal::CaptureStdout();
    b.setDistribuidaGlobal("VIENTO", w, w, 0, 0, 0);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("barra 21"), std::string::npos) << salida;
    EXPECT_NE(salida.find("VIENTO"), std::string::npos) << salida;
    b.setCombo("K", 1, "VIENTO");
    EXPECT_EQ(b.getMatrizCargasCombo(), Eigen::MatrixXd::Zero(1, 7));
    EXPECT_TRUE(b.getCargasEquivalentesLocales().allFinite());
}

TEST(Combinaciones, SumanFactorPorCasoYConservanElOrden) {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    b.setDistribuidaLocalY("D", 1, 2);
    b.setDistribuidaLocalY("D", 10, 20);  // two loads of one case both count
    b.setDistribuidaLocalZ("W", 3, 3);
    b.setDistribuidaLocalT("W", 4);
    b.setCombo("K", 1.4, "D");
    b.setCombo("K", 1.7, "W");
    b.setCombo("SOLO_W", 1, "W");
    b.setCombo("SOLO_W", 1, "W");        // the same pair twice counts twice
    b.setCombo("SIN_CARGA", 1, "NIEVE");  // a case this member does not carry
    EXPECT_EQ(b.getEtiquetasCombo(), (std::vector<std::string>{"K", "SOLO_W", "SIN_CARGA"}));
    Eigen::MatrixXd esperado(3, 7);
    esperado << 0, 0, 1.4 * 11, 1.4 * 22, 1.7 * 3, 1.7 * 3, 1.7 * 4,
                0, 0, 0, 0, 6, 6, 8,
                0, 0, 0, 0, 0, 0, 0;
    EXPECT_TRUE(b.getMatrizCargasCombo().isApprox(esperado, 1e-14));
    EXPECT_DOUBLE_EQ(b.getFyIniCombo(0), 1.4 * 11);
    EXPECT_DOUBLE_EQ(b.getFyFinCombo(0), 1.4 * 22);
    EXPECT_DOUBLE_EQ(b.getFzIniCombo(1), 6);
    EXPECT_DOUBLE_EQ(b.getFzFinCombo(1), 6);
    EXPECT_DOUBLE_EQ(b.getTCombo(1), 8);
    EXPECT_DOUBLE_EQ(b.getFxIniCombo(2), 0);
    EXPECT_DOUBLE_EQ(b.getFxFinCombo(2), 0);
    EXPECT_EQ(b.getCargasEquivalentesLocales().cols(), 3);
}

TEST(Combinaciones, SinCombinacionesLasTablasNoTienenColumnas) {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    b.setDistribuidaLocalY("D", q, q);
    b.getKGlobal();
    EXPECT_EQ(b.getMatrizCargasCombo().rows(), 0);
    EXPECT_EQ(b.getCargasEquivalentesLocales().cols(), 0);
    EXPECT_EQ(b.getCargasEquivalentesGlobales().cols(), 0);
}

// Callers pass valid indices; an invalid one must still not read past a table.
TEST(Combinaciones, IndiceFueraDeRangoNoLeeFueraDeLaTabla) {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    b.setDistribuidaLocalY("D", q, q);
    b.setCombo("K", 1, "D");
    EXPECT_EQ(b.getFyIniCombo(1), 0.0);
    EXPECT_EQ(b.getFyIniCombo(-1), 0.0);
    EXPECT_EQ(b.getSolicitacionVy(3, 21).row(1), Eigen::RowVectorXd::Zero(21));
}

// The table grows many times while rows are appended; every earlier row must
// keep its value and stay reachable by name. Combination k is (k + 1) x D, so
// its qy values are (k + 1) q; the last call adds 0.5 D to the first row.
TEST(Combinaciones, MuchasCombinacionesConservanCadaFila) {
    constexpr int nc = 37;
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    b.setDistribuidaLocalY("D", q, q);
    for (int k = 0; k < nc; ++k) b.setCombo("K" + std::to_string(k), k + 1, "D");
    b.setCombo("K0", 0.5, "D");
    const Eigen::MatrixXd combos = b.getMatrizCargasCombo();
    ASSERT_EQ(combos.rows(), nc);
    ASSERT_EQ(combos.cols(), 7);
    for (int k = 0; k < nc; ++k) {
        const double factor = k == 0 ? 1.5 : k + 1;
        EXPECT_DOUBLE_EQ(combos(k, 2), factor * q) << k;
        EXPECT_DOUBLE_EQ(b.getFyFinCombo(k), factor * q) << k;
        EXPECT_EQ(b.getEtiquetasCombo()[static_cast<std::size_t>(k)], "K" + std::to_string(k));
    }
}

}  // namespace

// A load at right angles to an inclined member has no axial part, exactly:
// (2, -1, 0) is perpendicular to the member (1, 2, 3). A rounding residue there
// would be drawn as an axial load and give the axial diagram a slope that does
// not exist.
TEST(CargaGlobal, PerpendicularAlEjeNoDejaResiduoAxial) {
    objBarra3d b = barraEntre({0, 0, 0}, {1, 2, 3});
    b.setRotacion(20);
    b.setDistribuidaGlobal("G", w, w, 2, -1, 0);
    b.setCombo("K", 1, "G");
    EXPECT_EQ(b.getFxIniCombo(0), 0.0);
    EXPECT_EQ(b.getFxFinCombo(0), 0.0);
    EXPECT_NEAR(std::hypot(b.getFyIniCombo(0), b.getFzIniCombo(0)), w, 1e-12);
}
