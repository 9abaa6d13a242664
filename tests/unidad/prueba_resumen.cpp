// The batch summary: its check of global equilibrium, whose residuals are
// measured against scales of the loads that do not vanish when the loads have
// no resultant or no moment about the origin, and its lines of the largest
// results, which say where they are and write rounding residue as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "resultados/envolventes.h"
#include "resultados/resumenResultados.h"
#include "resultados/tablasResultados.h"
#include "tests/unidad/prueba_solver_util.h"

namespace {

// The summary with the largest internal forces at the 21 stations of the
// table, or exact as with the envelopes.
std::string resumen(bool exactos = false) {
    const EnvolventesModelo e = calcularEnvolventes(analisisDePrueba());
    const std::vector<EscalasResultados> escalas = escalasCombinaciones(e.barras);
    testing::internal::CaptureStdout();
    if (exactos)
        imprimirResumen(analisisDePrueba(), e.barras.porCombo, escalas);
    else
        imprimirResumen(analisisDePrueba(), estacionesPorBarra, escalas);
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

// The first line that writes a number as -0 or in exponent notation (none of
// the results of the models below is that small); the residuals of global
// equilibrium are rounding by nature and are left out.
std::string residuoEscrito(const std::string& texto) {
    std::istringstream lineas(texto);
    for (std::string l; std::getline(lineas, l);) {
        if (l.find("Residuo del equilibrio") != std::string::npos) continue;
        std::istringstream palabras(l);
        for (std::string p; std::getline(palabras, p, ' ');) {
            const std::string numero = p.substr(p.find('=') + 1);
            if (numero == "-0" || numero.find("e-") != std::string::npos) return l;
        }
    }
    return "";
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
    const EquilibrioGlobal e = equilibrioGlobal(0, analisisDePrueba().modelo.segundoOrden);
    EXPECT_EQ(e.escalaFuerza, 0);
    EXPECT_EQ(e.escalaMomento, 0);
    EXPECT_NE(resumen().find("un nudo, 0: 0, 0)"), std::string::npos);
}

// Every line of the largest results names the member and where along it the
// value is; what is residue of its kind is 0, and a quantity that is 0
// everywhere says so. Section: E I = 200 x 0.05 = 10 for loads along local y
// (global Z for a member along X), which carry My and Vy.
TEST(Resumen, LineasDeLosMayoresResultados) {
    const std::string seccion = textoSeccion(SeccionPrueba(), "1");
    // Cantilever of 3 along X, 10 along +Z at the free end: tip deflection
    // P L^3 / (3 EI) = 9, rotation P L^2 / (2 EI) = 4.5, shear 10 and moment
    // P L = 30 at the support, which is the start or the end of the member.
    const std::string voladizo = "nudos: 1 0 0 0  2 3 0 0\nbarras: 1 1 2\n" + seccion;
    // Simply supported beam of 6 (held against torsion at node 1). Q: 2 per
    // unit length, M = q L^2 / 8 = 9 at midspan, where Vy = 0, end rotation
    // q L^3 / (24 EI) = 1.8. DESPUES: 12 at 5 and 1 per unit length the other
    // way; reactions -1 and 7, so the shear is -1 + x before the load and
    // -13 + x after it (largest, 8, just after it) and M = 7.5 under it.
    // ANTES: the mirror image, the load at 1.
    const std::string viga = "nudos: 1 0 0 0  2 6 0 0\nbarras: 1 1 2\n"
                             "apoyo: 1 1 1 1 0 0  1\napoyo: 0 1 1 0 0 0  2\n" + seccion +
                             "distribuidaLocalY: Q -2 -2  1\ndistribuidaLocalY: A 1 1  1\n"
                             "puntualBarra: P5 5  0 -12 0  0 0 0  1\n"
                             "puntualBarra: P1 1  0 -12 0  0 0 0  1\n"
                             "combo: Q 1 Q\ncombo: DESPUES 1 A 1 P5\ncombo: ANTES 1 A 1 P1\n";
    // A bar of 5 along (3, 4, 0) pulled by 10 along its axis: N = 10 and an
    // elongation of N L / (E A) = 0.5. Its rotations and moments are residue
    // of about 1e-15 that only the forces carried over by the model's size
    // (10 x 5) tell apart; NADA has no load at all.
    const std::string inclinada = "nudos: 1 0 0 0  2 3 4 0\nbarras: 1 1 2\n"
                                  "apoyo: 1 1 1 1 1 1  1\n" + seccion +
                                  "puntual: P 6 8 0 0 0 0  2\ncombo: C 1 P\ncombo: NADA 1 X\n";
    // The cantilevers and the beam bend in the x-y plane alone.
    const std::vector<std::string> soloPlanoXY = {"  N nulo en todas las barras",
                                                  "  Vz nulo en todas las barras",
                                                  "  Mz nulo en todas las barras"};
    struct Caso {
        const char* nombre;
        std::string modelo;
        bool exactos, soloPlanoXY;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"VoladizoEmpotradoAlInicio",
         voladizo + "apoyo: 1 1 1 1 1 1  1\npuntual: P 0 0 10 0 0 0  2\ncombo: C 1 P\n", false,
         true,
         {"  Mayor traslación: 9 en el nudo 2", "  Mayor giro: 4.5 en el nudo 2",
          "  Suma de reacciones:       Fx=0 Fy=0 Fz=-10  Mx=0 My=30 Mz=0",
          "  Mayor |Vy|: -10 en la barra 1, x = 0 (extremo inicial)",
          "  Mayor |My|: 30 en la barra 1, x = 0 (extremo inicial)"}},
        {"VoladizoEmpotradoAlFinal",
         voladizo + "apoyo: 1 1 1 1 1 1  2\npuntual: P 0 0 10 0 0 0  1\ncombo: C 1 P\n", true, true,
         {"  Mayor traslación: 9 en el nudo 1",
          "  Mayor |My|: 30 en la barra 1, x = 3 (extremo final)"}},
        {"VigaEnEstaciones", viga, false, true,
         {"  Mayor giro: 1.8 en el nudo 1",
          "  Mayor |My|: 9 en la barra 1, x = 3 (estación)",
          "  Mayor |Vy|: -8 en la barra 1, x = 5 (justo después de una carga puntual)",
          "  Mayor |My|: 7.5 en la barra 1, x = 5 (bajo una carga puntual)",
          "  Mayor |Vy|: 8 en la barra 1, x = 1 (justo antes de una carga puntual)",
          "  Mayor |My|: 7.5 en la barra 1, x = 1 (bajo una carga puntual)"}},
        {"VigaExacta", viga, true, true,
         {"  Mayor |My|: 9 en la barra 1, x = 3 (donde Vy = 0)",
          "  Mayor |Vy|: -8 en la barra 1, x = 5 (justo después de una carga puntual)",
          "  Mayor |My|: 7.5 en la barra 1, x = 1 (bajo una carga puntual)"}},
        {"BarraConCargaAxial", inclinada, false, false,
         {"  Mayor traslación: 0.5 en el nudo 2", "  Giro nulo en todos los nudos",
          "  Suma de reacciones:       Fx=-6 Fy=-8 Fz=0  Mx=0 My=0 Mz=0",
          "  Mayor |N|: 10 en la barra 1, x = 0 (extremo inicial)",
          "  Vy nulo en todas las barras", "  My nulo en todas las barras",
          "Combinación NADA:\n  Traslación nula en todos los nudos\n"
          "  Giro nulo en todos los nudos"}},
    };
    for (const Caso& c : casos) {
        resolverTexto(c.modelo);
        const std::string texto = resumen(c.exactos);
        std::vector<std::string> lineas = c.lineas;
        if (c.soloPlanoXY) lineas.insert(lineas.end(), soloPlanoXY.begin(), soloPlanoXY.end());
        for (const std::string& l : lineas)
            EXPECT_NE(texto.find(l + "\n"), std::string::npos) << c.nombre << ": " << l << "\n"
                                                                << texto;
        EXPECT_EQ(residuoEscrito(texto), "") << c.nombre;
    }
}
