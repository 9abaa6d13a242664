// Loading of point loads, distributed member loads and load combinations.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cargarModelo.h"
#include "modelo/consultasModelo.h"
#include "modelo/globales.h"

namespace {

// Member 5 runs along +X (4 m), member 6 is vertical, rising along +Z.
const std::string geometria =
    "nudos: 1 0 0 0 2 4 0 0 3 4 0 3 4 0 0 3\n"
    "barras: 5 1 2 6 2 3\n"
    "seccionRectangular: V 0.3 0.5 2.1e7 0.2 24 5 6\n";

Eigen::VectorXd fila(std::initializer_list<double> valores) {
    Eigen::VectorXd v(static_cast<Eigen::Index>(valores.size()));
    Eigen::Index i = 0;
    for (const double x : valores) v(i++) = x;
    return v;
}

Eigen::VectorXd filaCombo(int barraInterna, int combo) {
    return barra[static_cast<std::size_t>(barraInterna)]
        .getMatrizCargasCombo()
        .row(combo)
        .transpose();
}

}  // namespace

// Combinations come first in the file: every load still reaches them.
TEST(CargadorCargas, PuntualesCombinadasPorFactorEnCadaNudo) {
    cargarTexto("combo: ELU 1.2 D 1.6 L\n" + geometria +
                "puntual: D 0 0 -10 0 0 0 3 4\n"
                "puntual: L 2 0 0 0 0 1 3\n");
    ASSERT_EQ(noCombos, 1);
    // node 3: 1.2 (0,0,-10,0,0,0) + 1.6 (2,0,0,0,0,1); node 4: 1.2 D only; nodes 1, 2: zero
    EXPECT_TRUE(nudo[2].getCargasCombo().col(0).isApprox(fila({3.2, 0, -12, 0, 0, 1.6})));
    EXPECT_TRUE(nudo[3].getCargasCombo().col(0).isApprox(fila({0, 0, -12, 0, 0, 0})));
    EXPECT_EQ(nudo[0].getCargasCombo(), Eigen::MatrixXd::Zero(6, 1));
    EXPECT_EQ(nudo[1].getNombreCombo(0), "ELU");
}

TEST(CargadorCargas, CadaCargaDistribuidaVaALaColumnaDeSuEje) {
    struct Caso {
        std::string bloque;
        Eigen::VectorXd esperado;  // combined row of member 5 (along +X)
    };
    const std::vector<Caso> casos = {
        {"distribuidaLocalX: W 1 2 5", fila({1, 2, 0, 0, 0, 0, 0})},
        {"distribuidaLocalY: W -2 -4 5", fila({0, 0, -2, -4, 0, 0, 0})},
        {"distribuidaLocalZ: W 3 5 5", fila({0, 0, 0, 0, 3, 5, 0})},
        {"distribuidaLocalT: W 7 5", fila({0, 0, 0, 0, 0, 0, 7})},
        // along +X without roll local y is +Z: a load along -Z is -w along y
        {"distribuidaGlobal: W 6 6 0 0 -5 5", fila({0, 0, -6, -6, 0, 0, 0})},
        // with a roll of 90 degrees local z is -Z; the roll is applied before the
        // load, wherever its block stands
        {"distribuidaGlobal: W 6 6 0 0 -1 5 rotacionBarra: 90 5", fila({0, 0, 0, 0, 6, 6, 0})},
        // two groups of the same case both count
        {"distribuidaLocalZ: W 1 1 5 distribuidaLocalZ: W 2 3 5", fila({0, 0, 0, 0, 3, 4, 0})},
        // a member listed twice in one group carries the load twice
        {"distribuidaLocalT: W 1 5 5", fila({0, 0, 0, 0, 0, 0, 2})},
    };
    for (const Caso& c : casos) {
        cargarTexto(geometria + c.bloque + "\ncombo: K 1 W\n");
        ASSERT_EQ(noCombos, 1) << c.bloque;
        EXPECT_TRUE(filaCombo(0, 0).isApprox(c.esperado, 1e-12)) << c.bloque << "\n"
                                                                 << filaCombo(0, 0).transpose();
        EXPECT_EQ(filaCombo(1, 0), Eigen::VectorXd::Zero(7)) << c.bloque;
    }
}

