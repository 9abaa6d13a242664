// Envelopes over the combinations: the extremes of each internal force along
// every member with where and in which combination they occur, and those of the
// node movements and reactions; checked against hand-worked continuous beams.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "modelo/consultasModelo.h"
#include "resultados/envolventes.h"
#include "resultados/nombresResultados.h"
#include "resultados/resumenResultados.h"
#include "resultados/tablasEnvolventes.h"
#include "tests/unidad/prueba_solver_util.h"

namespace {

constexpr std::size_t iN = 0, iVy = 1, iMy = 4;  // positions in esfuerzosEnvolvente
constexpr std::size_t iRz = 2;                   // Rx, Ry, Rz, Mx, My, Mz

const std::array<Envolvente, 6>& envolventeBarra(const EnvolventesModelo& e, int usuario) {
    return e.barras.porBarra[static_cast<std::size_t>(punteroBarras(usuario))];
}

std::size_t indiceNudo(int usuario) { return static_cast<std::size_t>(punteroNudos(usuario)); }

void esperarGobernante(const Gobernante& g, double valor, double x, const std::string& combo,
                       const std::string& que) {
    EXPECT_NEAR(g.valor, valor, 1e-9 * (1 + std::abs(valor))) << que;
    EXPECT_NEAR(g.x, x, 1e-9) << que;
    EXPECT_EQ(analisisDePrueba().nombreCombinacion(g.combo), combo) << que;
}

// Two equal spans L = 4 along X, pinned at both ends and continuous over the
// middle support; dead load 10 on both spans, live load 20 on one span or both
// (pattern loading). Local y of a horizontal member is +Z, so -q is downward,
// My > 0 sags and Vy = dMy/dx.
//
// Three-moment equation with the span loads w1, w2: M_B = -(w1 + w2) L^2 / 16;
// end reaction R_A = w1 L / 2 + M_B / L; largest span moment R_A^2 / (2 w1) at
// x = R_A / w1; end slope (Gere & Timoshenko, simply supported beam with an end
// moment) theta_A = w1 L^3 / (24 EI) + M_B L / (6 EI).
//   TODO  (w1 = w2 = 30): M_B = -60, R_A = 45, span 33.75 at x = 1.5
//   VANO1 (30, 10):       M_B = -40, R_A = 50, span 41.667 at x = 5/3, R_C = 10
//   VANO2 (10, 30):       M_B = -40, R_A = 10, span 5 at x = 1, R_C = 50
const char* const vigaContinua =
    "Viga continua de dos vanos (kN, m)\n"
    "nudos: 1 0 0 0  2 4 0 0  3 8 0 0\n"
    "barras: 1 1 2  2 2 3\n"
    "apoyo: 1 1 1 1 0 0  1\n"
    "apoyo: 0 1 1 0 0 0  2 3\n"
    "distribuidaLocalY: D -10 -10  1 2\n"
    "distribuidaLocalY: L1 -20 -20  1\n"
    "distribuidaLocalY: L2 -20 -20  2\n"
    "combo: TODO 1 D 1 L1 1 L2\n"
    "combo: VANO1 1 D 1 L1\n"
    "combo: VANO2 1 D 1 L2\n";

}  // namespace

