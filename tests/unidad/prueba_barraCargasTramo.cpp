// Loads on part of one member (point forces and moments in the span, partial
// distributed loads, temperature changes) with its end displacements imposed:
// fixed-end forces against textbook closed forms, internal forces that meet the
// end forces and balance the loads, the stations at point loads and the exact
// extremes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/unidad/prueba_barraComun.h"

namespace {

using V3 = Eigen::Vector3d;

// Member along X, length L; the point loads sit at a, bb = L - a from the end
// node; the partial loads run from c to d.
constexpr double L = 5, a = 2, bb = L - a, c = 1, d = 3.5;
constexpr double E = 30000, nu = 0.2, A = 0.06, Iy = 2e-4, Iz = 4.5e-4, Jt = 3e-4;
constexpr double P = 12, M0 = 7, q = 4;
constexpr double alfa = 1.2e-5, hy = 0.5, hz = 0.3;

objBarra3d vigaSegunX() {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    b.setSeccionGenerica(A, Iy, Iz, Jt);
    b.setModuloEyPoisson(E, nu);
    return b;
}

// Polynomial in x, coefficient k of x^k, and its integral between two limits.
using Polinomio = std::vector<double>;

Polinomio producto(const Polinomio& p, const Polinomio& r) {
    Polinomio s(p.size() + r.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t k = 0; k < r.size(); ++k) s[i + k] += p[i] * r[k];
    return s;
}

double integral(const Polinomio& p, double desde, double hasta) {
    double s = 0;
    for (std::size_t k = 0; k < p.size(); ++k)
        s += p[k] * (std::pow(hasta, k + 1.0) - std::pow(desde, k + 1.0)) / (k + 1.0);
    return s;
}

// Beam fixed at both ends under a unit load at x (Roark's Formulas for Stress
// and Strain, 7th ed., Table 8.1, concentrated intermediate load, both ends
// fixed): reactions (L - x)^2 (L + 2x) / L^3 and x^2 (3L - 2x) / L^3, end
// moments x (L - x)^2 / L^2 and x^2 (L - x) / L^2. A distributed load w(x) is
// their superposition over the loaded length, the integral of w times each.
const Polinomio kReaccion1{1, 0, -3 / (L * L), 2 / (L * L * L)};
const Polinomio kReaccion2{0, 0, 3 / (L * L), -2 / (L * L * L)};
const Polinomio kMomento1{0, 1, -2 / L, 1 / (L * L)};
const Polinomio kMomento2{0, 0, 1 / L, -1 / (L * L)};
// Axial force or torque at x on a bar held at both ends: (L - x)/L and x/L.
const Polinomio kAxial1{1, -1 / L}, kAxial2{0, 1 / L};

using Fuerzas = std::vector<double>;  // 12 end forces, local axes

// End forces (what the nodes apply) under w(x) over [c, d] along local y
// (eje 1) or z (eje 2). About local y the end moments change sign (dw/dx = -thy).
Fuerzas empotramientoTransversal(const Polinomio& w, int eje) {
    const double r1 = integral(producto(w, kReaccion1), c, d);
    const double r2 = integral(producto(w, kReaccion2), c, d);
    const double m1 = integral(producto(w, kMomento1), c, d);
    const double m2 = integral(producto(w, kMomento2), c, d);
    Fuerzas f(12, 0.0);
    f[eje] = -r1;
    f[6 + eje] = -r2;
    if (eje == 1) {
        f[5] = -m1;
        f[11] = m2;
    } else {
        f[4] = m1;
        f[10] = -m2;
    }
    return f;
}

Fuerzas empotramientoAxial(const Polinomio& w) {
    Fuerzas f(12, 0.0);
    f[0] = -integral(producto(w, kAxial1), c, d);
    f[6] = -integral(producto(w, kAxial2), c, d);
    return f;
}

// Temperatures of the faces +y, -y, +z, -z. Held at both ends the member keeps
// its length and stays straight: N = -EA alfa dT (dT the mean of the faces),
// My = E Iz alfa (T+y - T-y) / hy, Mz = E Iy alfa (T+z - T-z) / hz, all constant.
Fuerzas empotramientoTermico(double tyMas, double tyMenos, double tzMas, double tzMenos) {
    const double N = -E * A * alfa * (tyMas + tyMenos + tzMas + tzMenos) / 4;
    const double My = E * Iz * alfa * (tyMas - tyMenos) / hy;
    const double Mz = E * Iy * alfa * (tzMas - tzMenos) / hz;
    // N(0) = -F0, N(L) = F6; My(0) = -F5, My(L) = F11; Mz(0) = F4, Mz(L) = -F10.
    Fuerzas f(12, 0.0);
    f[0] = -N;
    f[6] = N;
    f[5] = -My;
    f[11] = My;
    f[4] = Mz;
    f[10] = -Mz;
    return f;
}

struct CasoTramo {
    const char* nombre;
    std::function<void(objBarra3d&)> aplicar;  // loads of case "D"
    Fuerzas fuerzas;
};

void PrintTo(const CasoTramo& k, std::ostream* os) { *os << k.nombre; }

// Point loads (Roark, Table 8.1: concentrated load and concentrated moment,
// both ends fixed): P gives the reactions P bb^2 (3a + bb) / L^3 and
// P a^2 (a + 3bb) / L^3 and the end moments P a bb^2 / L^2 and P a^2 bb / L^2;
// a couple M gives the end shears 6 M a bb / L^3 and the end moments
// M bb (2a - bb) / L^2 and M a (2bb - a) / L^2. An axial force or a torque
// divides as bb / L and a / L.
const double kR1 = P * bb * bb * (3 * a + bb) / (L * L * L);
const double kR2 = P * a * a * (a + 3 * bb) / (L * L * L);
const double kM1 = P * a * bb * bb / (L * L), kM2 = P * a * a * bb / (L * L);
const double kV = 6 * M0 * a * bb / (L * L * L);
const double kC1 = M0 * bb * (2 * a - bb) / (L * L), kC2 = M0 * a * (2 * bb - a) / (L * L);
const Polinomio kTriangular{-q * c / (d - c), q / (d - c)};  // 0 at c, q at d
const Polinomio kTrapecial{q - q * c / (d - c), q / (d - c)};  // q at c, 2q at d

std::vector<CasoTramo> casosTramo() {
    return {
        {"fuerza_y", [](objBarra3d& b) { b.setPuntualBarra("D", a, 0, P, 0, 0, 0, 0); },
         {0, -kR1, 0, 0, 0, -kM1, 0, -kR2, 0, 0, 0, kM2}},
        {"fuerza_z", [](objBarra3d& b) { b.setPuntualBarra("D", a, 0, 0, P, 0, 0, 0); },
         {0, 0, -kR1, 0, kM1, 0, 0, 0, -kR2, 0, -kM2, 0}},
        {"momento_z", [](objBarra3d& b) { b.setPuntualBarra("D", a, 0, 0, 0, 0, 0, M0); },
         {0, kV, 0, 0, 0, kC1, 0, -kV, 0, 0, 0, kC2}},
        // A couple about +y turns the x-z plane the other way round: its end
        // shears along z change sign, its end moments (about y) do not.
        {"momento_y", [](objBarra3d& b) { b.setPuntualBarra("D", a, 0, 0, 0, 0, M0, 0); },
         {0, 0, -kV, 0, kC1, 0, 0, 0, kV, 0, kC2, 0}},
        {"axial", [](objBarra3d& b) { b.setPuntualBarra("D", a, P, 0, 0, 0, 0, 0); },
         {-P * bb / L, 0, 0, 0, 0, 0, -P * a / L, 0, 0, 0, 0, 0}},
        {"torsor", [](objBarra3d& b) { b.setPuntualBarra("D", a, 0, 0, 0, M0, 0, 0); },
         {0, 0, 0, -M0 * bb / L, 0, 0, 0, 0, 0, -M0 * a / L, 0, 0}},
        {"parcial_uniforme_y",
         [](objBarra3d& b) { b.setDistribuidaParcial("D", c, d, 0, q, 0, 0, q, 0); },
         empotramientoTransversal({q}, 1)},
        {"parcial_triangular_z",
         [](objBarra3d& b) { b.setDistribuidaParcial("D", c, d, 0, 0, 0, 0, 0, q); },
         empotramientoTransversal(kTriangular, 2)},
        {"parcial_trapecial_axial",
         [](objBarra3d& b) { b.setDistribuidaParcial("D", c, d, q, 0, 0, 2 * q, 0, 0); },
         empotramientoAxial(kTrapecial)},
        {"temperatura_uniforme",
         [](objBarra3d& b) { b.setTemperatura("D", alfa, hy, hz, 20, 20, 20, 20); },
         empotramientoTermico(20, 20, 20, 20)},
        {"gradiente_y", [](objBarra3d& b) { b.setTemperatura("D", alfa, hy, hz, 10, -10, 0, 0); },
         empotramientoTermico(10, -10, 0, 0)},
        {"gradiente_z", [](objBarra3d& b) { b.setTemperatura("D", alfa, hy, hz, 0, 0, 10, -10); },
         empotramientoTermico(0, 0, 10, -10)},
        {"temperatura_y_gradientes",
         [](objBarra3d& b) { b.setTemperatura("D", alfa, hy, hz, 35, 5, 30, 10); },
         empotramientoTermico(35, 5, 30, 10)},
    };
}

// The diagrams at the ends equal the end forces with the member's signs:
// N(0) = -F0, Vy(0) = F1, My(0) = -F5, Vz(0) = F2, Mz(0) = F4, T(0) = -F3, and
// at L: F6, -F7, F11, -F8, -F10, F9.
void esperarExtremosCoinciden(objBarra3d& b, int j) {
    const Eigen::MatrixXd F = b.getFuerzasExtremos();
    const double tol = 1e-9 * (1 + F.col(j).cwiseAbs().maxCoeff());
    struct Diagrama {
        Eigen::MatrixXd valores;
        double alInicio, alFinal;
    };
    const Diagrama diagramas[] = {
        {b.getSolicitacionAxial(j, 21), -F(0, j), F(6, j)},
        {b.getSolicitacionVy(j, 21), F(1, j), -F(7, j)},
        {b.getSolicitacionMy(j, 21), -F(5, j), F(11, j)},
        {b.getSolicitacionVz(j, 21), F(2, j), -F(8, j)},
        {b.getSolicitacionMz(j, 21), F(4, j), -F(10, j)},
        {b.getSolicitacionT(j, 21), -F(3, j), F(9, j)},
    };
    for (const Diagrama& g : diagramas) {
        const Eigen::Index n = g.valores.cols();
        EXPECT_NEAR(g.valores(1, 0), g.alInicio, tol);
        EXPECT_NEAR(g.valores(1, n - 1), g.alFinal, tol);
    }
}

class EmpotradaTramo : public testing::TestWithParam<CasoTramo> {
protected:
    // Combination 0 carries nothing, so the loaded one is column 1: a mix-up
    // of columns shows.
    objBarra3d barra = vigaSegunX();
    void SetUp() override {
        GetParam().aplicar(barra);
        barra.setCombo("VACIA", 1, "OTRO");
        barra.setCombo("K", 1, "D");
        resolverBarra(barra, Eigen::MatrixXd::Zero(12, 2));
    }
};

TEST_P(EmpotradaTramo, FuerzasDeExtremoSonLasDeEmpotramiento) {
    const Eigen::MatrixXd F = barra.getFuerzasExtremos();
    ASSERT_EQ(F.cols(), 2);
    EXPECT_EQ(F.col(0), Eigen::VectorXd::Zero(12));
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F(i, 1), GetParam().fuerzas[i], 1e-9) << i;
}

