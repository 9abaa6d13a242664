// Mass matrices of the frame member against the kinetic energy of rigid
// motions, which the cubic shape functions reproduce exactly: for a velocity
// field v(x), 1/2 d^T M d = 1/2 (integral of rho A v^2 dx + rotations' share).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <Eigen/Eigenvalues>

#include "tests/unidad/prueba_barraComun.h"

namespace {

constexpr double E = 200000, nu = 0.25;
constexpr double A = 0.01, Iy = 2e-5, Iz = 8e-5, Jt = 3e-6;
constexpr double peso = 78.5, g = 9.81, rho = peso / g;

objBarra3d barraConMasa(const Eigen::Vector3d& i, const Eigen::Vector3d& f, double rot = 0) {
    objBarra3d b = barraEntre(i, f);
    b.setRotacion(rot);
    b.setSeccionGenerica(A, Iy, Iz, Jt);
    b.setModuloEyPoisson(E, nu);
    b.setPesoEspecifico(peso);
    return b;
}

Eigen::VectorXd extremos(const Eigen::Vector3d& d1, const Eigen::Vector3d& g1,
                         const Eigen::Vector3d& d2, const Eigen::Vector3d& g2) {
    Eigen::VectorXd d(12);
    d << d1, g1, d2, g2;
    return d;
}

struct CasoOrientacion {
    const char* nombre;
    Eigen::Vector3d inicio, fin;
    double rotacion;
};

void PrintTo(const CasoOrientacion& c, std::ostream* os) { *os << c.nombre; }

const CasoOrientacion orientaciones[] = {
    {"segun_X", {0, 0, 0}, {3, 0, 0}, 0},
    {"segun_Y_rotada", {0, 0, 0}, {0, 3, 0}, 30},
    {"vertical", {1, 1, 0}, {1, 1, 3}, 0},
    {"inclinada_y_rotada", {1, 2, 3}, {4, -1, 7}, 50},
};

class MasaGlobal : public testing::TestWithParam<CasoOrientacion> {};

// A rigid translation carries the whole member, rho A L, along any global
// direction and for both kinds of mass; both matrices are symmetric and
// positive semi-definite.
TEST_P(MasaGlobal, TraslacionRigidaLlevaTodaLaMasa) {
    const CasoOrientacion& c = GetParam();
    for (TipoMasa tipo : {TipoMasa::consistente, TipoMasa::concentrada}) {
        objBarra3d b = barraConMasa(c.inicio, c.fin, c.rotacion);
        const Eigen::MatrixXd m = b.getMasaGlobal(g, tipo);
        const double total = rho * A * (c.fin - c.inicio).norm();
        for (int eje = 0; eje < 3; ++eje) {
            const Eigen::Vector3d e = Eigen::Vector3d::Unit(eje), cero = Eigen::Vector3d::Zero();
            const Eigen::VectorXd r = extremos(e, cero, e, cero);
            EXPECT_NEAR(r.dot(m * r), total, 1e-12 * total) << "eje " << eje;
        }
        EXPECT_TRUE(m.isApprox(m.transpose(), 1e-14));
        const Eigen::VectorXd autovalores = Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(m).eigenvalues();
        EXPECT_GT(autovalores.minCoeff(), -1e-12 * autovalores.maxCoeff());
    }
}

INSTANTIATE_TEST_SUITE_P(Orientaciones, MasaGlobal, testing::ValuesIn(orientaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoGiroRigido {
    const char* nombre;
    TipoMasa tipo;
    int eje;          // local axis of the turn through the start node
    double esperado;  // d^T M d for a unit angular velocity
};

void PrintTo(const CasoGiroRigido& c, std::ostream* os) { *os << c.nombre; }

// Member along +X of length L; a unit turn about a local axis through the
// start node. Consistent: the shape functions hold the linear field exactly,
// integral of rho A x^2 = rho A L^3 / 3 plus the sections' own turning, rho I L
// (about x every fibre turns at its distance r from the axis: rho Ip L with
// Ip = integral of r^2 dA = Iy + Iz, which is not the torsion constant J).
// Lumped: the far end's rho A L / 2 at distance L, and the halves of the
// rotary inertia at both ends.
constexpr double L = 3, Ip = Iy + Iz;
const CasoGiroRigido girosRigidos[] = {
    {"consistente_torsion", TipoMasa::consistente, 0, rho * Ip * L},
    {"consistente_en_plano_xz", TipoMasa::consistente, 1, rho * A * L * L * L / 3 + rho * Iy * L},
    {"consistente_en_plano_xy", TipoMasa::consistente, 2, rho * A * L * L * L / 3 + rho * Iz * L},
    {"concentrada_torsion", TipoMasa::concentrada, 0, rho * Ip * L},
    {"concentrada_en_plano_xz", TipoMasa::concentrada, 1, rho * A * L * L * L / 2 + rho * Iy * L},
    {"concentrada_en_plano_xy", TipoMasa::concentrada, 2, rho * A * L * L * L / 2 + rho * Iz * L},
};

class MasaLocal : public testing::TestWithParam<CasoGiroRigido> {};

TEST_P(MasaLocal, GiroRigidoAlrededorDelNudoInicial) {
    const CasoGiroRigido& c = GetParam();
    objBarra3d b = barraConMasa({0, 0, 0}, {L, 0, 0});
    const Eigen::Vector3d w = Eigen::Vector3d::Unit(c.eje);
    // Local velocities of the end at x = L: w x (L, 0, 0).
    const Eigen::VectorXd d = extremos(Eigen::Vector3d::Zero(), w, w.cross(Eigen::Vector3d(L, 0, 0)), w);
    const Eigen::MatrixXd m = b.getMasaLocal(g, c.tipo);
    EXPECT_NEAR(d.dot(m * d), c.esperado, 1e-12 * c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, MasaLocal, testing::ValuesIn(girosRigidos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The consistent matrix against its textbook entries (Przemieniecki, 11.3):
// rho A L (13/35 + 6 r^2 / (5 L^2)) on a transverse translation, and the
// w-thy coupling with the sign opposite to the v-thz one.
TEST(MasaLocal, EntradasDeLaMatrizConsistente) {
    objBarra3d b = barraConMasa({0, 0, 0}, {L, 0, 0});
    const Eigen::MatrixXd m = b.getMasaLocal(g, TipoMasa::consistente);
    EXPECT_NEAR(m(1, 1), rho * A * L * 13 / 35 + rho * Iz * 6 / (5 * L), 1e-15);
    EXPECT_NEAR(m(2, 2), rho * A * L * 13 / 35 + rho * Iy * 6 / (5 * L), 1e-15);
    EXPECT_NEAR(m(1, 5), rho * A * L * L * 11 / 210 + rho * Iz / 10, 1e-15);
    EXPECT_NEAR(m(2, 4), -(rho * A * L * L * 11 / 210 + rho * Iy / 10), 1e-15);
    EXPECT_NEAR(m(5, 11), -rho * A * L * L * L / 140 - rho * Iz * L / 30, 1e-15);
    EXPECT_NEAR(m(0, 6), rho * A * L / 6, 1e-15);
    EXPECT_NEAR(m(3, 3), rho * Ip * L / 3, 1e-15);
    EXPECT_NEAR(m(3, 9), rho * Ip * L / 6, 1e-15);
}

TEST(MasaLocal, SinSeccionNoTieneMasa) {
    objBarra3d b = barraEntre({0, 0, 0}, {2, 0, 0});
    b.setPesoEspecifico(peso);
    EXPECT_EQ(b.getMasaGlobal(g, TipoMasa::consistente), Eigen::MatrixXd::Zero(12, 12));
}

}  // namespace
