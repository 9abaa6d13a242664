// Models with loads on part of their members, loaded from text and solved:
// beams against textbook closed forms, members free or held against
// temperature, and a frame whose combinations superpose and whose members and
// nodes are all in equilibrium.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analisis/funcionSolve.h"
#include "cargarModelo.h"
#include "tests/unidad/prueba_barraComun.h"

namespace {

using V3 = Eigen::Vector3d;

std::string cargarYResolver(const std::string& modelo) {
    std::string salida = cargarTexto(modelo);
    testing::internal::CaptureStdout();
    resolverCargado();
    salida += testing::internal::GetCapturedStdout();
    return salida;
}

// Beam 1 along +X from node 1 to node 2: local y = +Z, local z = -Y; bending
// under local-y loads is governed by Iz, under local-z loads by Iy.
constexpr double L = 6, E = 2e8, A = 0.01, Iy = 1e-4, Iz = 3e-4, J = 2e-4;
const std::string kSeccion = "seccionGenerica: S 0.01 1e-4 3e-4 2e-4 2e8 0.3 0  1\n";
const std::string kApoyada = "apoyo: 1 1 1 1 0 0  1\napoyo: 0 1 1 0 0 0  2\n";
const std::string kEmpotrada = "apoyo: 1 1 1 1 1 1  1 2\n";
const std::string kVoladizo = "apoyo: 1 1 1 1 1 1  1\n";
// Held nodes, member pinned at both ends (torsion released at its start):
// a simply supported beam whose end rotations are the member's own.
const std::string kArticulada = kEmpotrada + "liberacion: 0 0 0 1 1 1  0 0 0 0 1 1  1\n";

std::string viga(const std::string& apoyos, const std::string& cargas) {
    return "nudos: 1 0 0 0  2 6 0 0\nbarras: 1 1 2\n" + kSeccion + apoyos + cargas +
           "combo: K 1 D\n";
}

std::string numero(double v) {
    std::ostringstream t;
    t.precision(17);
    t << v;
    return t.str();
}

// Deflection along local y at x from the drawn curve (scale 1, start node held).
double flechaEn(const objBarra3d& b, double x) {
    const Eigen::MatrixXd forma = b.getBarraDeformada(0, 21, 1);
    for (Eigen::Index i = 0; i < forma.cols(); ++i)
        if (forma(0, i) == x) return forma(1, i);
    ADD_FAILURE() << "no station at " << x;
    return 0;
}

struct CasoViga {
    const char* nombre;
    const std::string* apoyos;
    bool par;       // a couple M about local z instead of a force -P along local y
    double flecha;  // along local y under the load
    double momentoAntes, momentoDespues;  // My just before and after a
    double x0;      // where the shear changes sign, -1 when it does not
};

void PrintTo(const CasoViga& k, std::ostream* os) { *os << k.nombre; }

// Roark's Formulas for Stress and Strain, 7th ed., Table 8.1, with bb = L - a.
// Force P (downwards, -y) at a. Simply supported: deflection P a^2 bb^2 / (3 EI L),
// moment under the load P a bb / L. Fixed at both ends: deflection
// P a^3 bb^3 / (3 EI L^3), moment under the load 2 P a^2 bb^2 / L^3. The shear
// changes sign under the force.
// Couple M about z at a. Simply supported: shear M / L throughout, My jumps
// from M a / L to -M bb / L, deflection M a bb (bb - a) / (3 EI L). Fixed at
// both ends: shear 6 M a bb / L^3, My(0) = -M bb (2a - bb) / L^2, deflection
// M a^2 bb^2 (bb - a) / (2 EI L^3).
constexpr double a = 2.5, bb = L - a, P = 10, M = 8, EI = E * Iz;
const double kMfija = -M * bb * (2 * a - bb) / (L * L) + 6 * M * a * bb / (L * L * L) * a;
const CasoViga casosViga[] = {
    {"apoyada_fuerza", &kApoyada, false, -P * a * a * bb * bb / (3 * EI * L), P * a * bb / L,
     P * a * bb / L, a},
    {"empotrada_fuerza", &kEmpotrada, false, -P * std::pow(a * bb, 3) / (3 * EI * L * L * L),
     2 * P * a * a * bb * bb / (L * L * L), 2 * P * a * a * bb * bb / (L * L * L), a},
    {"apoyada_par", &kApoyada, true, M * a * bb * (bb - a) / (3 * EI * L), M * a / L, -M * bb / L,
     -1},
    {"articulada_fuerza", &kArticulada, false, -P * a * a * bb * bb / (3 * EI * L),
     P * a * bb / L, P * a * bb / L, a},
    {"articulada_par", &kArticulada, true, M * a * bb * (bb - a) / (3 * EI * L), M * a / L,
     -M * bb / L, -1},
    {"empotrada_par", &kEmpotrada, true, M * a * a * bb * bb * (bb - a) / (2 * EI * L * L * L),
     kMfija, kMfija - M, -1},
};

class VigaConCargaPuntual : public testing::TestWithParam<CasoViga> {};

TEST_P(VigaConCargaPuntual, FlechaYMomentoBajoLaCarga) {
    const CasoViga& k = GetParam();
    const std::string carga = k.par ? "puntualBarra: D 2.5  0 0 0  0 0 8  1\n"
                                    : "puntualBarra: D 2.5  0 -10 0  0 0 0  1\n";
    const std::string salida = cargarYResolver(viga(*k.apoyos, carga));
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    objBarra3d& b = barra[0];
    EXPECT_NEAR(flechaEn(b, a), k.flecha, 1e-9 * std::abs(k.flecha));
    EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::My, a, Lado::antes), k.momentoAntes, 1e-9);
    EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::My, a, Lado::despues), k.momentoDespues, 1e-9);
    EXPECT_NEAR(b.getXVYcero(0), k.x0, 1e-12);
    if (k.x0 > 0) {
        EXPECT_NEAR(b.getMymax(0), k.momentoAntes, 1e-9);
    }
    EXPECT_LT(residuoEquilibrioBarra(b, 0).norm(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, VigaConCargaPuntual, testing::ValuesIn(casosViga),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoParcial {
    const char* nombre;
    double q1, q2;  // downwards (-y) intensities at c and at d
    double x0, momento;
};

void PrintTo(const CasoParcial& k, std::ostream* os) { *os << k.nombre; }

// Simply supported beam under a load over [c, d] (statics of the beam: Gere &
// Goodno, Mechanics of Materials, shear-force and bending-moment diagrams).
// Resultant W at the centroid xc gives R1 = W (L - xc) / L; the shear
// R1 - (load from c to x) vanishes at x0 inside the load, where My is largest.
// Uniform w: W = w (d - c), xc = (c + d) / 2, x0 = c + R1 / w,
// M = R1 x0 - w (x0 - c)^2 / 2. Triangular 0 -> w: W = w (d - c) / 2,
// xc = c + 2 (d - c) / 3, x0 = c + sqrt(2 (d - c) R1 / w),
// M = R1 x0 - w (x0 - c)^3 / (6 (d - c)).
constexpr double c = 1.5, d = 4.5, w = 6;
const double kR1u = w * (d - c) * (L - (c + d) / 2) / L;
const double kX0u = c + kR1u / w;
const double kR1t = w * (d - c) / 2 * (L - (c + 2 * (d - c) / 3)) / L;
const double kX0t = c + std::sqrt(2 * (d - c) * kR1t / w);
const CasoParcial casosParcial[] = {
    {"uniforme", w, w, kX0u, kR1u * kX0u - w * (kX0u - c) * (kX0u - c) / 2},
    {"triangular", 0, w, kX0t, kR1t * kX0t - w * std::pow(kX0t - c, 3) / (6 * (d - c))},
};

class ApoyadaConCargaParcial : public testing::TestWithParam<CasoParcial> {};

TEST_P(ApoyadaConCargaParcial, MomentoMayorDondeSeAnulaElCortante) {
    const CasoParcial& k = GetParam();
    const std::string carga = "distribuidaParcial: D " + numero(c) + " " + numero(d) + "  0 " +
                              numero(-k.q1) + " 0  0 " + numero(-k.q2) + " 0  1\n";
    cargarYResolver(viga(kApoyada, carga));
    objBarra3d& b = barra[0];
    EXPECT_NEAR(b.getXVYcero(0), k.x0, 1e-9);
    EXPECT_NEAR(b.getMymax(0), k.momento, 1e-9);
    const Extremos e = b.getExtremos(0, Esfuerzo::My);
    EXPECT_NEAR(e.max, k.momento, 1e-9);
    EXPECT_NEAR(e.xMax, k.x0, 1e-9);
    EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::Vy, k.x0), 0, 1e-9);
    EXPECT_LT(residuoEquilibrioBarra(b, 0).norm(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, ApoyadaConCargaParcial, testing::ValuesIn(casosParcial),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoTermico {
    const char* nombre;
    const std::string* apoyos;
    double caras[4];  // temperature changes of the faces +y, -y, +z, -z
    double estiramiento;  // u(L) - u(0)
    double curvaturaY, curvaturaZ;  // v'' and w'' of the drawn curve
    double N, My, Mz;  // constant along the member
};

void PrintTo(const CasoTermico& k, std::ostream* os) { *os << k.nombre; }

// A cantilever is free to take its thermal strain and curvature without any
// force: u(L) = alfa dT L with dT the mean of the faces, and a difference
// between the faces +y and -y over the depth hy curves it by
// v'' = -alfa (T+y - T-y) / hy (the hotter side grows longer), so v = v'' x^2 / 2;
// likewise for z. Held at both ends it stays straight and unstretched and
// takes N = -EA alfa dT, My = E Iz alfa (T+y - T-y) / hy, Mz = E Iy alfa
// (T+z - T-z) / hz.
constexpr double alfa = 1.2e-5, hy = 0.6, hz = 0.3;
const CasoTermico casosTermicos[] = {
    {"voladizo_uniforme", &kVoladizo, {30, 30, 30, 30}, alfa * 30 * L, 0, 0, 0, 0, 0},
    {"voladizo_gradiente_y", &kVoladizo, {20, -20, 0, 0}, 0, -alfa * 40 / hy, 0, 0, 0, 0},
    {"voladizo_gradiente_z", &kVoladizo, {0, 0, 20, -20}, 0, 0, -alfa * 40 / hz, 0, 0, 0},
    {"voladizo_caras_distintas", &kVoladizo, {35, 5, 25, 15}, alfa * 20 * L, -alfa * 30 / hy,
     -alfa * 10 / hz, 0, 0, 0},
    {"empotrada_uniforme", &kEmpotrada, {30, 30, 30, 30}, 0, 0, 0, -E * A * alfa * 30, 0, 0},
    {"empotrada_gradientes", &kEmpotrada, {20, -20, 10, -10}, 0, 0, 0, 0,
     E * Iz * alfa * 40 / hy, E * Iy * alfa * 20 / hz},
};

class Temperatura : public testing::TestWithParam<CasoTermico> {};

TEST_P(Temperatura, DeformacionLibreOFuerzasDeSujecion) {
    const CasoTermico& k = GetParam();
    std::ostringstream carga;
    carga << "temperatura: D " << alfa << ' ' << hy << ' ' << hz << ' ' << k.caras[0] << ' '
          << k.caras[1] << ' ' << k.caras[2] << ' ' << k.caras[3] << "  1\n";
    const std::string salida = cargarYResolver(viga(*k.apoyos, carga.str()));
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    objBarra3d& b = barra[0];
    const Eigen::MatrixXd forma = b.getBarraDeformada(0, 21, 1);
    for (Eigen::Index i = 0; i < forma.cols(); ++i) {
        const double x = L * i / 20;
        EXPECT_NEAR(forma(0, i), x + k.estiramiento * x / L, 1e-12) << i;
        EXPECT_NEAR(forma(1, i), k.curvaturaY * x * x / 2, 1e-12) << i;
        EXPECT_NEAR(forma(2, i), k.curvaturaZ * x * x / 2, 1e-12) << i;
    }
    const double escala = 1e-9 * (1 + std::abs(k.N) + std::abs(k.My) + std::abs(k.Mz));
    for (const double x : {0.0, 1.7, L}) {
        EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::N, x), k.N, escala) << x;
        EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::My, x), k.My, escala) << x;
        EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::Mz, x), k.Mz, escala) << x;
        EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::Vy, x), 0, escala) << x;
        EXPECT_NEAR(b.getSolicitacion(0, Esfuerzo::Vz, x), 0, escala) << x;
    }
    // Through the nodes: the tip of the cantilever along global X (local x)
    // and Z (local y), and -Y (local z).
    if (k.apoyos == &kVoladizo) {
        EXPECT_NEAR(nudo[1].getDesplazamientoX(0), k.estiramiento, 1e-12);
        EXPECT_NEAR(nudo[1].getDesplazamientoZ(0), k.curvaturaY * L * L / 2, 1e-12);
        EXPECT_NEAR(nudo[1].getDesplazamientoY(0), -k.curvaturaZ * L * L / 2, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Temperatura, testing::ValuesIn(casosTermicos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Every new block, read into the member along +Y (local x = +Y, y = +Z, z = +X)
// with a combination factor of 2: the global ones turned to local components
// (the member has a section: one without it leaves the analysis with its loads).
TEST(CargadorTramo, CadaBloqueLlegaALaBarraEnEjesLocales) {
    cargarTexto(
        "nudos: 1 0 0 0  2 0 4 0\nbarras: 5 1 2\n"
        "seccionRectangular: R 0.3 0.5 2e7 0.2 0  5\n"
        "puntualBarra: D 1.5  1 2 3  4 5 6  5\n"
        "puntualBarraGlobal: D 2.5  1 2 3  4 5 6  5\n"
        "distribuidaParcial: D 1 3  1 2 3  4 5 6  5\n"
        "distribuidaParcialGlobal: D 0.5 2  -2 -4  0 0 -7  5\n"
        "temperatura: D 1e-5 0.4 0.2  30 10 25 15  5\n"
        "combo: K 2 D\n");
    const CargasTramo k = barra[0].getCargasTramoCombo(0);
    ASSERT_EQ(k.puntuales.size(), 2u);
    ASSERT_EQ(k.parciales.size(), 2u);
    ASSERT_EQ(k.temperaturas.size(), 1u);
    EXPECT_EQ(k.puntuales[0].a, 1.5);
    EXPECT_TRUE(k.puntuales[0].fuerza.isApprox(V3(2, 4, 6)));
    EXPECT_TRUE(k.puntuales[0].momento.isApprox(V3(8, 10, 12)));
    EXPECT_EQ(k.puntuales[1].a, 2.5);
    EXPECT_TRUE(k.puntuales[1].fuerza.isApprox(V3(4, 6, 2)));
    EXPECT_TRUE(k.puntuales[1].momento.isApprox(V3(10, 12, 8)));
    EXPECT_EQ(k.parciales[0].a, 1);
    EXPECT_EQ(k.parciales[0].b, 3);
    EXPECT_TRUE(k.parciales[0].q1.isApprox(V3(2, 4, 6)));
    EXPECT_TRUE(k.parciales[0].q2.isApprox(V3(8, 10, 12)));
    // -2 and -4 along -Z are 2 and 4 along +Z, local +y, whatever the length
    // of the direction.
    EXPECT_EQ(k.parciales[1].q1, V3(0, 4, 0));
    EXPECT_EQ(k.parciales[1].q2, V3(0, 8, 0));
    const TemperaturaTramo& t = k.temperaturas[0];
    EXPECT_DOUBLE_EQ(t.uniforme, 2 * 20);
    EXPECT_DOUBLE_EQ(t.difY, 2 * 20);
    EXPECT_DOUBLE_EQ(t.difZ, 2 * 10);
    EXPECT_DOUBLE_EQ(t.hy, 0.4);
}

// A frame with a column, a beam and an inclined member, each carrying loads of
// three cases: point loads (one at the start node's end, two at one point, one
// in global axes), partial loads (one in a global direction) and temperature.
const std::string kPortico =
    "nudos: 1 0 0 0  2 0 0 4  3 5 0 4  4 8 3 0\n"
    "barras: 1 1 2  2 2 3  3 3 4\n"
    "apoyo: 1 1 1 1 1 1  1 4\n"
    "seccionRectangular: R 0.3 0.5 2.5e7 0.2 0  1 2 3\n"
    "rotacionBarra: 30  3\n"
    "puntualBarra: A 0  3 0 0  0 0 0  2\n"
    "puntualBarra: A 1.5  0 -20 4  1 2 -3  2\n"
    "puntualBarra: A 1.5  0 -5 0  0 0 0  2\n"
    "puntualBarraGlobal: A 2  10 0 -6  0 3 0  1 3\n"
    "distribuidaParcial: B 0.5 3  1 -4 2  0 -8 1  2\n"
    "distribuidaParcialGlobal: B 1 3.5  -3 -5  0 0 -1  3\n"
    "distribuidaLocalY: B -2 -2  1\n"
    "temperatura: C 1.2e-5 0.5 0.3  25 -5 10 0  2 3\n"
    "combo: CA 1 A\ncombo: CB 1 B\ncombo: CC 1 C\n"
    "combo: TODO 1 A 1 B 1 C\n";
enum { kA, kB, kC, kTodo, kCombos };

// Forces that the members and the loads apply to a node, in global axes,
// plus its reactions: zero at every node.
Eigen::VectorXd residuoNudo(int k, int j) {
    Eigen::VectorXd r(6);
    r << nudo[k].getPxCombo(j) + nudo[k].getReaccionRx(j),
         nudo[k].getPyCombo(j) + nudo[k].getReaccionRy(j),
         nudo[k].getPzCombo(j) + nudo[k].getReaccionRz(j),
         nudo[k].getMxCombo(j) + nudo[k].getReaccionMx(j),
         nudo[k].getMyCombo(j) + nudo[k].getReaccionMy(j),
         nudo[k].getMzCombo(j) + nudo[k].getReaccionMz(j);
    for (objBarra3d& b : barra) {
        // The member pushes back on the node with minus its end force.
        const Eigen::VectorXd F = b.getT().transpose() * b.getFuerzasExtremos().col(j);
        if (b.getNudoInicioInterno() == k) r -= F.head(6);
        if (b.getNudoFinalInterno() == k) r -= F.tail(6);
    }
    return r;
}

TEST(PorticoTramo, CadaBarraYCadaNudoEnEquilibrio) {
    const std::string salida = cargarYResolver(kPortico);
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    ASSERT_EQ(noCombos, kCombos);
    for (int j = 0; j < kCombos; ++j) {
        for (objBarra3d& b : barra) {
            const Eigen::VectorXd r = residuoEquilibrioBarra(b, j);
            EXPECT_LT(r.norm(), 1e-9 * (1 + b.getFuerzasExtremos().col(j).norm()))
                << "barra " << b.getNoBarraUsuario() << ", combinación " << j;
        }
        for (int k = 0; k < noNudos; ++k)
            EXPECT_LT(residuoNudo(k, j).norm(), 1e-8) << "nudo " << k + 1 << ", combinación " << j;
    }
}

// The analysis is linear: the combination of the three cases is the sum of
// the three solved alone, in the nodes and everywhere along every member, on
// both sides of every point load.
TEST(PorticoTramo, LaSumaDeLasCargasEsLaSumaDeSusEfectos) {
    cargarYResolver(kPortico);
    for (int k = 0; k < noNudos; ++k) {
        const objNudo3d& n = nudo[k];
        const double Ux[3] = {n.getDesplazamientoX(kA), n.getDesplazamientoX(kB),
                              n.getDesplazamientoX(kC)};
        EXPECT_NEAR(n.getDesplazamientoX(kTodo), Ux[0] + Ux[1] + Ux[2], 1e-12) << k;
        EXPECT_NEAR(n.getGiroZ(kTodo), n.getGiroZ(kA) + n.getGiroZ(kB) + n.getGiroZ(kC), 1e-12);
        EXPECT_NEAR(n.getReaccionMy(kTodo),
                    n.getReaccionMy(kA) + n.getReaccionMy(kB) + n.getReaccionMy(kC), 1e-8);
    }
    const Esfuerzo esfuerzos[] = {Esfuerzo::N, Esfuerzo::Vy, Esfuerzo::My,
                                  Esfuerzo::Vz, Esfuerzo::Mz, Esfuerzo::T};
    for (objBarra3d& b : barra) {
        std::vector<double> puntos{0, 0.75, 1.5, 2, 2.9, b.getLongitud()};
        for (const double x : puntos)
            for (const Lado lado : {Lado::antes, Lado::despues})
                for (const Esfuerzo e : esfuerzos) {
                    const double suma = b.getSolicitacion(kA, e, x, lado) +
                                        b.getSolicitacion(kB, e, x, lado) +
                                        b.getSolicitacion(kC, e, x, lado);
                    EXPECT_NEAR(b.getSolicitacion(kTodo, e, x, lado), suma, 1e-8)
                        << "barra " << b.getNoBarraUsuario() << " x " << x;
                }
        // The deflected shape at the stations the four share: the displacement
        // from the undeformed station in each combination alone adds up.
        const int combos[4] = {kTodo, kA, kB, kC};
        Eigen::MatrixXd forma[4], x[4];
        for (int m = 0; m < 4; ++m) {
            forma[m] = b.getBarraDeformada(combos[m], 21, 1);
            x[m] = b.getSolicitacionAxial(combos[m], 21).topRows(1);
        }
        int comparadas = 0;
        for (Eigen::Index i = 0; i < x[0].cols(); ++i) {
            V3 suma = V3::Zero();
            int encontradas = 0;
            for (int m = 1; m < 4; ++m)
                for (Eigen::Index k = 0; k < x[m].cols(); ++k)
                    if (x[m](0, k) == x[0](0, i)) {
                        suma += forma[m].col(k) - V3(x[0](0, i), 0, 0);
                        ++encontradas;
                        break;
                    }
            if (encontradas < 3) continue;
            ++comparadas;
            const V3 todo = forma[0].col(i) - V3(x[0](0, i), 0, 0);
            EXPECT_LT((todo - suma).norm(), 1e-9 * (1e-3 + suma.norm()))
                << "barra " << b.getNoBarraUsuario() << " x " << x[0](0, i);
        }
        EXPECT_GE(comparadas, 20);
    }
}

}  // namespace
