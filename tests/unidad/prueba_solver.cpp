// The solver's own behaviour: partitioning, held DOFs, reactions, combinations,
// repeated runs, and the report of a structure it cannot solve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analisis/funcionSolve.h"
#include "analisis/tablasEstructura.h"
#include "prueba_solver_util.h"

namespace {

const SeccionPrueba seccion;

// Beam along X, nodes 1 and 2, loaded by a uniform load along local y, a point
// load at node 2 and with the given support blocks.
std::string viga(const std::string& apoyos, const std::string& combos = "combo: C 1 D\n") {
    return "nudos: 1 0 0 0  2 4 0 0\nbarras: 1 1 2\n" + textoSeccion(seccion, "1") + apoyos +
           "distribuidaLocalY: D -3 -3  1\npuntual: D 1 2 3 4 5 6  2\n" + combos;
}

}  // namespace

// Every DOF held: nothing moves, and each support takes back the equivalent
// nodal loads and the point load applied right on it, with opposite sign.
TEST(Solver, TodoRestringidoDaReaccionesIgualesALasCargasCambiadasDeSigno) {
    const std::string salida = resolverTexto(viga("apoyo: 1 1 1 1 1 1  1 2\n"));
    EXPECT_EQ(salida, "");
    ASSERT_TRUE(analisisDePrueba().resuelto());
    EXPECT_TRUE(u.isZero(0.0));
    EXPECT_TRUE(reacciones.isApprox(-(pEstructura + fEstructura)));
    // Uniform q = -3 along local y (+Z) over L = 4: each end carries qL/2.
    EXPECT_NEAR(reaccionesNudo(1, 0)(2), 6.0, 1e-12);
    EXPECT_NEAR(reaccionesNudo(2, 0)(2), 6.0 - 3.0, 1e-12);
    EXPECT_NEAR(reaccionesNudo(2, 0)(0), -1.0, 1e-12);
    EXPECT_NEAR(reaccionesNudo(2, 0)(5), -6.0, 1e-12);
}

// Any code other than 0 holds the DOF exactly as 1 does.
TEST(Solver, CodigoDeApoyoDistintoDeUnoTambienRestringe) {
    resolverTexto(viga("apoyo: 1 1 1 1 1 1  1\n"));
    const Eigen::MatrixXd uUno = u, rUno = reacciones;
    resolverTexto(viga("apoyo: 2 2 2 -1 7 2  1\n"));
    ASSERT_TRUE(analisisDePrueba().resuelto());
    EXPECT_EQ(u, uUno);
    EXPECT_EQ(reacciones, rUno);
    EXPECT_TRUE(u.topRows(6).isZero(0.0));
    EXPECT_FALSE(u.bottomRows(6).isZero(0.0));
}

// Free DOFs carry no reaction but the rounding residual of equilibrium.
TEST(Solver, ResiduoEnGradosLibresYSegundaCorridaIdentica) {
    resolverTexto(viga("apoyo: 1 1 1 1 1 1  1\n"));
    ASSERT_TRUE(analisisDePrueba().resuelto());
    EXPECT_LT(reacciones.bottomRows(6).cwiseAbs().maxCoeff(), 1e-9);
    const Eigen::MatrixXd u1 = u, r1 = reacciones, p1 = pEstructura, f1 = fEstructura;
    resolverCargado();
    EXPECT_EQ(u, u1);
    EXPECT_EQ(reacciones, r1);
    EXPECT_EQ(pEstructura, p1);
    EXPECT_EQ(fEstructura, f1);
}

TEST(Solver, SinCombinacionesLasTablasNoTienenColumnas) {
    const std::string salida = resolverTexto(viga("apoyo: 1 1 1 1 1 1  1\n", ""));
    EXPECT_EQ(salida, "");
    EXPECT_TRUE(analisisDePrueba().resuelto());
    EXPECT_EQ(u.rows(), 12);
    EXPECT_EQ(u.cols(), 0);
    EXPECT_EQ(reacciones.cols(), 0);
    EXPECT_EQ(nudo[1].getCantidadDeCombos(), 0);
}

