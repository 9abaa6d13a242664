// The batch summary's check of global equilibrium: its residuals are measured
// against scales of the loads that do not vanish when the loads have no
// resultant or no moment about the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "resultados/resumenResultados.h"
#include "resultados/tablasResultados.h"
#include "tests/unidad/prueba_solver_util.h"

namespace {

std::string resumen() {
    testing::internal::CaptureStdout();
    imprimirResumen(estacionesPorBarra);
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The numbers of the residual line after its reference text: the two scales
// and the two relative residuals; empty when the line is not there.
std::vector<double> numerosDelResiduo(const std::string& texto) {
    const std::string antes = "relativos a la mayor fuerza en un nudo, ";
    const std::string entre =
        ", y a ella por la mayor distancia de un nudo al origen más el mayor momento en un nudo, ";
    const std::size_t a = texto.find(antes);
    const std::size_t b = texto.find(entre, a);
    const std::size_t c = texto.find(": ", b);
    const std::size_t d = texto.find(", ", c);
    const std::size_t e = texto.find(')', d);
    if (a == std::string::npos || b == std::string::npos || e == std::string::npos) return {};
    const std::size_t escalaF = a + antes.size(), escalaM = b + entre.size();
    return {std::stod(texto.substr(escalaF, b - escalaF)),
            std::stod(texto.substr(escalaM, c - escalaM)),
            std::stod(texto.substr(c + 2, d - c - 2)), std::stod(texto.substr(d + 2, e - d - 2))};
}

}  // namespace

TEST(Resumen, ResiduoRelativoAEscalasQueNoSeAnulan) {
    struct Caso {
        const char* nombre;
        std::string cargas;
        double escalaFuerza, escalaMomento;
    };
    // Cantilever from the origin along X, fixed at node 1; or a column along Z.
    const Caso casos[] = {
        // A load through the origin has no moment about it: the scale is 10 x 3.
        {"ColumnaConCargaAxial", "puntual: P 0 0 -10 0 0 0  2\n", 10, 30},
        // Two opposite loads along the axis: neither resultant nor moment.
        {"CargasQueSeEquilibran", "puntual: P -10 0 0 0 0 0  1\npuntual: P 10 0 0 0 0 0  2\n",
         10, 30},
        // A nodal moment adds to the moment scale: 5 x 3 + 2.
        {"FuerzaYMomento", "puntual: P 0 5 0 0 0 2  2\n", 5, 17},
    };
    const SeccionPrueba s;
    for (const Caso& c : casos) {
        const bool columna = std::string(c.nombre) == "ColumnaConCargaAxial";
        const std::string nudos =
            columna ? "nudos: 1 0 0 0  2 0 0 3\n" : "nudos: 1 0 0 0  2 3 0 0\n";
        resolverTexto(nudos + "barras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n" + textoSeccion(s, "1") +
                      c.cargas + "combo: C 1 P\n");
        const std::string texto = resumen();
        const std::vector<double> m = numerosDelResiduo(texto);
        ASSERT_EQ(m.size(), 4u) << c.nombre << "\n" << texto;
        EXPECT_NEAR(m[0], c.escalaFuerza, 1e-9) << c.nombre;
        EXPECT_NEAR(m[1], c.escalaMomento, 1e-9) << c.nombre;
        EXPECT_LT(std::abs(m[2]), 1e-12) << c.nombre;
        EXPECT_LT(std::abs(m[3]), 1e-12) << c.nombre;
    }
}

// Without any load there is nothing to measure against: the residuals
// themselves are shown, and they are zero.
TEST(Resumen, SinCargasElResiduoEsCero) {
    resolverTexto("nudos: 1 0 0 0  2 3 0 0\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n" +
                  textoSeccion(SeccionPrueba(), "1") + "combo: C 1 NADA\n");
    const EquilibrioGlobal e = equilibrioGlobal(0);
    EXPECT_EQ(e.escalaFuerza, 0);
    EXPECT_EQ(e.escalaMomento, 0);
    EXPECT_NE(resumen().find("un nudo, 0: 0, 0)"), std::string::npos);
}