TEST(Envolventes, VigaContinuaConCargaAlternada) {
    const SeccionPrueba s;
    resolverTexto(vigaContinua + textoSeccion(s, "1 2"));
    ASSERT_TRUE(analisisDePrueba().resuelto());
    const EnvolventesModelo e = calcularEnvolventes(analisisDePrueba());
    const double L = 4;

    // Positive span moments come from the pattern that loads that span alone,
    // the support moment from the one that loads both.
    const auto& vano1 = envolventeBarra(e, 1);
    esperarGobernante(vano1[iMy].max, 2500.0 / 60, 5.0 / 3, "VANO1", "My max, vano 1");
    esperarGobernante(vano1[iMy].min, -60, L, "TODO", "My min, vano 1");
    const auto& vano2 = envolventeBarra(e, 2);
    esperarGobernante(vano2[iMy].max, 2500.0 / 60, L - 5.0 / 3, "VANO2", "My max, vano 2");
    esperarGobernante(vano2[iMy].min, -60, 0, "TODO", "My min, vano 2");
    // Shear: R_A at the end support, R_A - w1 L over the middle one.
    esperarGobernante(vano1[iVy].max, 50, 0, "VANO1", "Vy max, vano 1");
    esperarGobernante(vano1[iVy].min, 45 - 30 * L, L, "TODO", "Vy min, vano 1");
    // No axial load: N is zero everywhere.
    EXPECT_NEAR(vano1[iN].max.valor, 0, 1e-9);
    EXPECT_NEAR(vano1[iN].min.valor, 0, 1e-9);

    // End reactions (upwards): largest with the near span loaded, smallest with the far one.
    const auto& apoyoA = e.reacciones[indiceNudo(1)][iRz];
    esperarGobernante(apoyoA.max, 50, 0, "VANO1", "Rz max, nudo 1");
    esperarGobernante(apoyoA.min, 10, 0, "VANO2", "Rz min, nudo 1");
    const auto& apoyoC = e.reacciones[indiceNudo(3)][iRz];
    esperarGobernante(apoyoC.max, 50, 0, "VANO2", "Rz max, nudo 3");
    esperarGobernante(apoyoC.min, 10, 0, "VANO1", "Rz min, nudo 3");

    // End rotations: only Gy, largest under the pattern that loads the near span.
    const double EI = s.E * s.Iz;
    const double giroA = (30 * L * L * L / 24 - 40 * L / 6) / EI;
    esperarGobernante(e.nudos[indiceNudo(1)].giro, giroA, 0, "VANO1", "giro, nudo 1");
    esperarGobernante(e.nudos[indiceNudo(3)].giro, giroA, 0, "VANO2", "giro, nudo 3");
    // Every node is held vertically and nothing pushes along X or Y.
    for (const EnvolventeNudo& n : e.nudos) EXPECT_NEAR(n.traslacion.valor, 0, 1e-12);

    // The largest |My| of each combination, for the summary.
    EXPECT_NEAR(e.barras.porCombo[0][iMy].valor, -60, 1e-9);
    EXPECT_NEAR(e.barras.porCombo[1][iMy].valor, 2500.0 / 60, 1e-9);
    EXPECT_EQ(e.barras.porCombo[1][iMy].barra, 1);
}

// A simply supported member under a load growing from 0 to q: the largest
// moment q L^2 / (9 sqrt 3) lies at x = L / sqrt 3 (Roark, simply supported
// beam with a uniformly increasing load), between the stations of the table.
TEST(Envolventes, ExtremoEntreEstacionesSeHallaExacto) {
    const SeccionPrueba s;
    resolverTexto(
        "nudos: 1 0 0 0  2 4 0 0\n"
        "barras: 1 1 2\n"
        "apoyo: 1 1 1 1 0 0  1\n"
        "apoyo: 0 1 1 0 0 0  2\n"
        "distribuidaLocalY: T 0 -30  1\n"
        "combo: C1 1 T\n"
        "combo: C2 -0.5 T\n" +
        textoSeccion(s, "1"));
    ASSERT_TRUE(analisisDePrueba().resuelto());
    const EnvolventesModelo e = calcularEnvolventes(analisisDePrueba());
    const double L = 4, q = 30;
    const double Mmax = q * L * L / (9 * std::sqrt(3.0)), x = L / std::sqrt(3.0);
    const auto& my = envolventeBarra(e, 1)[iMy];
    esperarGobernante(my.max, Mmax, x, "C1", "My max");
    esperarGobernante(my.min, -0.5 * Mmax, x, "C2", "My min (carga invertida)");

    // Every station of the table falls short of the exact maximum.
    const Eigen::MatrixXd estaciones = barra[0].getSolicitacionMy(0, 21);
    EXPECT_LT(estaciones.row(1).maxCoeff(), Mmax * (1 - 1e-4));
}

