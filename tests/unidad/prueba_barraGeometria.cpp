// Orientation, length, transformation and DOF numbers of the frame member.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/unidad/prueba_barraComun.h"

namespace {

constexpr double pi = 3.141592653589793;
const Eigen::Vector3d X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

struct CasoOrientacion {
    const char* nombre;
    Eigen::Vector3d inicio, fin;
    bool conRotacion;
    double rotacionGrados;
    // Expected local axes in global coordinates.
    Eigen::Vector3d ejeX, ejeY, ejeZ;
    double alfaDeg, betaDeg, gammaDeg;
};

void PrintTo(const CasoOrientacion& c, std::ostream* os) { *os << c.nombre; }

// Expected axes by hand: y in the vertical plane of the member pointing up,
// z = x cross y; vertical members take y = -X (up) or +X (down); a roll turns
// y and z about x by the right-hand rule.
const CasoOrientacion casosOrientacion[] = {
    {"planta_4_3", {0, 0, 0}, {4, 3, 0}, false, 0, {0.8, 0.6, 0}, Z, {0.6, -0.8, 0}, 90, 0,
     180 * std::acos(0.8) / pi},
    {"segun_X", {0, 0, 0}, {2, 0, 0}, false, 0, X, Z, -Y, 90, 0, 0},
    {"segun_Y", {0, 0, 0}, {0, 2, 0}, false, 0, Y, Z, X, 90, 0, 90},
    {"segun_menos_X", {0, 0, 0}, {-5, 0, 0}, false, 0, -X, Z, Y, 90, 0, 180},
    {"segun_menos_Y", {0, 0, 0}, {0, -2, 0}, false, 0, -Y, Z, -X, 90, 0, -90},
    {"vertical_subiendo", {0, 0, 0}, {0, 0, 3}, false, 0, Z, -X, -Y, 90, -90, 0},
    {"vertical_bajando", {0, 0, 3}, {0, 0, 0}, false, 0, -Z, X, -Y, 90, 90, 0},
    {"inclinada_X_Z", {0, 0, 0}, {3, 0, 4}, false, 0, {0.6, 0, 0.8}, {-0.8, 0, 0.6}, -Y, 90,
     -180 * std::asin(0.8) / pi, 0},
    {"rotada_90", {0, 0, 0}, {2, 0, 0}, true, 90, X, -Y, -Z, 180, 0, 0},
    {"vertical_rotada_90", {0, 0, 0}, {0, 0, 3}, true, 90, Z, -Y, X, 180, -90, 0},
};

class OrientacionBarra : public testing::TestWithParam<CasoOrientacion> {};

TEST_P(OrientacionBarra, EjesLocalesYAngulos) {
    const CasoOrientacion& c = GetParam();
    objBarra3d b = barraEntre(c.inicio, c.fin);
    if (c.conRotacion) b.setRotacion(c.rotacionGrados);
    const Eigen::Matrix3d R = rotacionDe(b);
    // R maps each local axis, written in global coordinates, onto its unit vector.
    EXPECT_TRUE((R * c.ejeX).isApprox(X, 1e-12)) << (R * c.ejeX).transpose();
    EXPECT_TRUE((R * c.ejeY).isApprox(Y, 1e-12)) << (R * c.ejeY).transpose();
    EXPECT_TRUE((R * c.ejeZ).isApprox(Z, 1e-12)) << (R * c.ejeZ).transpose();
    EXPECT_NEAR(b.getAlfaDeg(), c.alfaDeg, 1e-12);
    EXPECT_NEAR(b.getBetaDeg(), c.betaDeg, 1e-12);
    EXPECT_NEAR(b.getGammaDeg(), c.gammaDeg, 1e-12);
    EXPECT_NEAR(b.getLongitud(), (c.fin - c.inicio).norm(), 1e-14);
    // T is block-diagonal with R four times and Tt is its transpose.
    const Eigen::MatrixXd T = b.getT();
    for (int k = 0; k < 4; ++k) EXPECT_TRUE((T.block<3, 3>(3 * k, 3 * k).isApprox(R)));
    EXPECT_TRUE((T * T.transpose()).isIdentity(1e-12));
}

INSTANTIATE_TEST_SUITE_P(Casos, OrientacionBarra, testing::ValuesIn(casosOrientacion),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(OrientacionBarra, UnaRotacionReemplazaALaAnterior) {
    objBarra3d b = barraEntre({0, 0, 0}, {2, 0, 0});
    b.setRotacion(30);
    b.setRotacion(0);
    EXPECT_DOUBLE_EQ(b.getAlfa(), pi / 2);
    EXPECT_TRUE((rotacionDe(b) * Z).isApprox(Y, 1e-12));
}

// In a plane parallel to X-Z the cosine of the plan angle is exactly +-1, but
// these lengths round it past 1 (by 4e-16); the angle must stay 0 or pi.
TEST(OrientacionBarra, PlanoXZConRedondeoDaGammaExacto) {
    objBarra3d haciaMasX = barraEntre({0, 0, 0}, {0.1, 0, 0.6});
    objBarra3d haciaMenosX = barraEntre({0, 0, 0}, {-0.1, 0, 0.6});
    EXPECT_EQ(haciaMasX.getGamma(), 0.0);
    EXPECT_EQ(haciaMenosX.getGamma(), pi);
    // The first row of R is then the member's direction.
    const Eigen::Vector3d d = Eigen::Vector3d(-0.1, 0, 0.6).normalized();
    EXPECT_TRUE(rotacionDe(haciaMenosX).row(0).transpose().isApprox(d, 1e-12));
}

TEST(OrientacionBarra, NudosCoincidentesAvisanYDejanAngulosNulos) {
    testing::internal::CaptureStdout();
    objBarra3d b = barraEntre({1, 2, 3}, {1, 2, 3}, 42);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("Advertencia: la barra 42"), std::string::npos) << salida;
    EXPECT_NE(salida.find("longitud 0"), std::string::npos) << salida;
    EXPECT_EQ(b.getLongitud(), 0.0);
    EXPECT_EQ(b.getBeta(), 0.0);
    EXPECT_EQ(b.getGamma(), 0.0);
    EXPECT_TRUE(b.getT().allFinite());
}

TEST(OrientacionBarra, LaGeometriaSeCalculaUnaSolaVez) {
    objBarra3d b = barraEntre({0, 0, 0}, {4, 3, 0});
    b.setNudoInicio(0, 1, 1, 1);
    EXPECT_EQ(b.getXi(), 1.0);
    EXPECT_EQ(b.getLongitud(), 5.0);
    EXPECT_NEAR(b.getGamma(), std::acos(0.8), 1e-15);
}

TEST(GradosDeLibertadBarra, SeisPorNudoEnBaseUno) {
    objBarra3d b;
    b.resetFlags();
    b.setNudoInicio(0, 0, 0, 0);
    b.setNudoFinal(3, 1, 0, 0);
    Eigen::VectorXi esperado(12);
    esperado << 1, 2, 3, 4, 5, 6, 19, 20, 21, 22, 23, 24;
    EXPECT_EQ(b.getGdl(), esperado);
}

TEST(GradosDeLibertadBarra, SinNudoFinalAvisaYDevuelveCeros) {
    objBarra3d b;
    b.resetFlags();
    b.setNoBarraUsuario(15);
    b.setNudoInicio(2, 0, 0, 0);
    testing::internal::CaptureStdout();
    const Eigen::VectorXi g = b.getGdl();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Definir primero los nudos de la barra 15\n");
    EXPECT_EQ(g, Eigen::VectorXi::Zero(12));
}

}  // namespace