TEST_P(EmpotradaTramo, DiagramasCoincidenConLosExtremosYHayEquilibrio) {
    esperarExtremosCoinciden(barra, 1);
    EXPECT_LT(residuoEquilibrioBarra(barra, 1).norm(), 1e-9);
    // Held at both ends the curve keeps zero deflection and slope at the ends.
    const Eigen::MatrixXd forma = barra.getBarraDeformada(1, 21, 1);
    const Eigen::Index n = forma.cols();
    EXPECT_NEAR(forma(1, n - 1), 0, 1e-14);
    EXPECT_NEAR(forma(2, n - 1), 0, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Casos, EmpotradaTramo, testing::ValuesIn(casosTramo()),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Any end displacements on an inclined, rolled member with every kind of load
// at once, several of them at the same point: the end forces and the loads
// still balance and the diagrams meet the end forces.
TEST(EquilibrioTramo, ConDesplazamientosYCargasDeTodaClase) {
    objBarra3d b = barraEntre({0, 1, 2}, {3, -1, 4});
    b.setRotacion(-40);
    b.setSeccionRectangular(0.3, 0.5);
    b.setModuloEyPoisson(E, nu);
    const double l = b.getLongitud();
    b.setDistribuidaLocalY("D", 3, 7);
    b.setPuntualBarra("D", 0.3 * l, 5, -4, 3, 2, -1, 6);
    b.setPuntualBarra("D", 0.3 * l, 1, 2, 3, 4, 5, 6);
    b.setPuntualBarraGlobal("D", 0.7 * l, 0, 0, -9, 1, 0, 0);
    b.setPuntualBarra("D", l, 0, -3, 0, 0, 0, 2);
    b.setDistribuidaParcial("D", 0.2 * l, 0.9 * l, 1, -2, 3, -1, 4, 2);
    b.setDistribuidaParcialGlobal("D", 0, 0.5 * l, 6, 2, 1, 2, -3);
    b.setTemperatura("D", alfa, 0.5, 0.3, 40, 10, 25, 5);
    b.setCombo("K", 1.3, "D");
    Eigen::MatrixXd U(12, 1);
    U << 0.002, -0.001, 0.003, 0.0004, -0.0007, 0.0002, -0.004, 0.001, 0.0025, -0.0003, 0.0006,
        0.0009;
    resolverBarra(b, U);
    const Eigen::VectorXd r = residuoEquilibrioBarra(b, 0);
    EXPECT_LT(r.norm(), 1e-9 * b.getFuerzasExtremos().norm()) << r.transpose();
    esperarExtremosCoinciden(b, 0);
}

// A partial load over the whole length is the load over the whole member, and
// its global form splits like "distribuidaGlobal:": the equivalent loads must
// equal those of the member's own closed-form table. A point load given in
// global axes equals its local components (rows of the rotation).
TEST(EquivalenciasTramo, CargaParcialEnTodaLaBarraYFormasGlobales) {
    const V3 fin(3, -1, 4);
    auto nueva = [&] {
        objBarra3d b = barraEntre({0, 1, 2}, fin);
        b.setRotacion(25);
        return b;
    };
    objBarra3d tramo = nueva(), entera = nueva();
    const double l = tramo.getLongitud();
    tramo.setDistribuidaParcial("D", 0, l, 1, 2, 3, 4, 5, 6);
    entera.setDistribuidaLocalX("D", 1, 4);
    entera.setDistribuidaLocalY("D", 2, 5);
    entera.setDistribuidaLocalZ("D", 3, 6);
    tramo.setDistribuidaParcialGlobal("D", 0, l, 7, 9, 1, -2, 2);
    entera.setDistribuidaGlobal("D", 7, 9, 1, -2, 2);
    const V3 fuerza(2, -3, 4), momento(-1, 5, 2);
    tramo.setPuntualBarraGlobal("D", 0.4 * l, fuerza.x(), fuerza.y(), fuerza.z(), momento.x(),
                                momento.y(), momento.z());
    const Eigen::Matrix3d R = rotacionDe(entera);
    const V3 f = R * fuerza, m = R * momento;
    entera.setPuntualBarra("D", 0.4 * l, f.x(), f.y(), f.z(), m.x(), m.y(), m.z());
    tramo.setCombo("K", 1.5, "D");
    entera.setCombo("K", 1.5, "D");
    EXPECT_TRUE(tramo.getCargasEquivalentesLocales().isApprox(entera.getCargasEquivalentesLocales(),
                                                              1e-12));
}

// Stations: 21 regular ones from 0 to L (0.25 apart) and a pair at each point
// load of the combination. The load at 2 replaces station 8; the one at 3.1
// falls between stations; a load of a case the combination does not take
// gives no pair.
TEST(EstacionesTramo, ParAntesYDespuesDeCadaCargaPuntual) {
    objBarra3d b = vigaSegunX();
    b.setPuntualBarra("D", 2, 0, P, 0, 0, 0, 0);
    b.setPuntualBarra("D", 3.1, 0, 0, 0, 0, 0, M0);
    b.setPuntualBarra("D", 3.1, 0, 0, 0, 0, 0, M0);  // one pair for two loads at one point
    b.setPuntualBarra("W", 4.4, 0, P, 0, 0, 0, 0);
    b.setCombo("K", 1, "D");
    b.setCombo("KW", 1, "W");
    resolverBarra(b, Eigen::MatrixXd::Zero(12, 2));
    const Eigen::MatrixXd Vy = b.getSolicitacionVy(0, 21), My = b.getSolicitacionMy(0, 21);
    ASSERT_EQ(Vy.cols(), 21 - 1 + 2 + 2);
    for (Eigen::Index i = 0; i + 1 < Vy.cols(); ++i) EXPECT_LE(Vy(0, i), Vy(0, i + 1));
    // Station 8 became the pair at 2 (columns 8, 9); the pair at 3.1 follows
    // station 12 (x = 3, column 13), in columns 14, 15.
    EXPECT_EQ(Vy(0, 7), 1.75);
    EXPECT_EQ(Vy(0, 8), 2.0);
    EXPECT_EQ(Vy(0, 9), 2.0);
    EXPECT_EQ(Vy(0, 10), 2.25);
    EXPECT_EQ(Vy(0, 13), 3.0);
    EXPECT_EQ(Vy(0, 14), 3.1);
    EXPECT_EQ(Vy(0, 15), 3.1);
    EXPECT_NEAR(Vy(1, 9) - Vy(1, 8), P, 1e-12);         // the shear jumps by the force
    EXPECT_NEAR(My(1, 15) - My(1, 14), -2 * M0, 1e-12);  // the moment drops by the couples
    EXPECT_NEAR(My(1, 9), My(1, 8), 1e-12);              // and not under a force
    EXPECT_EQ(b.getSolicitacionAxial(0, 21).row(0), Vy.row(0));
    EXPECT_EQ(b.getSolicitacionT(0, 21).cols(), Vy.cols());
    const Eigen::MatrixXd forma = b.getBarraDeformada(0, 21, 100);
    EXPECT_EQ(forma.row(0), Vy.row(0));  // no end displacement: no stretch
    EXPECT_EQ(forma(1, 8), forma(1, 9));  // the deflection is continuous
    EXPECT_EQ(b.getSolicitacionVy(1, 21).cols(), 21 + 2);
    EXPECT_EQ(b.getSolicitacionVy(1, 5).cols(), 5 + 2);
}

struct CasoExtremosTramo {
    const char* nombre;
    std::function<void(objBarra3d&)> aplicar;
    Esfuerzo esfuerzo;
    Extremos esperado;
};

void PrintTo(const CasoExtremosTramo& k, std::ostream* os) { *os << k.nombre; }

// Fixed-fixed beam (Roark, Table 8.1, both ends fixed). A force P along -y at
// a: My(0) = -P a bb^2 / L^2, My(L) = -P a^2 bb / L^2 and, under the load, the
// largest moment 2 P a^2 bb^2 / L^3. A couple M0 about z at a: the shear is kV
// throughout, My(0) = -kC1, and the moment drops by M0 under the couple:
// My(a-) = -kC1 + kV a, My(a+) = My(a-) - M0. A uniform q over [c, d] along
// +y: from the end forces of the closed form, V = F1 + q (x - c) grows from
// F1 to -F7, and vanishes at x0 = c - F1 / q, where the statics of the part
// [0, x0] give My(x0) = My(0) + F1 x0 + q (x0 - c)^2 / 2.
std::vector<CasoExtremosTramo> casosExtremosTramo() {
    const double mIzq = -kC1 + kV * a;
    const Fuerzas u = empotramientoTransversal({q}, 1);
    const double M0y = -u[5], ML = u[11], V0 = u[1];
    const double x0 = c - V0 / q;
    const double Mx0 = M0y + V0 * x0 + q * (x0 - c) * (x0 - c) / 2;
    return {
        {"fuerza_bajo_la_carga", [](objBarra3d& b) { b.setPuntualBarra("D", a, 0, -P, 0, 0, 0, 0); },
         Esfuerzo::My, {2 * P * a * a * bb * bb / (L * L * L), a, -kM1, 0}},
        {"salto_bajo_el_par", [](objBarra3d& b) { b.setPuntualBarra("D", a, 0, 0, 0, 0, 0, M0); },
         Esfuerzo::My, {mIzq, a, mIzq - M0, a}},
        // Constant beyond the load: the first candidate with the value is the end.
        {"cortante_parcial_uniforme",
         [](objBarra3d& b) { b.setDistribuidaParcial("D", c, d, 0, q, 0, 0, q, 0); }, Esfuerzo::Vy,
         {V0 + q * (d - c), L, V0, 0}},
        {"momento_parcial_uniforme",
         [](objBarra3d& b) { b.setDistribuidaParcial("D", c, d, 0, q, 0, 0, q, 0); }, Esfuerzo::My,
         {std::max(M0y, ML), M0y > ML ? 0.0 : L, Mx0, x0}},
    };
}

class ExtremosEmpotradaTramo : public testing::TestWithParam<CasoExtremosTramo> {};

TEST_P(ExtremosEmpotradaTramo, ValorYPosicionExactos) {
    const CasoExtremosTramo& k = GetParam();
    objBarra3d b = vigaSegunX();
    k.aplicar(b);
    b.setCombo("K", 1, "D");
    resolverBarra(b, Eigen::MatrixXd::Zero(12, 1));
    const Extremos e = b.getExtremos(0, k.esfuerzo);
    EXPECT_NEAR(e.max, k.esperado.max, 1e-9);
    EXPECT_NEAR(e.xMax, k.esperado.xMax, 1e-9);
    EXPECT_NEAR(e.min, k.esperado.min, 1e-9);
    EXPECT_NEAR(e.xMin, k.esperado.xMin, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExtremosEmpotradaTramo, testing::ValuesIn(casosExtremosTramo()),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The span loads of a combination are its cases' loads times their factors;
// a case taken by no combination, or with factor 0, is left out.
TEST(CombinacionesTramo, FactorPorCasoYCopiasIndependientes) {
    objBarra3d b = vigaSegunX();
    b.setPuntualBarra("D", a, 0, P, 0, 0, 0, 0);
    b.setCombo("K", 1.2, "D");
    b.setCombo("K", 0.3, "D");
    b.setCombo("CERO", 0, "D");
    b.setTemperatura("T", alfa, hy, hz, 10, 0, 0, 0);  // a case opened after the combinations
    b.setCombo("TERMICA", 2, "T");
    const CargasTramo k = b.getCargasTramoCombo(0);
    ASSERT_EQ(k.puntuales.size(), 1u);
    EXPECT_NEAR(k.puntuales[0].fuerza.y(), 1.5 * P, 1e-12);
    EXPECT_TRUE(b.getCargasTramoCombo(1).vacias());
    const CargasTramo t = b.getCargasTramoCombo(2);
    ASSERT_EQ(t.temperaturas.size(), 1u);
    EXPECT_TRUE(t.puntuales.empty());
    EXPECT_DOUBLE_EQ(t.temperaturas[0].difY, 20);
    EXPECT_TRUE(b.getCargasTramoCombo(3).vacias());
    EXPECT_TRUE(b.getCargasTramoCombo(-1).vacias());
    objBarra3d copia = b;
    copia.setPuntualBarra("D", a, 0, P, 0, 0, 0, 0);
    EXPECT_EQ(b.getCargasTramoCombo(0).puntuales.size(), 1u);
    EXPECT_FALSE(vigaSegunX().tieneCargasTramo());
}

}  // namespace