// What the report echoes as the input: the heading, each load block as
// written, with the user numbers of its elements, and the combinations.
TEST(Envolventes, EcoDeLaEntradaParaElInforme) {
    const SeccionPrueba s;
    resolverTexto(vigaContinua + textoSeccion(s, "1 2") + "puntual: W 1 0 0 0 0 0  3 2\n");
    EXPECT_EQ(analisisDePrueba().modelo.eco.encabezado, "Viga continua de dos vanos (kN, m)");
    ASSERT_EQ(analisisDePrueba().modelo.eco.cargas.size(), 4u);
    const BloqueCarga& puntual =
        analisisDePrueba().modelo.eco.cargas[0];  // point loads are applied first
    EXPECT_EQ(puntual.etiqueta, "puntual:");
    EXPECT_FALSE(puntual.enBarras);
    EXPECT_EQ(puntual.grupo.nombre, "W");
    EXPECT_EQ(puntual.grupo.valores, (std::vector<double>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(puntual.grupo.indices, (std::vector<int>{punteroNudos(3), punteroNudos(2)}));
    const BloqueCarga& muerta = analisisDePrueba().modelo.eco.cargas[1];
    EXPECT_EQ(muerta.etiqueta, "distribuidaLocalY:");
    EXPECT_TRUE(muerta.enBarras);
    EXPECT_EQ(muerta.grupo.valores, (std::vector<double>{-10, -10}));
    ASSERT_EQ(analisisDePrueba().modelo.combinaciones.size(), 3u);
    EXPECT_EQ(analisisDePrueba().modelo.combinaciones[0].nombre, "TODO");
    EXPECT_EQ(analisisDePrueba().modelo.combinaciones[0].casos,
              (std::vector<std::string>{"D", "L1", "L2"}));
}

namespace {

// A portal frame with what a member forms per combination in every way: a
// column hinged at its top (releases), one deforming in shear and heated, a
// beam with a point force and a couple in its span, a settlement and a node
// load. A, B and E are the same combination, so every extreme they give is
// a tie that A must win.
const char* const porticoCompleto =
    "nudos: 1 0 0 0  2 0 0 4  3 6 0 4  4 6 0 0\n"
    "barras: 1 1 2  2 2 3  3 4 3\n"
    "apoyo: 1 1 1 1 1 1  1 4\n"
    "liberacion: 0 0 0 0 0 0  0 0 0 0 1 1  1\n"
    "areasCortante: 0.4 0.4  3\n"
    "distribuidaGlobal: D 20 20 0 0 -1  2\n"
    "puntualBarra: P 2.5 0 -40 0 0 0 0  2\n"
    "puntualBarra: M 4 0 0 0 0 0 150  2\n"
    "temperatura: T 1e-3 0.5 0.3 35 15 25 25  3\n"
    "puntual: W 15 0 0 0 0 0  2\n"
    "desplazamientoImpuesto: S 0 0 -0.01 0 0 0  4\n"
    "combo: A 1 D 1 P\n"
    "combo: B 1 D 1 P\n"
    "combo: C 1.2 D 1.6 W\n"
    "combo: E 1 D 1 P\n"
    "combo: F 1 M -1 W\n"
    "combo: G 0.9 D 1 T 1 S\n"
    "combo: H -1 W\n";

std::string leer(const std::filesystem::path& ruta) {
    std::ifstream f(ruta);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct SalidaEnvolventes {
    std::string barras, nudos, reacciones, resumen;
    bool barrasSinResultados = true;  // no member held results after the envelopes
};

// The model solved with the hand-over given, then what the batch mode writes
// from its envelopes: the three tables and the summary.
SalidaEnvolventes salidaCon(EntregaResultados entrega) {
    const SeccionPrueba s;
    cargarTexto(porticoCompleto + textoSeccion(s, "1 2 3"));
    testing::internal::CaptureStdout();
    resolverCargado(entrega);
    testing::internal::GetCapturedStdout();
    const ResultadoAnalisis& analisis = analisisDePrueba();
    const EnvolventesModelo e = calcularEnvolventes(analisis);
    const std::vector<EscalasResultados> escalas = escalasCombinaciones(e.barras);
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                          ("velmora_envolventes_" + std::to_string(getpid()));
    std::filesystem::create_directories(carpeta);
    EXPECT_EQ(escribirEnvolventes(carpeta.string(), analisis, e, escalas), "");
    SalidaEnvolventes r{leer(carpeta / "envolventes.csv"), leer(carpeta / "envolventeNudos.csv"),
                        leer(carpeta / "envolventeReacciones.csv"), ""};
    std::filesystem::remove_all(carpeta);
    for (const objBarra3d& b : barra) r.barrasSinResultados &= !b.tieneResultados();
    testing::internal::CaptureStdout();
    imprimirResumen(analisis, e.barras.porCombo, escalas);
    std::fflush(stdout);
    r.resumen = testing::internal::GetCapturedStdout();
    return r;
}

}  // namespace

// With the hand-over deferred the members take their results one at a time
// while the envelopes are formed, and drop them again: the tables and the
// summary (which asks a member again for both sides of a point load) are
// those of the full hand-over, byte for byte, ties included.
TEST(Envolventes, EntregaDiferidaDaLasMismasTablas) {
    const SalidaEnvolventes completa = salidaCon(EntregaResultados::completa);
    EXPECT_FALSE(completa.barrasSinResultados);
    const SalidaEnvolventes diferida = salidaCon(EntregaResultados::diferida);
    EXPECT_TRUE(diferida.barrasSinResultados);
    EXPECT_EQ(diferida.barras, completa.barras);
    EXPECT_EQ(diferida.nudos, completa.nudos);
    EXPECT_EQ(diferida.reacciones, completa.reacciones);
    EXPECT_EQ(diferida.resumen, completa.resumen);

    // What the fixture is for: ties won by A, never B or E, and a largest
    // value at the couple of the beam.
    EXPECT_NE(completa.barras.find(",A,"), std::string::npos) << completa.barras;
    for (const char* empatada : {",B,", ",E,", ",B\n", ",E\n"})
        EXPECT_EQ(completa.barras.find(empatada), std::string::npos) << empatada;
    EXPECT_NE(completa.resumen.find("de una carga puntual"), std::string::npos)
        << completa.resumen;
}
