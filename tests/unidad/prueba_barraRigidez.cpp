// Stiffness of the frame member in local and global axes.
#include <gtest/gtest.h>

#include <string>

#include "tests/unidad/prueba_barraComun.h"

namespace {

constexpr double E = 200000, nu = 0.25, Gm = E / 2.5;
constexpr double A = 0.01, Iy = 2e-5, Iz = 8e-5, Jt = 3e-6;

objBarra3d barraConSeccion(const Eigen::Vector3d& i, const Eigen::Vector3d& f, double rot = 0) {
    objBarra3d b = barraEntre(i, f);
    b.setRotacion(rot);
    b.setSeccionGenerica(A, Iy, Iz, Jt);
    b.setModuloEyPoisson(E, nu);
    return b;
}

TEST(RigidezLocal, TerminoAxialDeUnaBarraDeDosMetros) {
    objBarra3d b = barraConSeccion({0, 0, 0}, {2, 0, 0});
    const Eigen::MatrixXd k = b.getKLocal();
    EXPECT_NEAR(k(0, 0), 1000, 1e-9);  // E A / L = 200000 * 0.01 / 2
    EXPECT_NEAR(k(0, 6), -1000, 1e-9);
    EXPECT_TRUE(k.isApprox(k.transpose(), 1e-14));
    // Each translation row balances over the translations of its direction.
    for (int fila : {0, 1, 2, 6, 7, 8})
        EXPECT_NEAR(k(fila, fila % 6) + k(fila, fila % 6 + 6), 0, 1e-9) << fila;
}

struct CasoInercias {
    const char* nombre;
    Eigen::Vector3d fin;
    double rotacion;
    // Diagonal of the start node's block of kGlobal: X, Y, Z, then about X, Y, Z.
    double esperado[6];
};

void PrintTo(const CasoInercias& c, std::ostream* os) { *os << c.nombre; }

// Which stiffness each global direction takes, from the local axes of each
// member: translation along local y bends about z (12 E Iz / L^3), along
// local z about y (12 E Iy / L^3); rotation about local z gives 4 E Iz / L.
constexpr double L = 3;
constexpr double ax = E * A / L, tor = Gm * Jt / L;
constexpr double ty = 12 * E * Iz / (L * L * L), tz = 12 * E * Iy / (L * L * L);
constexpr double gy = 4 * E * Iy / L, gz = 4 * E * Iz / L;
const CasoInercias casosInercias[] = {
    // y = +Z, z = -Y
    {"segun_X", {L, 0, 0}, 0, {ax, tz, ty, tor, gz, gy}},
    // y = -Y, z = -Z
    {"segun_X_rotada_90", {L, 0, 0}, 90, {ax, ty, tz, tor, gy, gz}},
    // y = +Z, z = +X
    {"segun_Y", {0, L, 0}, 0, {tz, ax, ty, gz, tor, gy}},
    // y = -X, z = -Y
    {"vertical", {0, 0, L}, 0, {ty, tz, ax, gy, gz, tor}},
};

class InerciaQueGobierna : public testing::TestWithParam<CasoInercias> {};

TEST_P(InerciaQueGobierna, DiagonalGlobalDelNudoInicial) {
    const CasoInercias& c = GetParam();
    objBarra3d b = barraConSeccion({0, 0, 0}, c.fin, c.rotacion);
    const Eigen::MatrixXd k = b.getKGlobal();
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(k(i, i), c.esperado[i], 1e-9 * c.esperado[i]) << i;
    EXPECT_NEAR(k(0, 6), -k(0, 0), 1e-9 * k(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Casos, InerciaQueGobierna, testing::ValuesIn(casosInercias),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A rigid-body motion strains nothing: K u = 0 for the three translations and
// small rotations about the three global axes (through the origin), on an
// inclined and rolled member.
TEST(RigidezGlobal, SimetricaYSinFuerzasEnMovimientosDeCuerpoRigido) {
    const Eigen::Vector3d pi(1, 2, 3), pf(4, -1, 7);
    objBarra3d b = barraConSeccion(pi, pf, 30);
    const Eigen::MatrixXd k = b.getKGlobal();
    const double escala = k.cwiseAbs().maxCoeff();
    EXPECT_TRUE(k.isApprox(k.transpose(), 1e-12));
    for (int eje = 0; eje < 3; ++eje) {
        const Eigen::Vector3d e = Eigen::Vector3d::Unit(eje);
        Eigen::VectorXd traslacion = Eigen::VectorXd::Zero(12);
        traslacion.segment<3>(0) = e;
        traslacion.segment<3>(6) = e;
        Eigen::VectorXd giro(12);
        giro << e.cross(pi), e, e.cross(pf), e;
        EXPECT_LT((k * traslacion).norm(), 1e-12 * escala) << "traslación " << eje;
        EXPECT_LT((k * giro).norm(), 1e-12 * escala * pf.norm()) << "giro " << eje;
    }
}

TEST(RigidezGlobal, SinMaterialAvisaEnCadaPedidoYNoAportaRigidez) {
    objBarra3d b = barraEntre({0, 0, 0}, {2, 0, 0}, 33);
    b.setSeccionRectangular(0.2, 0.3);
    testing::internal::CaptureStdout();
    const Eigen::MatrixXd k1 = b.getKGlobal();
    const Eigen::MatrixXd k2 = b.getKGlobal();
    const std::string mensaje = "No están definidas E, poisson, o Sección del Elemento: 33\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), mensaje + mensaje);
    EXPECT_EQ(k1, Eigen::MatrixXd::Zero(12, 12));
    EXPECT_EQ(k2, Eigen::MatrixXd::Zero(12, 12));
}

TEST(RigidezGlobal, BarraDeLongitudNulaAvisaYNoAportaRigidez) {
    testing::internal::CaptureStdout();
    objBarra3d b = barraEntre({1, 1, 1}, {1, 1, 1}, 34);
    b.setSeccionRectangular(0.2, 0.3);
    b.setModuloEyPoisson(E, nu);
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    const Eigen::MatrixXd k = b.getKGlobal();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Longitud nula (nudos coincidentes) en el Elemento: 34\n");
    EXPECT_EQ(k, Eigen::MatrixXd::Zero(12, 12));
}

}  // namespace
