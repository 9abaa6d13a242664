// Spring supports and imposed support displacements, solved whole: a
// cantilever on a spring, the ends of a fixed-fixed beam moved one DOF at a
// time, and a continuous beam with a settled support, against closed forms;
// every node in equilibrium with its springs and supports.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "analisis/funcionSolve.h"
#include "analisis/tablasEstructura.h"
#include "prueba_equilibrioNudos.h"
#include "prueba_solver_util.h"

namespace {

const SeccionPrueba seccion;

std::string numero(double v) {
    std::ostringstream t;
    t.precision(17);
    t << v;
    return t.str();
}

// Loading a model sets the file name that every warning carries; it is put
// back as it was, for the tests that run after these in the same process.
class ModeloDeArchivo : public testing::Test {
protected:
    void SetUp() override { anterior = nombreArchivo; }
    void TearDown() override { nombreArchivo = anterior; }

private:
    std::string anterior;
};

}  // namespace

class Resorte : public ModeloDeArchivo {};
class DesplazamientoImpuesto : public ModeloDeArchivo {};

// Cantilever of length L along X, fixed at node 1, on a spring at its tip
// (node 2). A tip load P along Z meets the beam's 3EI/L^3 and the spring's kz
// in parallel: delta = P / (kz + 3EI/L^3), the spring takes -kz delta. A tip
// torque T likewise meets GJ/L and kthx: theta = T / (kthx + GJ/L). The
// spring's force is the tip's reaction, and the tip is listed with the
// supports.
TEST_F(Resorte, VoladizoSobreResorteSeRepartenLaCarga) {
    const double L = 4, P = -10, T = 6;
    const double kViga = 3 * seccion.E * seccion.Iz / (L * L * L);
    const double kTorsion = seccion.G() * seccion.J / L;
    struct Caso {
        const char* nombre;
        int gdl;  // DOF of the tip that is loaded and sprung
        double carga, rigidezBarra;
        double relacion;  // spring stiffness over the member's
    } casos[] = {
        {"flexión, resorte blando", 2, P, kViga, 0.25},
        {"flexión, resorte igual", 2, P, kViga, 1},
        {"flexión, resorte rígido", 2, P, kViga, 40},
        {"torsión", 3, T, kTorsion, 2},
    };
    for (const Caso& c : casos) {
        const double k = c.relacion * c.rigidezBarra;
        double resorte[6] = {0, 0, 0, 0, 0, 0}, carga[6] = {0, 0, 0, 0, 0, 0};
        resorte[c.gdl] = k;
        carga[c.gdl] = c.carga;
        std::ostringstream t;
        t << "nudos: 1 0 0 0  2 " << L << " 0 0\nbarras: 1 1 2\n"
          << textoSeccion(seccion, "1") << "apoyo: 1 1 1 1 1 1  1\nresorte:";
        for (double v : resorte) t << ' ' << numero(v);
        t << "  2\npuntual: Q";
        for (double v : carga) t << ' ' << v;
        t << "  2\ncombo: C 1 Q\n";
        const std::string salida = resolverTexto(t.str());
        ASSERT_TRUE(analisisDePrueba().resuelto()) << c.nombre << salida;
        const double delta = c.carga / (k + c.rigidezBarra);
        EXPECT_NEAR(desplazamientosNudo(2, 0)(c.gdl), delta, 1e-10 * std::abs(delta)) << c.nombre;
        EXPECT_NEAR(reaccionesNudo(2, 0)(c.gdl), -k * delta, 1e-10 * std::abs(c.carga)) << c.nombre;
        EXPECT_NEAR(reaccionesNudo(1, 0)(c.gdl), -c.rigidezBarra * delta, 1e-9 * std::abs(c.carga))
            << c.nombre;
        EXPECT_TRUE(gdlConReaccion(6 + c.gdl)) << c.nombre;
        EXPECT_FALSE(gdlConReaccion(6 + (c.gdl + 1) % 6)) << c.nombre;
        esperarNudosEnEquilibrio(0, std::abs(c.carga) * L);
    }
}

