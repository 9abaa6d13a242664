// End forces, internal-force functions, zero-shear points and deflected shape
// of one frame member whose end displacements are imposed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/unidad/prueba_barraComun.h"

namespace {

constexpr double L = 4, E = 30000, nu = 0.2;
constexpr double A = 0.06, Iy = 2e-4, Iz = 4.5e-4, Jt = 3e-4;

objBarra3d vigaSegunX() {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    b.setSeccionGenerica(A, Iy, Iz, Jt);
    b.setModuloEyPoisson(E, nu);
    return b;
}

// Residual of the equilibrium of the member (local axes): end forces plus the
// resultant of the distributed loads, forces and moments about the start node.
// The end force at x = L adds L ex x F = (0, -L Fz, L Fy) to the moment; a load
// q(x) adds its integral and its first moment L^2 (q1/6 + q2/3).
Eigen::VectorXd residuoEquilibrio(objBarra3d& b, int j) {
    const Eigen::MatrixXd F = b.getFuerzasExtremos();
    const double px1 = b.getFxIniCombo(j), px2 = b.getFxFinCombo(j);
    const double qy1 = b.getFyIniCombo(j), qy2 = b.getFyFinCombo(j);
    const double qz1 = b.getFzIniCombo(j), qz2 = b.getFzFinCombo(j);
    const double t = b.getTCombo(j), l = b.getLongitud();
    auto resultante = [l](double a, double c) { return l * (a + c) / 2; };
    auto primerMomento = [l](double a, double c) { return l * l * (a / 6 + c / 3); };
    Eigen::VectorXd r(6);
    r << F(0, j) + F(6, j) + resultante(px1, px2),
         F(1, j) + F(7, j) + resultante(qy1, qy2),
         F(2, j) + F(8, j) + resultante(qz1, qz2),
         F(3, j) + F(9, j) + t * l,
         F(4, j) + F(10, j) - l * F(8, j) - primerMomento(qz1, qz2),
         F(5, j) + F(11, j) + l * F(7, j) + primerMomento(qy1, qy2);
    return r;
}

// The diagrams at the ends equal the end forces with the member's signs.
void esperarExtremosCoinciden(objBarra3d& b, int j) {
    const Eigen::MatrixXd F = b.getFuerzasExtremos();
    const Eigen::MatrixXd N = b.getSolicitacionAxial(j, 21), Vy = b.getSolicitacionVy(j, 21),
                          My = b.getSolicitacionMy(j, 21), Vz = b.getSolicitacionVz(j, 21),
                          Mz = b.getSolicitacionMz(j, 21);
    const double tol = 1e-9 * (1 + F.col(j).cwiseAbs().maxCoeff());
    EXPECT_NEAR(Vy(1, 0), F(1, j), tol);
    EXPECT_NEAR(Vy(1, 20), -F(7, j), tol);
    EXPECT_NEAR(My(1, 0), -F(5, j), tol);
    EXPECT_NEAR(My(1, 20), F(11, j), tol);
    EXPECT_NEAR(Vz(1, 0), F(2, j), tol);
    EXPECT_NEAR(Vz(1, 20), -F(8, j), tol);
    EXPECT_NEAR(Mz(1, 0), F(4, j), tol);
    EXPECT_NEAR(Mz(1, 20), -F(10, j), tol);
    EXPECT_NEAR(N(1, 0), -F(0, j), tol);
    EXPECT_NEAR(N(1, 20), F(6, j), tol);
}

enum class Carga { X, Y, Z, T };

struct CasoEmpotrada {
    const char* nombre;
    Carga tipo;
    double v1, v2;
    double fuerzas[12];  // end forces, local axes
};

void PrintTo(const CasoEmpotrada& c, std::ostream* os) { *os << c.nombre; }

// Fixed-fixed beam, textbook fixed-end reactions. Uniform q: qL/2, qL^2/12;
// triangular 0 -> q: 3qL/20 and 7qL/20, qL^2/30 and qL^2/20; a trapezoid
// q1 -> q2 is q1 uniform plus (q2 - q1) triangular. Axial p uniform: pL/2 at
// each end; 0 -> p: pL/6 and pL/3. Torque t: tL/2 at each end.
constexpr double q = 6, p = 2, t = 1.5, q1 = 2, q2 = 8;
constexpr double trapV1 = q1 * L / 2 + 3 * (q2 - q1) * L / 20;
constexpr double trapV2 = q1 * L / 2 + 7 * (q2 - q1) * L / 20;
constexpr double trapM1 = q1 * L * L / 12 + (q2 - q1) * L * L / 30;
constexpr double trapM2 = q1 * L * L / 12 + (q2 - q1) * L * L / 20;
const CasoEmpotrada casosEmpotrada[] = {
    {"uniforme_y", Carga::Y, q, q,
     {0, -q * L / 2, 0, 0, 0, -q * L * L / 12, 0, -q * L / 2, 0, 0, 0, q * L * L / 12}},
    {"triangular_y", Carga::Y, 0, q,
     {0, -3 * q * L / 20, 0, 0, 0, -q * L * L / 30, 0, -7 * q * L / 20, 0, 0, 0, q * L * L / 20}},
    {"trapecial_y", Carga::Y, q1, q2, {0, -trapV1, 0, 0, 0, -trapM1, 0, -trapV2, 0, 0, 0, trapM2}},
    {"uniforme_z", Carga::Z, q, q,
     {0, 0, -q * L / 2, 0, q * L * L / 12, 0, 0, 0, -q * L / 2, 0, -q * L * L / 12, 0}},
    {"triangular_z", Carga::Z, 0, q,
     {0, 0, -3 * q * L / 20, 0, q * L * L / 30, 0, 0, 0, -7 * q * L / 20, 0, -q * L * L / 20, 0}},
    {"trapecial_z", Carga::Z, q1, q2, {0, 0, -trapV1, 0, trapM1, 0, 0, 0, -trapV2, 0, -trapM2, 0}},
    {"axial_uniforme", Carga::X, p, p, {-p * L / 2, 0, 0, 0, 0, 0, -p * L / 2, 0, 0, 0, 0, 0}},
    {"axial_creciente", Carga::X, 0, p, {-p * L / 6, 0, 0, 0, 0, 0, -p * L / 3, 0, 0, 0, 0, 0}},
    {"torsor", Carga::T, t, t, {0, 0, 0, -t * L / 2, 0, 0, 0, 0, 0, -t * L / 2, 0, 0}},
};

void aplicar(objBarra3d& b, Carga tipo, double v1, double v2) {
    switch (tipo) {
        case Carga::X: b.setDistribuidaLocalX("D", v1, v2); break;
        case Carga::Y: b.setDistribuidaLocalY("D", v1, v2); break;
        case Carga::Z: b.setDistribuidaLocalZ("D", v1, v2); break;
        case Carga::T: b.setDistribuidaLocalT("D", v1); break;
    }
}

class Empotrada : public testing::TestWithParam<CasoEmpotrada> {
protected:
    // Combination 0 carries nothing, so the loaded one is column 1: a mix-up
    // of columns shows.
    objBarra3d barra = vigaSegunX();
    void SetUp() override {
        aplicar(barra, GetParam().tipo, GetParam().v1, GetParam().v2);
        barra.setCombo("VACIA", 1, "OTRO");
        barra.setCombo("K", 1, "D");
        resolverBarra(barra, Eigen::MatrixXd::Zero(12, 2));
    }
};

TEST_P(Empotrada, FuerzasDeExtremoSonLasDeEmpotramiento) {
    const Eigen::MatrixXd F = barra.getFuerzasExtremos();
    ASSERT_EQ(F.cols(), 2);
    EXPECT_EQ(F.col(0), Eigen::VectorXd::Zero(12));
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F(i, 1), GetParam().fuerzas[i], 1e-12) << i;
}

