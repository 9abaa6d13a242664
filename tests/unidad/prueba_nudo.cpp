// Node: DOF numbering, combinations of point loads and the hand-over of the
// structure's result tables.
#include <gtest/gtest.h>

#include <string>

#include "modelo/objNudo3d.h"

TEST(Nudo, NumeraSusSeisGradosDeLibertadDesdeElIndiceInterno) {
    struct Caso {
        int interno;
        int primero;
    };
    for (const Caso c : {Caso{0, 1}, Caso{3, 19}}) {
        objNudo3d n;
        n.setNoNudoInterno(c.interno);
        Eigen::VectorXi esperado(6);
        for (int i = 0; i < 6; ++i) esperado(i) = c.primero + i;
        EXPECT_EQ(n.getGdl(), esperado) << c.interno;
    }
}

TEST(Nudo, NuevoNudoEstaLibreYSinCombos) {
    objNudo3d n;
    EXPECT_EQ(n.getApoyo(), Eigen::VectorXi::Zero(6));
    EXPECT_EQ(n.getCantidadDeCombos(), 0);
    EXPECT_EQ(n.getCargasCombo().size(), 0);
    EXPECT_EQ(n.getNumeroDeCombo("C1"), -1);
    n.setApoyo(1, 1, 1, 0, 0, 2);
    n.setApoyo(1, 1, 1, 0, 0, 0);  // a later support replaces the earlier one
    Eigen::VectorXi esperado(6);
    esperado << 1, 1, 1, 0, 0, 0;
    EXPECT_EQ(n.getApoyo(), esperado);
    EXPECT_EQ(n.getVectorApoyo(), esperado);
}

// Loads of case D: (0,-10,0,0,0,0) and (0,-5,0,0,0,0); of case L: (2,0,0,0,0,3).
// By hand: C1 = 1.2 D + 1.6 L = (3.2, -18, 0, 0, 0, 4.8); C2 = (1.0 + 0.5) D;
// C3 names a case the node lacks, so its column is zero.
TEST(Nudo, CombinaLasCargasPuntualesPorCasoYFactor) {
    objNudo3d n;
    n.setCargaPuntual("D", 0, -10, 0, 0, 0, 0);
    n.setCargaPuntual("L", 2, 0, 0, 0, 0, 3);
    n.setCargaPuntual("D", 0, -5, 0, 0, 0, 0);
    n.setCombo("C1", 1.2, "D");
    n.setCombo("C2", 1.0, "D");
    n.setCombo("C1", 1.6, "L");
    n.setCombo("C2", 0.5, "D");
    n.setCombo("C3", 1.2, "d");  // names are case-sensitive

    ASSERT_EQ(n.getCantidadDeCombos(), 3);
    EXPECT_EQ(n.getNombreCombo(0), "C1");
    EXPECT_EQ(n.getNombreCombo(2), "C3");
    EXPECT_EQ(n.getNumeroDeCombo("C2"), 1);
    EXPECT_DOUBLE_EQ(n.getPxCombo(0), 3.2);
    EXPECT_DOUBLE_EQ(n.getPyCombo(0), -18.0);
    EXPECT_DOUBLE_EQ(n.getMzCombo(0), 4.8);
    EXPECT_DOUBLE_EQ(n.getPyCombo(1), -22.5);
    EXPECT_DOUBLE_EQ(n.getPxCombo(1), 0.0);
    EXPECT_EQ(n.getCargasCombo().col(2), Eigen::VectorXd::Zero(6));
    EXPECT_EQ(n.getCargasCombo().rows(), 6);
}