// A node that no member reaches, held by springs alone on its six DOFs: each
// load component meets its own spring, u = P / k, and the springs give the
// load back.
TEST_F(Resorte, NudoSinBarrasSostenidoSoloPorResortes) {
    const std::string salida = resolverTexto(
        "nudos: 1 0 0 0  2 4 0 0  3 9 9 9\nbarras: 1 1 2\n" + textoSeccion(seccion, "1") +
        "apoyo: 1 1 1 1 1 1  1 2\nresorte: 10 20 40 1 2 4  3\n"
        "puntual: P 5 -6 7 -1 3 -8  3\ncombo: C 1 P\n");
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    const double k[6] = {10, 20, 40, 1, 2, 4}, P[6] = {5, -6, 7, -1, 3, -8};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(desplazamientosNudo(3, 0)(i), P[i] / k[i], 1e-15) << i;
        EXPECT_NEAR(reaccionesNudo(3, 0)(i), -P[i], 1e-14) << i;
    }
}

// Springs in a model without any combination: nothing to solve for, and the
// reactions have no column to take the springs' term from (the sanitized build
// caught a row of an empty table here).
TEST_F(Resorte, SinCombinacionesNoHayReacciones) {
    const std::string salida = resolverTexto(
        "nudos: 1 0 0 0  2 4 0 0\nbarras: 1 1 2\n" + textoSeccion(seccion, "1") +
        "apoyo: 1 1 1 1 1 1  1\nresorte: 10 20 40 1 2 4  2\n");
    EXPECT_EQ(reacciones.rows(), 12) << salida;
    EXPECT_EQ(reacciones.cols(), 0) << salida;
}

// Fixed-fixed beam of length L along X, one DOF of its end (node 2) moved by
// an imposed displacement; textbook end actions of a prismatic member
// (stiffness method tables): a transverse settlement d gives 12EId/L^3 and
// 6EId/L^2 at both ends, an end rotation r gives 4EIr/L there and 2EIr/L at
// the far end, an axial d gives EAd/L, a twist GJ r/L. The member sees the
// imposed end displacement: its end forces are the reactions.
TEST_F(DesplazamientoImpuesto, ExtremoDeVigaBiempotrada) {
    const double L = 5, d = 0.01;
    const double EI = seccion.E * seccion.Iz, EA = seccion.E * seccion.A;
    const double GJ = seccion.G() * seccion.J;
    struct Caso {
        const char* nombre;
        int gdl;              // DOF of node 2 that is imposed
        double reaccion2[6];  // reactions at node 2 (global axes) over d
        double reaccion1[6];  // at node 1
    } casos[] = {
        // Local y = +Z and local z = -Y: moving along Z or turning about Y
        // bends about local z (E Iz); both ends' moments act about +Y.
        {"asiento en Z",
         2,
         {0, 0, 12 * EI / (L * L * L), 0, 6 * EI / (L * L), 0},
         {0, 0, -12 * EI / (L * L * L), 0, 6 * EI / (L * L), 0}},
        {"giro en Y",
         4,
         {0, 0, 6 * EI / (L * L), 0, 4 * EI / L, 0},
         {0, 0, -6 * EI / (L * L), 0, 2 * EI / L, 0}},
        {"axial", 0, {EA / L, 0, 0, 0, 0, 0}, {-EA / L, 0, 0, 0, 0, 0}},
        {"torsión", 3, {0, 0, 0, GJ / L, 0, 0}, {0, 0, 0, -GJ / L, 0, 0}},
    };
    for (const Caso& c : casos) {
        double impuesto[6] = {0, 0, 0, 0, 0, 0};
        impuesto[c.gdl] = d;
        std::ostringstream t;
        t << "nudos: 1 0 0 0  2 " << L << " 0 0\nbarras: 1 1 2\n"
          << textoSeccion(seccion, "1") << "apoyo: 1 1 1 1 1 1  1 2\ndesplazamientoImpuesto: S";
        for (double v : impuesto) t << ' ' << v;
        t << "  2\ncombo: C 1 S\n";
        const std::string salida = resolverTexto(t.str());
        ASSERT_TRUE(analisisDePrueba().resuelto()) << c.nombre << salida;
        EXPECT_EQ(desplazamientosNudo(2, 0)(c.gdl), d) << c.nombre;
        const double escala = std::max(EA, 4 * EI) * d;
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(reaccionesNudo(2, 0)(i), c.reaccion2[i] * d, 1e-9 * escala)
                << c.nombre << i;
            EXPECT_NEAR(reaccionesNudo(1, 0)(i), c.reaccion1[i] * d, 1e-9 * escala)
                << c.nombre << i;
        }
        esperarNudosEnEquilibrio(0, escala);
    }
}