TEST_P(Empotrada, DiagramasCoincidenConLosExtremosYHayEquilibrio) {
    esperarExtremosCoinciden(barra, 1);
    EXPECT_LT(residuoEquilibrio(barra, 1).norm(), 1e-11);
}

INSTANTIATE_TEST_SUITE_P(Casos, Empotrada, testing::ValuesIn(casosEmpotrada),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoUniforme {
    const char* nombre;
    Carga tipo;
    double EI;
    int fila;  // row of the deflected shape that holds this plane
};

void PrintTo(const CasoUniforme& c, std::ostream* os) { *os << c.nombre; }

// Fixed-fixed under uniform q: V(x) = qx - qL/2 vanishes at L/2, where the
// moment is -qL^2/24; deflection q x^2 (L - x)^2 / (24 EI), qL^4/(384 EI) at
// mid-span. x-y plane bends with Iz, x-z plane with Iy.
const CasoUniforme casosUniforme[] = {
    {"plano_xy", Carga::Y, E * Iz, 1},
    {"plano_xz", Carga::Z, E * Iy, 2},
};

class EmpotradaUniforme : public testing::TestWithParam<CasoUniforme> {};

TEST_P(EmpotradaUniforme, CorteNuloMomentoYFlecha) {
    const CasoUniforme& c = GetParam();
    objBarra3d b = vigaSegunX();
    aplicar(b, c.tipo, q, q);
    b.setCombo("K", 1, "D");
    resolverBarra(b, Eigen::MatrixXd::Zero(12, 1));
    const bool planoY = c.tipo == Carga::Y;
    EXPECT_NEAR(planoY ? b.getXVYcero(0) : b.getXVZcero(0), L / 2, 1e-12);
    EXPECT_NEAR(planoY ? b.getMymax(0) : b.getMzmax(0), -q * L * L / 24, 1e-12);
    const Eigen::MatrixXd V = planoY ? b.getSolicitacionVy(0, 21) : b.getSolicitacionVz(0, 21);
    const double s = 50;
    const Eigen::MatrixXd d = b.getBarraDeformada(0, 21, s);
    ASSERT_EQ(d.cols(), 21);
    EXPECT_EQ(d(0, 0), 0.0);
    EXPECT_NEAR(d(0, 20), L, 1e-15);
    for (int i = 0; i < 21; ++i) {
        const double x = L * i / 20;
        EXPECT_NEAR(V(1, i), q * x - q * L / 2, 1e-12);
        EXPECT_NEAR(d(0, i), x, 1e-14);
        EXPECT_NEAR(d(c.fila, i), s * q * x * x * (L - x) * (L - x) / (24 * c.EI), 1e-12);
        EXPECT_EQ(d(3 - c.fila, i), 0.0);
    }
    EXPECT_NEAR(d(c.fila, 10), s * q * std::pow(L, 4) / (384 * c.EI), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Casos, EmpotradaUniforme, testing::ValuesIn(casosUniforme),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Axial force, tension positive: uniform p gives N = pL/2 - px; growing
// 0 -> p gives N = pL/6 - p x^2 / (2L).
TEST(Empotrada, FuerzaAxialALoLargo) {
    objBarra3d b = vigaSegunX();
    b.setDistribuidaLocalX("U", p, p);
    b.setDistribuidaLocalX("C", 0, p);
    b.setCombo("UNIFORME", 1, "U");
    b.setCombo("CRECIENTE", 1, "C");
    resolverBarra(b, Eigen::MatrixXd::Zero(12, 2));
    const Eigen::MatrixXd Nu = b.getSolicitacionAxial(0, 21), Nc = b.getSolicitacionAxial(1, 21);
    for (int i = 0; i < 21; ++i) {
        const double x = Nu(0, i);
        EXPECT_NEAR(Nu(1, i), p * L / 2 - p * x, 1e-12);
        EXPECT_NEAR(Nc(1, i), p * L / 6 - p * x * x / (2 * L), 1e-12);
    }
    EXPECT_NEAR(Nu(1, 10), 0, 1e-12);
}

// Load -q -> +q on a fixed-fixed beam: antisymmetric, so V(x) = q (x^2/L - x
// + L/5) with V(0) = qL/5 (fixed-end reaction L(7q - 3q)/20). Its zeros
// L (1 -+ 1/sqrt 5) / 2 both lie inside; the search reports (-b - D) / 2h,
// the smaller one here.
TEST(CorteNulo, ConDosCerosDentroDevuelveElSegundoDeLaFormula) {
    objBarra3d b = vigaSegunX();
    b.setDistribuidaLocalY("D", -q, q);
    b.setCombo("K", 1, "D");
    resolverBarra(b, Eigen::MatrixXd::Zero(12, 1));
    const double x0 = L * (1 - 1 / std::sqrt(5.0)) / 2;
    EXPECT_NEAR(b.getXVYcero(0), x0, 1e-12);
    // My there from the closed form M(x) = q (x^3/(3L) - x^2/2 + Lx/5) + M(0),
    // M(0) = -F5 = L^2 (-q/20 + q/30) (minus the fixed-end moment).
    const double M0 = L * L * (-q / 20 + q / 30);
    EXPECT_NEAR(b.getMymax(0), q * (x0 * x0 * x0 / (3 * L) - x0 * x0 / 2 + L * x0 / 5) + M0, 1e-12);
}

TEST(CorteNulo, SinCargaTransversalNoHayCero) {
    objBarra3d b = vigaSegunX();
    b.setDistribuidaLocalX("D", p, p);
    b.setCombo("K", 1, "D");
    Eigen::MatrixXd U = Eigen::MatrixXd::Zero(12, 1);
    U(8, 0) = 0.01;  // constant shear in the x-y plane (local y = +Z)
    resolverBarra(b, U);
    EXPECT_EQ(b.getXVYcero(0), -1.0);  // constant non-zero shear
    EXPECT_EQ(b.getXVZcero(0), -1.0);  // zero shear everywhere
}

TEST(CorteNulo, AntesDeLosDesplazamientosAvisa) {
    objBarra3d b = vigaSegunX();
    testing::internal::CaptureStdout();
    EXPECT_EQ(b.getXVYcero(0), -1.0);
    EXPECT_EQ(b.getXVZcero(0), -1.0);
    const std::string m = "El progama aun no calculó las constanes de integración\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), m + m);
}

struct CasoImpuesto {
    const char* nombre;
    int gdlLocal;  // the one local end displacement imposed, the rest zero
    double fuerzas[12];
    // Expected deflections along local y and z at x (xi = x / L).
    double (*v)(double xi), (*w)(double xi);
};

void PrintTo(const CasoImpuesto& c, std::ostream* os) { *os << c.nombre; }

// Unloaded beam, start fixed, one end displacement imposed (d = 0.01):
// sway d gives the cubic d (3 xi^2 - 2 xi^3) and forces 12 EI d / L^3,
// 6 EI d / L^2; an end rotation f gives the slope f at x = L, curve
// f L (xi^3 - xi^2), forces 6 EI f / L^2, 2 EI f / L, 4 EI f / L. In the x-z
// plane the slope is -thy; stretching d gives N = EA d / L.
constexpr double d = 0.01;
constexpr double kv = 12 * E * Iz * d / (L * L * L), mv = 6 * E * Iz * d / (L * L);
constexpr double kw = 12 * E * Iy * d / (L * L * L), mw = 6 * E * Iy * d / (L * L);
constexpr double gz6 = 6 * E * Iz * d / (L * L), gz2 = 2 * E * Iz * d / L, gz4 = 4 * E * Iz * d / L;
constexpr double gy6 = 6 * E * Iy * d / (L * L), gy2 = 2 * E * Iy * d / L, gy4 = 4 * E * Iy * d / L;
constexpr double ea = E * A * d / L;
double cero(double) { return 0; }
double desplazamiento(double xi) { return d * (3 * xi * xi - 2 * xi * xi * xi); }
double giro(double xi) { return d * L * (xi * xi * xi - xi * xi); }
double giroMenos(double xi) { return -giro(xi); }
const CasoImpuesto casosImpuestos[] = {
    {"v2", 7, {0, -kv, 0, 0, 0, -mv, 0, kv, 0, 0, 0, -mv}, desplazamiento, cero},
    {"w2", 8, {0, 0, -kw, 0, mw, 0, 0, 0, kw, 0, mw, 0}, cero, desplazamiento},
    {"giro_z2", 11, {0, gz6, 0, 0, 0, gz2, 0, -gz6, 0, 0, 0, gz4}, giro, cero},
    {"giro_y2", 10, {0, 0, -gy6, 0, gy2, 0, 0, 0, gy6, 0, gy4, 0}, cero, giroMenos},
    {"estiramiento", 6, {-ea, 0, 0, 0, 0, 0, ea, 0, 0, 0, 0, 0}, cero, cero},
};

class DesplazamientoImpuesto : public testing::TestWithParam<CasoImpuesto> {};

// Inclined and rolled member: the imposed local displacement goes to the
// global table through the member's own rotation, u_global = T^T u_local.
TEST_P(DesplazamientoImpuesto, FuerzasCurvaYEquilibrio) {
    const CasoImpuesto& c = GetParam();
    const Eigen::Vector3d inicio(1, 2, 0);
    const Eigen::Vector3d fin = inicio + L * Eigen::Vector3d(0.48, 0.64, 0.6);
    objBarra3d b = barraEntre(inicio, fin);
    b.setRotacion(25);
    b.setSeccionGenerica(A, Iy, Iz, Jt);
    b.setModuloEyPoisson(E, nu);
    b.setCombo("K", 1, "NADA");
    Eigen::VectorXd local = Eigen::VectorXd::Zero(12);
    local(c.gdlLocal) = d;
    resolverBarra(b, b.getT().transpose() * local);
    const Eigen::MatrixXd F = b.getFuerzasExtremos();
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F(i, 0), c.fuerzas[i], 1e-9) << i;
    esperarExtremosCoinciden(b, 0);
    EXPECT_LT(residuoEquilibrio(b, 0).norm(), 1e-9);
    const Eigen::MatrixXd forma = b.getBarraDeformada(0, 11, 1);
    for (int i = 0; i < 11; ++i) {
        const double xi = i / 10.0;
        const double estirado = c.gdlLocal == 6 ? xi * d : 0;
        EXPECT_NEAR(forma(0, i), xi * L + estirado, 1e-12);
        EXPECT_NEAR(forma(1, i), c.v(xi), 1e-12) << i;
        EXPECT_NEAR(forma(2, i), c.w(xi), 1e-12) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, DesplazamientoImpuesto, testing::ValuesIn(casosImpuestos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Any end displacements together with loads along every axis: the end forces
// and the loads still balance, and the diagrams meet the end forces.
TEST(Equilibrio, ConDesplazamientosYCargasCualesquiera) {
    objBarra3d b = barraEntre({0, 1, 2}, {3, -1, 4});
    b.setRotacion(-40);
    b.setSeccionRectangular(0.3, 0.5);
    b.setModuloEyPoisson(E, nu);
    b.setDistribuidaLocalX("D", 1, -2);
    b.setDistribuidaLocalY("D", 3, 7);
    b.setDistribuidaLocalZ("D", -4, 2);
    b.setDistribuidaLocalT("D", 0.5);
    b.setDistribuidaGlobal("D", 5, 1, 1, 2, -3);
    b.setCombo("K", 1.3, "D");
    Eigen::MatrixXd U(12, 1);
    U << 0.002, -0.001, 0.003, 0.0004, -0.0007, 0.0002, -0.004, 0.001, 0.0025, -0.0003, 0.0006,
        0.0009;
    resolverBarra(b, U);
    const Eigen::VectorXd r = residuoEquilibrio(b, 0);
    EXPECT_LT(r.norm(), 1e-9 * b.getFuerzasExtremos().norm()) << r.transpose();
    esperarExtremosCoinciden(b, 0);
}

TEST(DeformadaBarra, TraslacionRigidaYEscalaCero) {
    objBarra3d b = vigaSegunX();
    b.setCombo("K", 1, "NADA");
    Eigen::MatrixXd U(12, 1);
    U << 0.1, -0.2, 0.3, 0, 0, 0, 0.1, -0.2, 0.3, 0, 0, 0;
    resolverBarra(b, U);
    for (double s : {0.0, 20.0}) {
        const Eigen::MatrixXd m = b.getBarraDeformada(0, 21, s);
        for (int i = 0; i < 21; ++i) {
            EXPECT_NEAR(m(0, i), L * i / 20, 1e-14);
            EXPECT_NEAR(m(1, i), 0, 1e-14);
            EXPECT_NEAR(m(2, i), 0, 1e-14);
        }
    }
}

TEST(Desplazamientos, TablaSinLosGradosDeLaBarraSeRechaza) {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0}, 8);
    b.getGdl();
    testing::internal::CaptureStdout();
    b.setDesplazamientos(Eigen::MatrixXd::Zero(6, 1));
    EXPECT_EQ(b.getXVYcero(0), -1.0);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("La barra 8 no recibe desplazamientos"), std::string::npos) << salida;
    EXPECT_NE(salida.find("El progama aun no calculó"), std::string::npos) << salida;
}

TEST(Desplazamientos, BarraDeLongitudNulaDaResultadosFinitos) {
    testing::internal::CaptureStdout();
    objBarra3d b = barraEntre({1, 1, 1}, {1, 1, 1});
    b.setSeccionRectangular(0.3, 0.5);
    b.setModuloEyPoisson(E, nu);
    b.setDistribuidaLocalY("D", q, 2 * q);
    b.setCombo("K", 1, "D");
    resolverBarra(b, Eigen::MatrixXd::Zero(12, 1));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(b.getFuerzasExtremos().allFinite());
    EXPECT_TRUE(b.getSolicitacionMy(0, 21).allFinite());
    EXPECT_TRUE(b.getSolicitacionAxial(0, 21).allFinite());
    EXPECT_TRUE(b.getBarraDeformada(0, 21, 10).allFinite());
    EXPECT_EQ(b.getXVYcero(0), -1.0);
}

struct CasoExtremos {
    const char* nombre;
    Carga tipo;
    double v1, v2;
    Esfuerzo esfuerzo;
    Extremos esperado;
};

void PrintTo(const CasoExtremos& c, std::ostream* os) { *os << c.nombre; }

// Fixed-fixed beam. Uniform q: M = qL^2/12 at the ends, -qL^2/24 at mid-span;
// V = qx - qL/2. Triangular 0 -> q: M(0) = qL^2/30, M(L) = qL^2/20 and, where
// V = -3qL/20 + qx^2/(2L) vanishes (x = L sqrt(3/10)), M = qL^2 (1/30 - sqrt(3/10)/10).
// Axial -p -> p: N = -pL/6 + px - px^2/L, largest pL/12 at mid-span. Torque t:
// T = tL/2 - tx.
const double raiz = std::sqrt(0.3);
const CasoExtremos casosExtremos[] = {
    {"momento_uniforme_y", Carga::Y, q, q, Esfuerzo::My,
     {q * L * L / 12, 0, -q * L * L / 24, L / 2}},
    {"cortante_uniforme_y", Carga::Y, q, q, Esfuerzo::Vy, {q * L / 2, L, -q * L / 2, 0}},
    {"momento_uniforme_z", Carga::Z, q, q, Esfuerzo::Mz,
     {q * L * L / 12, 0, -q * L * L / 24, L / 2}},
    {"momento_triangular_y", Carga::Y, 0, q, Esfuerzo::My,
     {q * L * L / 20, L, q * L * L * (1.0 / 30 - raiz / 10), L * raiz}},
    {"axial_cambia_de_signo", Carga::X, -p, p, Esfuerzo::N, {p * L / 12, L / 2, -p * L / 6, 0}},
    {"torsor_uniforme", Carga::T, t, t, Esfuerzo::T, {t * L / 2, 0, -t * L / 2, L}},
};

class ExtremosEmpotrada : public testing::TestWithParam<CasoExtremos> {};

TEST_P(ExtremosEmpotrada, ValorYPosicionExactos) {
    const CasoExtremos& c = GetParam();
    objBarra3d b = vigaSegunX();
    aplicar(b, c.tipo, c.v1, c.v2);
    b.setCombo("K", 1, "D");
    resolverBarra(b, Eigen::MatrixXd::Zero(12, 1));
    const Extremos e = b.getExtremos(0, c.esfuerzo);
    EXPECT_NEAR(e.max, c.esperado.max, 1e-12);
    EXPECT_NEAR(e.xMax, c.esperado.xMax, 1e-12);
    EXPECT_NEAR(e.min, c.esperado.min, 1e-12);
    EXPECT_NEAR(e.xMin, c.esperado.xMin, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExtremosEmpotrada, testing::ValuesIn(casosExtremos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
