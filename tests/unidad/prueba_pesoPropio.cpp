// Self-weight: each member's gamma A g per unit length in the global
// direction of g, in the block's load case.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "analisis/funcionSolve.h"
#include "prueba_equilibrioNudos.h"
#include "prueba_solver_util.h"

namespace {

// Two members fixed at their outer ends and joined at node 2: member 1
// inclined from (0, 0, 0) to (3, 0, 4) (length 5), member 2 level from
// (3, 0, 4) to (9, 0, 4) (length 6); sections R1 (0.3 x 0.4, gamma 25) and
// R2 (0.2 x 0.5, gamma 78).
std::string marco(const std::string& pesoPropio) {
    return "nudos: 1 0 0 0  2 3 0 4  3 9 0 4\nbarras: 1 1 2  2 2 3\n"
           "seccionRectangular: R1 0.3 0.4 2e7 0.2 25  1\n"
           "seccionRectangular: R2 0.2 0.5 2e7 0.2 78  2\n"
           "apoyo: 1 1 1 1 1 1  1 3\n" +
           pesoPropio + "combo: C 1 PP\n";
}

Eigen::Vector3d sumaDeReacciones() {
    Eigen::Vector3d r = Eigen::Vector3d::Zero();
    for (const objNudo3d& n : nudo) r += reaccionesNudo(n.getNoNudoUsuario(), 0).head(3);
    return r;
}

}  // namespace

// The supports take back the whole weight: minus the sum of gamma A L g over
// the members that get it, whatever the direction of g and whether the
// members are listed or all of them are meant.
TEST(PesoPropio, LasReaccionesSumanGammaPorAreaPorLongitud) {
    const double w1 = 25 * 0.3 * 0.4 * 5, w2 = 78 * 0.2 * 0.5 * 6;
    struct Caso {
        const char* bloque;
        Eigen::Vector3d g;
        double peso;  // sum of gamma A L of the members that get it
    } casos[] = {
        {"pesoPropio: PP 0 0 -1\n", {0, 0, -1}, w1 + w2},
        {"pesoPropio: PP 0 0 -9.81\n", {0, 0, -9.81}, w1 + w2},
        {"pesoPropio: PP 0 0 -1  1\n", {0, 0, -1}, w1},
        {"pesoPropio: PP 0.6 0 -0.8  2\n", {0.6, 0, -0.8}, w2},
    };
    for (const Caso& c : casos) {
        const std::string salida = resolverTexto(marco(c.bloque));
        ASSERT_TRUE(analisisDePrueba().resuelto()) << c.bloque << salida;
        const Eigen::Vector3d esperado = -c.peso * c.g;
        EXPECT_LT((sumaDeReacciones() - esperado).norm(), 1e-9 * esperado.norm()) << c.bloque;
        esperarNudosEnEquilibrio(0, c.peso * 6);
    }
}

// Self-weight is the global distributed load gamma A |g| along g of each
// member: the same end forces as that load written by hand.
TEST(PesoPropio, EsLaCargaGlobalDistribuidaDeCadaBarra) {
    resolverTexto(marco("pesoPropio: PP 0 0 -2\n"));
    ASSERT_TRUE(analisisDePrueba().resuelto());
    const Eigen::MatrixXd f1 = barra[0].getFuerzasExtremos(), f2 = barra[1].getFuerzasExtremos();
    std::ostringstream t;
    t << "distribuidaGlobal: PP " << 2 * 25 * 0.3 * 0.4 << ' ' << 2 * 25 * 0.3 * 0.4
      << " 0 0 -1  1\ndistribuidaGlobal: PP " << 2 * 78 * 0.2 * 0.5 << ' ' << 2 * 78 * 0.2 * 0.5
      << " 0 0 -1  2\n";
    resolverTexto(marco(t.str()));
    ASSERT_TRUE(analisisDePrueba().resuelto());
    EXPECT_TRUE(barra[0].getFuerzasExtremos().isApprox(f1, 1e-12));
    EXPECT_TRUE(barra[1].getFuerzasExtremos().isApprox(f2, 1e-12));
}