// Continuous beam of two spans L along X on three supports (pinned at 1, on
// rollers at 2 and 3), the middle support settled by s. Slope-deflection,
// span 1-2 with chord rotation psi = -s/L: theta_2 = 0 by symmetry and
// M_12 = (2EI/L)(2 theta_1 - 3 psi) = 0 give theta_1 = 3 psi / 2, so
// M_21 = (2EI/L)(theta_1 - 3 psi) = 3 EI s / L^2, sagging over the middle
// support; reactions 3 EI s / L^3 up at the ends, 6 EI s / L^3 down at the
// middle. Two blocks of the case on the node add; a combination takes
// the case by its factor and adds it to the loads of its other cases.
TEST_F(DesplazamientoImpuesto, VigaContinuaConApoyoAsentado) {
    const double L = 6, s = 0.02, w = 2, EI = seccion.E * seccion.Iz;
    std::ostringstream t;
    t << "nudos: 1 0 0 0  2 " << L << " 0 0  3 " << 2 * L << " 0 0\n"
      << "barras: 1 1 2  2 2 3\n"
      << textoSeccion(seccion, "1 2") << "apoyo: 1 1 1 1 0 0  1\napoyo: 0 1 1 0 0 0  2 3\n"
      << "desplazamientoImpuesto: ASIENTO 0 0 " << -s / 2 << " 0 0 0  2\n"
      << "desplazamientoImpuesto: ASIENTO 0 0 " << -s / 2 << " 0 0 0  2\n"
      << "distribuidaLocalY: D " << -w << ' ' << -w << "  1 2\n"
      << "combo: S 1 ASIENTO\ncombo: D 1 D\ncombo: DS 1 D 2 ASIENTO\n";
    const std::string salida = resolverTexto(t.str());
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;

    const double extremo = 3 * EI * s / (L * L * L);
    EXPECT_EQ(desplazamientosNudo(2, 0)(2), -s);
    EXPECT_NEAR(reaccionesNudo(1, 0)(2), extremo, 1e-9 * extremo);
    EXPECT_NEAR(reaccionesNudo(3, 0)(2), extremo, 1e-9 * extremo);
    EXPECT_NEAR(reaccionesNudo(2, 0)(2), -2 * extremo, 1e-9 * extremo);
    const Eigen::MatrixXd m = barra[0].getSolicitacionMy(0, 21);
    // My = E Iz v'': positive where the beam sags, as it does over the settled support.
    EXPECT_NEAR(m(1, 20), 3 * EI * s / (L * L), 1e-9 * EI * s / (L * L));
    EXPECT_NEAR(m(1, 0), 0, 1e-9 * EI * s / (L * L));

    // Linear superposition: DS = D + 2 S, displacements and reactions.
    EXPECT_EQ(desplazamientosNudo(2, 2)(2), -2 * s);
    for (int nd = 1; nd <= 3; ++nd) {
        const Eigen::VectorXd r = reaccionesNudo(nd, 1) + 2 * reaccionesNudo(nd, 0);
        const Eigen::VectorXd u = desplazamientosNudo(nd, 1) + 2 * desplazamientosNudo(nd, 0);
        EXPECT_LT((reaccionesNudo(nd, 2) - r).cwiseAbs().maxCoeff(), 1e-9 * w * L) << nd;
        EXPECT_LT((desplazamientosNudo(nd, 2) - u).cwiseAbs().maxCoeff(), 1e-9 * s) << nd;
    }
    for (int j = 0; j < 3; ++j) esperarNudosEnEquilibrio(j, w * L * L);
}