// Linear analysis: combinations whose loads are multiples give results in the
// same ratio, and a case named twice adds its factors (1 D + 0.5 D = 1.5 D).
TEST(Solver, CombinacionesProporcionalesYCasoNombradoDosVeces) {
    resolverTexto(viga("apoyo: 1 1 1 1 1 1  1\n",
                       "combo: A 1 D\ncombo: B 2.5 D\ncombo: C 1 D 0.5 D\ncombo: E 1.5 D\n"));
    ASSERT_TRUE(analisisDePrueba().resuelto());
    ASSERT_EQ(u.cols(), 4);
    const double escalaU = u.cwiseAbs().maxCoeff(), escalaR = reacciones.cwiseAbs().maxCoeff();
    EXPECT_LT((u.col(1) - 2.5 * u.col(0)).cwiseAbs().maxCoeff(), 1e-12 * escalaU);
    EXPECT_LT((reacciones.col(1) - 2.5 * reacciones.col(0)).cwiseAbs().maxCoeff(),
              1e-12 * escalaR);
    EXPECT_LT((u.col(2) - u.col(3)).cwiseAbs().maxCoeff(), 1e-12 * escalaU);
    EXPECT_LT((reacciones.col(2) - reacciones.col(3)).cwiseAbs().maxCoeff(), 1e-12 * escalaR);
}

// Structures that cannot carry their loads: the run is marked unsolved, the
// message names the likely cause, and every node gets zero results.
TEST(Solver, EstructuraInestableSeInformaConSuCausa) {
    struct Caso {
        const char* nombre;
        std::string modelo;
        std::vector<std::string> mensajes;
    };
    const std::string seccionBarra1 = textoSeccion(seccion, "1");
    const std::vector<Caso> casos = {
        {"sin apoyos", viga(""), {"no es definida positiva"}},
        {"nudo al que no llega ninguna barra",
         "nudos: 1 0 0 0  2 4 0 0  3 9 9 9\nbarras: 1 1 2\n" + seccionBarra1 +
             "apoyo: 1 1 1 1 1 1  1\npuntual: D 0 0 1 0 0 0  2\ncombo: C 1 D\n",
         {"El nudo 3 no está unido a ninguna barra"}},
        {"barra sin sección",
         "nudos: 1 0 0 0  2 4 0 0  3 8 0 0\nbarras: 1 1 2  2 2 3\n" + seccionBarra1 +
             "apoyo: 1 1 1 1 1 1  1\npuntual: D 0 0 1 0 0 0  3\ncombo: C 1 D\n",
         {"Nada rigidiza el gdl 13 (nudo 3, desplazamiento X)",
          "La barra 2 no aporta rigidez"}},
        {"viga que puede girar sobre su eje",
         viga("apoyo: 1 1 1 0 0 0  1 2\n"),
         {"no es definida positiva", "giro X"}},
    };
    for (const Caso& c : casos) {
        const std::string salida = resolverTexto(c.modelo);
        EXPECT_FALSE(analisisDePrueba().resuelto()) << c.nombre;
        EXPECT_NE(salida.find("Error: la estructura de "), std::string::npos) << c.nombre;
        for (const std::string& m : c.mensajes) {
            EXPECT_NE(salida.find(m), std::string::npos) << c.nombre << ": falta «" << m << "» en\n"
                                                         << salida;
        }
        EXPECT_TRUE(u.isZero(0.0)) << c.nombre;
        EXPECT_TRUE(reacciones.isZero(0.0)) << c.nombre;
        EXPECT_TRUE(desplazamientosNudo(2, 0).isZero(0.0)) << c.nombre;
    }
}

TEST(Solver, ModeloMecanismoDeEjemploSeInforma) {
    cargarArchivo(std::string(VELMORA_MODELOS_PRUEBA) + "/solver_mecanismo.txt");
    testing::internal::CaptureStdout();
    resolverCargado();
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(analisisDePrueba().resuelto());
    EXPECT_NE(salida.find("no se puede resolver"), std::string::npos) << salida;
    EXPECT_NE(salida.find("giro X"), std::string::npos) << salida;
}