TEST(CargadorCargas, CombinacionesNumeradasEnElOrdenDelArchivo) {
    const std::string salida = cargarTexto(geometria +
                                           "combo: Z 1.0 D fin\n"
                                           "combo: A 2 D\n"
                                           "combo: M 1 D 0.5 D\n"
                                           "distribuidaLocalY: D -1 -1 5\n");
    ASSERT_EQ(noCombos, 3);
    const std::vector<std::string> nombres = {"Z", "A", "M"};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(nudo[0].getNombreCombo(j), nombres[static_cast<std::size_t>(j)]);
        EXPECT_EQ(barra[1].getEtiquetasCombo()[static_cast<std::size_t>(j)],
                  nombres[static_cast<std::size_t>(j)]);
    }
    // factors: 1, 2, and 1 + 0.5 for a case named twice
    EXPECT_DOUBLE_EQ(barra[0].getFyIniCombo(0), -1.0);
    EXPECT_DOUBLE_EQ(barra[0].getFyIniCombo(1), -2.0);
    EXPECT_DOUBLE_EQ(barra[0].getFyFinCombo(2), -1.5);
    EXPECT_NE(salida.find("transferencia de combos a nudo[i] OK\n"), std::string::npos);
    EXPECT_EQ(salida.find("Advertencia: " + nombreArchivo), std::string::npos) << salida;
}

TEST(CargadorCargas, SinCombinacionesNoHayColumnas) {
    const std::string salida = cargarTexto(geometria + "puntual: D 1 0 0 0 0 0 2\n");
    EXPECT_EQ(noCombos, 0);
    EXPECT_EQ(nudo[1].getCantidadDeCombos(), 0);
    EXPECT_EQ(barra[0].getMatrizCargasCombo().rows(), 0);
    EXPECT_EQ(salida.find("combos"), std::string::npos) << salida;
}

// A repeated name adds its pairs to the first combination of that name, and a
// block without pairs is a combination of zero loads, so that every node and
// member holds exactly noCombos columns in the order of first appearance.
TEST(CargadorCargas, NombresRepetidosYCombinacionesVaciasMantienenLasColumnasAlineadas) {
    const std::string salida = cargarTexto(geometria +
                                           "puntual: D 0 0 -10 0 0 0 3\n"
                                           "puntual: L 0 0 -4 0 0 0 3\n"
                                           "distribuidaLocalY: L -2 -2 5\n"
                                           "combo: A 1 D\n"
                                           "combo: B fin\n"
                                           "combo: C 1 L\n"
                                           "combo: A 2 L\n");
    ASSERT_EQ(noCombos, 3);
    for (const objNudo3d& n : nudo) EXPECT_EQ(n.getCantidadDeCombos(), 3);
    for (const objBarra3d& b : barra) EXPECT_EQ(b.getMatrizCargasCombo().rows(), 3);
    EXPECT_EQ(nudo[2].getNombreCombo(1), "B");
    EXPECT_EQ(barra[0].getEtiquetasCombo()[2], "C");
    // A = 1 D + 2 L on node 3: -10 + 2 (-4); B is zero; C = L
    EXPECT_DOUBLE_EQ(nudo[2].getPzCombo(0), -18.0);
    EXPECT_DOUBLE_EQ(nudo[2].getPzCombo(1), 0.0);
    EXPECT_DOUBLE_EQ(nudo[2].getPzCombo(2), -4.0);
    EXPECT_DOUBLE_EQ(barra[0].getFyIniCombo(0), -4.0);
    EXPECT_DOUBLE_EQ(barra[0].getFyIniCombo(1), 0.0);
    std::istringstream lineas(salida);
    int avisosA = 0, avisosB = 0;
    for (std::string l; std::getline(lineas, l);) {
        if (l.find("Advertencia") == std::string::npos || l.find("combo:") == std::string::npos)
            continue;
        avisosA += l.find(" A ") != std::string::npos;
        avisosB += l.find(" B ") != std::string::npos;
    }
    EXPECT_EQ(avisosA, 1) << salida;
    EXPECT_EQ(avisosB, 1) << salida;
}