// Columns appended many times over keep their values: combination k is
// (k + 1) x the load (0, -10, 0, 0, 0, 0); the last call adds 0.5 x it to C0.
TEST(Nudo, MuchasCombinacionesConservanCadaColumna) {
    constexpr int nc = 37;
    objNudo3d n;
    n.setCargaPuntual("D", 0, -10, 0, 0, 0, 0);
    for (int k = 0; k < nc; ++k) n.setCombo("C" + std::to_string(k), k + 1, "D");
    n.setCombo("C0", 0.5, "D");
    ASSERT_EQ(n.getCantidadDeCombos(), nc);
    const Eigen::MatrixXd combos = n.getCargasCombo();
    ASSERT_EQ(combos.rows(), 6);
    ASSERT_EQ(combos.cols(), nc);
    for (int k = 0; k < nc; ++k) {
        const double factor = k == 0 ? 1.5 : k + 1;
        EXPECT_DOUBLE_EQ(combos(1, k), -10 * factor) << k;
        EXPECT_DOUBLE_EQ(n.getPyCombo(k), -10 * factor) << k;
        EXPECT_EQ(n.getNumeroDeCombo("C" + std::to_string(k)), k);
    }
}

// Node with internal index 1 in a structure of 3 nodes: it owns rows 6 to 11.
TEST(Nudo, TomaSusFilasDeLasTablasDeResultados) {
    objNudo3d n;
    n.setNoNudoInterno(1);
    n.setCombo("C1", 1.0, "D");
    n.setCombo("C2", 1.0, "D");
    Eigen::MatrixXd U(18, 2);
    for (int f = 0; f < 18; ++f) U.row(f) << f, 100 + f;
    n.setDesplazamientos(U);
    n.setReacciones(-U);
    EXPECT_DOUBLE_EQ(n.getDesplazamientoX(0), 6);
    EXPECT_DOUBLE_EQ(n.getDesplazamientoZ(1), 108);
    EXPECT_DOUBLE_EQ(n.getGiroX(0), 9);
    EXPECT_DOUBLE_EQ(n.getGiroY(0), 10);
    EXPECT_DOUBLE_EQ(n.getGiroZ(1), 111);
    EXPECT_DOUBLE_EQ(n.getReaccionRy(0), -7);
    EXPECT_DOUBLE_EQ(n.getReaccionMz(1), -111);
}

TEST(Nudo, TablaConOtraCantidadDeCombosNoReemplazaLosResultados) {
    objNudo3d n;
    n.setNoNudoInterno(0);
    n.setCombo("C1", 1.0, "D");
    n.setDesplazamientos(Eigen::MatrixXd::Constant(6, 1, 1.0));
    n.setReacciones(Eigen::MatrixXd::Constant(6, 1, 2.0));

    testing::internal::CaptureStdout();
    n.setDesplazamientos(Eigen::MatrixXd::Constant(6, 2, 5.0));
    n.setReacciones(Eigen::MatrixXd::Constant(6, 2, 5.0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "La cantidad de combos de desplazamientos no es igual a la cantidad de combos en "
              "Ingreso de Datos\n"
              "La cantidad de combos de reacciones no es igual a la cantidad de combos en "
              "Ingreso de Datos\n");
    EXPECT_DOUBLE_EQ(n.getDesplazamientoX(0), 1.0);
    EXPECT_DOUBLE_EQ(n.getReaccionRx(0), 2.0);
}

// Callers stay within the combinations, but a wrong index must not read
// outside the tables: it reads 0, and the hand-over of a table too short for
// the node is refused.
TEST(Nudo, IndicesFueraDeRangoNoLeenFueraDeLasTablas) {
    objNudo3d n;
    n.setNoNudoInterno(2);
    n.setCombo("C1", 1.0, "D");
    EXPECT_EQ(n.getPxCombo(1), 0.0);
    EXPECT_EQ(n.getPxCombo(-1), 0.0);
    EXPECT_EQ(n.getDesplazamientoX(0), 0.0);
    EXPECT_EQ(n.getNombreCombo(5), "");
    testing::internal::CaptureStdout();
    n.setDesplazamientos(Eigen::MatrixXd::Ones(6, 1));
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(n.getDesplazamientoX(0), 0.0);
}
