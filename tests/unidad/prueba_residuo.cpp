// Rounding residue of the results: the rule every writer applies, and the
// scales it is measured against.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "resultados/envolventes.h"
#include "resultados/residuo.h"
#include "tests/unidad/prueba_solver_util.h"

TEST(Residuo, CeroPorDebajoDeLaFraccionDeSuEscala) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double valor, escala, esperado;
    };
    const Caso casos[] = {
        {1e-15, 10, 0},             // a shear of 1e-15 beside one of 10
        {-5e-13, 1, 0},             // negative residue: 0, not -0
        {1e-12, 1, 1e-12},          // at the fraction: kept
        {-1e-12, 1, -1e-12},
        {2e-12, 1, 2e-12},          // above
        {84.00000000000001, 84, 84.00000000000001},  // a result keeps every digit
        {-0.0, 0, 0},               // a quantity zero everywhere, and never -0
        {0.0, 0, 0},
        {1e-300, 0, 1e-300},        // nothing is residue of a zero scale
        {5, inf, 5},                // a scale that is not finite measures nothing
        {1e-13, nan, 1e-13},
    };
    for (const Caso& c : casos) {
        const double r = anularResiduo(c.valor, c.escala);
        EXPECT_EQ(r, c.esperado) << c.valor << " de " << c.escala;
        EXPECT_FALSE(std::signbit(r) && r == 0) << c.valor << " de " << c.escala;
    }
    EXPECT_TRUE(std::isnan(anularResiduo(nan, 1)));
}

// Cantilever of 3 along X fixed at node 1, 10 along +Z at its tip; Z is local
// y, so it bends with Iz = 0.05 and E = 200 (EI = 10). Beam theory: tip
// deflection P L^3 / (3 EI) = 9, rotation P L^2 / (2 EI) = 4.5; reaction and
// shear 10, moment at the support P L = 30. Forces and moments are carried over
// one another through the model's size, 3: moments of 10 x 3 = 30 and forces
// of 30 / 3 = 10 change nothing, but translations of 4.5 x 3 = 13.5 set the
// scale of the translations above the deflection itself.
TEST(Residuo, EscalasDeUnVoladizo) {
    resolverTexto("nudos: 1 0 0 0  2 3 0 0\nbarras: 7 1 2\napoyo: 1 1 1 1 1 1  1\n" +
                  textoSeccion(SeccionPrueba(), "7") +
                  "puntual: P 0 0 10 0 0 0  2\ncombo: C 1 P\n");
    const std::vector<EscalasResultados> e =
        escalasCombinaciones(calcularEnvolventes(analisisDePrueba()).barras);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(e[0].fuerza, 10, 1e-9);
    EXPECT_NEAR(e[0].momento, 30, 1e-9);
    EXPECT_NEAR(e[0].giro, 4.5, 1e-9);
    EXPECT_NEAR(e[0].traslacion, 13.5, 1e-9);
    EXPECT_EQ(e[0].esfuerzo(Esfuerzo::Vz), e[0].fuerza);
    EXPECT_EQ(e[0].esfuerzo(Esfuerzo::T), e[0].momento);
    EXPECT_EQ(e[0].accion(8), e[0].fuerza);     // Fz2
    EXPECT_EQ(e[0].accion(9), e[0].momento);    // Mx2
    EXPECT_EQ(e[0].desplazamiento(5), e[0].giro);
    EXPECT_EQ(escalasDe(e, -1).momento, 0);     // an envelope no combination reached
}
