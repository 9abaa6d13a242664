// Frames with member end releases, solved whole: beams made simply supported
// or propped by releases, a two-bay frame with pinned beams, a truss of
// released members against the method of joints, and the release patterns
// that leave a mechanism.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analisis/funcionSolve.h"
#include "prueba_equilibrioNudos.h"
#include "prueba_solver_util.h"

namespace {

const SeccionPrueba seccion;  // E Iz = 10 governs bending along Z of a member along X

// Codes of "liberacion:": a pin releases both bending rotations of one end.
const char* const pinInicio = "0 0 0 0 1 1  0 0 0 0 0 0";
const char* const pinFinal = "0 0 0 0 0 0  0 0 0 0 1 1";
const char* const reticulado = "0 0 0 0 1 1  0 0 0 1 1 1";

// Beam of span L along X, nodes 1 (x = 0), 2 (mid-span), 3 (x = L), fixed at
// 1 and 3, members 1 (1-2) and 2 (2-3), uniform load w downwards (-Z).
std::string vigaPartida(double L, double w, const std::string& liberaciones) {
    std::ostringstream t;
    t << "nudos: 1 0 0 0  2 " << L / 2 << " 0 0  3 " << L << " 0 0\n"
      << "barras: 1 1 2  2 2 3\n"
      << textoSeccion(seccion, "1 2") << "apoyo: 1 1 1 1 1 1  1 3\n"
      << "distribuidaLocalY: W " << -w << ' ' << -w << "  1 2\n"
      << liberaciones << "combo: C 1 W\n";
    return t.str();
}

}  // namespace

// Fixed supports, releases at the member ends over them: the beam is simply
// supported (mid-span deflection 5wL^4/384EI, moment wL^2/8, reactions wL/2)
// or propped (fixed at 1: reactions 5wL/8 and 3wL/8, moment wL^2/8 at the
// fixed end, w L^4/192EI and -wL^2/16 at mid-span); any structural analysis
// text. The support that a release faces carries no moment.
TEST(VigaConLiberaciones, SimplementeApoyadaYApuntalada) {
    const double L = 6, w = 2, EI = seccion.E * seccion.Iz;
    struct Caso {
        const char* nombre;
        std::string liberaciones;
        double flechaCentro, reaccion1, reaccion3, momento1, momentoCentro;
    } casos[] = {
        {"simplemente apoyada",
         std::string("liberacion: ") + pinInicio + "  1\nliberacion: " + pinFinal + "  2\n",
         5 * w * std::pow(L, 4) / (384 * EI), w * L / 2, w * L / 2, 0, -w * L * L / 8},
        {"apuntalada", std::string("liberacion: ") + pinFinal + "  2\n",
         w * std::pow(L, 4) / (192 * EI), 5 * w * L / 8, 3 * w * L / 8, w * L * L / 8,
         -w * L * L / 16},
    };
    for (const Caso& c : casos) {
        const std::string salida = resolverTexto(vigaPartida(L, w, c.liberaciones));
        ASSERT_TRUE(analisisDePrueba().resuelto()) << c.nombre << salida;
        const double tolF = 1e-9 * w * L, tolM = 1e-9 * w * L * L;
        EXPECT_NEAR(desplazamientosNudo(2, 0)(2), -c.flechaCentro, 1e-9 * c.flechaCentro)
            << c.nombre;
        EXPECT_NEAR(reaccionesNudo(1, 0)(2), c.reaccion1, tolF) << c.nombre;
        EXPECT_NEAR(reaccionesNudo(3, 0)(2), c.reaccion3, tolF) << c.nombre;
        // Downward load, beam along X: the fixed end holds it with a moment
        // about -Y; the released end holds none.
        EXPECT_NEAR(reaccionesNudo(1, 0)(4), -c.momento1, tolM) << c.nombre;
        EXPECT_NEAR(reaccionesNudo(3, 0)(4), 0, tolM) << c.nombre;
        // My = E Iz v'' with v along local y = +Z: the sagging span positive,
        // the hogging fixed end negative.
        const Eigen::MatrixXd m1 = barra[0].getSolicitacionMy(0, 21);
        const Eigen::MatrixXd m2 = barra[1].getSolicitacionMy(0, 21);
        EXPECT_NEAR(m1(1, 0), -c.momento1, tolM) << c.nombre;
        EXPECT_NEAR(m1(1, 20), -c.momentoCentro, tolM) << c.nombre;
        EXPECT_NEAR(m2(1, 0), m1(1, 20), tolM) << c.nombre;
        EXPECT_NEAR(m2(1, 20), 0, tolM) << c.nombre;
        EXPECT_EQ(barra[1].getFuerzasExtremos()(11, 0), 0.0) << c.nombre;
        esperarNudosEnEquilibrio(0, w * L * L);
    }
}

// Two bays of span b on three fixed-base columns of height h, beams pinned at
// both ends and so stiff axially (A = 1e5) that they shorten by less than a
// millionth of the sway. Beams carry nothing across their pins: under
// the beams' load w the columns take wb/2, wb, wb/2 and no moment, each beam
// moment wb^2/8 at mid-span; under a lateral load H at the top each column is
// a cantilever with H/3 at its tip: sway (H/3) h^3 / (3EI), base moment H h/3.
TEST(PorticoConVigasArticuladas, CargasVerticalesYLateral) {
    const double b = 6, h = 4, w = 3, H = 9, EI = seccion.E * seccion.Iz;
    SeccionPrueba viga = seccion;
    viga.A = 1e5;
    std::ostringstream t;
    t << "nudos: 1 0 0 0  2 " << b << " 0 0  3 " << 2 * b << " 0 0\n"
      << "       4 0 0 " << h << "  5 " << b << " 0 " << h << "  6 " << 2 * b << " 0 " << h << "\n"
      << "barras: 1 1 4  2 2 5  3 3 6  4 4 5  5 5 6\n"
      << textoSeccion(seccion, "1 2 3") << textoSeccion(viga, "4 5")
      << "apoyo: 1 1 1 1 1 1  1 2 3\n"
      << "liberacion: 0 0 0 0 1 1  0 0 0 0 1 1  4 5\n"
      << "distribuidaLocalY: W " << -w << ' ' << -w << "  4 5\n"
      << "puntual: H " << H << " 0 0 0 0 0  4\n"
      << "combo: VERTICAL 1 W\ncombo: LATERAL 1 H\n";
    const std::string salida = resolverTexto(t.str());
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;

    const double tolF = 1e-8 * w * b, tolM = 1e-8 * w * b * b;
    const double axiles[] = {w * b / 2, w * b, w * b / 2};
    for (int base = 1; base <= 3; ++base) {
        const Eigen::VectorXd r = reaccionesNudo(base, 0);
        EXPECT_NEAR(r(2), axiles[base - 1], tolF) << "nudo " << base;
        EXPECT_NEAR(r(0), 0, tolF) << "nudo " << base;
        EXPECT_NEAR(r(4), 0, tolM) << "nudo " << base;
    }
    for (int v : {3, 4}) {
        const Eigen::MatrixXd m = barra[static_cast<size_t>(v)].getSolicitacionMy(0, 21);
        EXPECT_NEAR(m(1, 0), 0, tolM);
        EXPECT_NEAR(m(1, 10), w * b * b / 8, tolM);
        EXPECT_NEAR(m(1, 20), 0, tolM);
    }

    const double sway = (H / 3) * h * h * h / (3 * EI);
    for (int cabeza = 4; cabeza <= 6; ++cabeza)
        EXPECT_NEAR(desplazamientosNudo(cabeza, 1)(0), sway, 1e-6 * sway) << "nudo " << cabeza;
    for (int base = 1; base <= 3; ++base) {
        EXPECT_NEAR(reaccionesNudo(base, 1)(0), -H / 3, 1e-6 * H) << "nudo " << base;
        EXPECT_NEAR(reaccionesNudo(base, 1)(4), -H * h / 3, 1e-6 * H * h) << "nudo " << base;
    }
    for (int j = 0; j < 2; ++j) esperarNudosEnEquilibrio(j, w * b * b);
}

// Two-panel Pratt truss in the X-Z plane: bottom chord 1-2-3 (panels a),
// apex 4 at height hgt over 2, load P down at 2, pinned at 1, roller at 3, the
// plane held along Y. Method of joints: reactions P/2; joint 2 gives the
// vertical 2-4 in tension P; joint 1 gives the diagonal 1-4 in compression
// (P/2) / sin and the chord 1-2 in tension (P/2) / tan. Truss members carry
// no moment, and the rotations of every joint, which no member stiffens, are
// held with a note.
TEST(Reticulado, MetodoDeLosNudos) {
    const double a = 4, hgt = 3, P = 12;
    std::ostringstream t;
    t << "nudos: 1 0 0 0  2 " << a << " 0 0  3 " << 2 * a << " 0 0  4 " << a << " 0 " << hgt << "\n"
      << "barras: 12 1 2  23 2 3  14 1 4  43 4 3  24 2 4\n"
      << textoSeccion(seccion, "12 23 14 43 24") << "liberacion: " << reticulado
      << "  12 23 14 43 24\n"
      << "apoyo: 1 1 1 0 0 0  1\napoyo: 0 1 1 0 0 0  3\napoyo: 0 1 0 0 0 0  2 4\n"
      << "puntual: P 0 0 " << -P << " 0 0 0  2\ncombo: C 1 P\n";
    const std::string salida = resolverTexto(t.str());
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    EXPECT_NE(salida.find("Nota: "), std::string::npos) << salida;
    EXPECT_NE(salida.find("los giros de los nudos 1, 2, 3, 4 quedan fijos"), std::string::npos)
        << salida;

    const double diagonal = std::hypot(a, hgt);
    struct Esperado {
        int barra;
        double N;  // tension positive
    } esperados[] = {{12, P / 2 * a / hgt},
                     {23, P / 2 * a / hgt},
                     {14, -P / 2 * diagonal / hgt},
                     {43, -P / 2 * diagonal / hgt},
                     {24, P}};
    for (const Esperado& e : esperados) {
        objBarra3d& m = barra[static_cast<size_t>(punteroBarras(e.barra))];
        const Eigen::MatrixXd N = m.getSolicitacionAxial(0, 21);
        EXPECT_NEAR(N(1, 0), e.N, 1e-9 * P) << "barra " << e.barra;
        EXPECT_NEAR(N(1, 20), e.N, 1e-9 * P) << "barra " << e.barra;
        EXPECT_LT(m.getSolicitacionMy(0, 21).row(1).cwiseAbs().maxCoeff(), 1e-9 * P * a)
            << "barra " << e.barra;
        EXPECT_LT(m.getSolicitacionMz(0, 21).row(1).cwiseAbs().maxCoeff(), 1e-9 * P * a)
            << "barra " << e.barra;
    }
    EXPECT_NEAR(reaccionesNudo(1, 0)(2), P / 2, 1e-9 * P);
    EXPECT_NEAR(reaccionesNudo(3, 0)(2), P / 2, 1e-9 * P);
    EXPECT_NEAR(reaccionesNudo(1, 0)(0), 0, 1e-9 * P);
    esperarNudosEnEquilibrio(0, P * a);
}

// Releases that leave a mechanism are reported, never solved: a member free
// to spin about its axis (named with its released DOFs), a chain of hinges
// (the node and DOF that nothing holds, and advice on releases), and a truss
// joint that receives a moment.
TEST(MecanismoDeLiberaciones, SeInformaNombrandoBarraONudoYGrado) {
    const std::string seccionBarras = textoSeccion(seccion, "1 2");
    const std::string dosBarras = "nudos: 1 0 0 0  2 4 0 0  3 8 0 0\nbarras: 1 1 2  2 2 3\n";
    struct Caso {
        const char* nombre;
        std::string modelo;
        std::vector<std::string> mensajes;
    } casos[] = {
        {"barra que gira sobre su eje",
         dosBarras + seccionBarras + "apoyo: 1 1 1 1 1 1  1 3\n" +
             "liberacion: 0 0 0 1 0 0  0 0 0 1 0 0  2\npuntual: P 0 0 -1 0 0 0  2\ncombo: C 1 P\n",
         {"La barra 2 se mueve sin deformarse con giro x del inicio y giro x del final liberados",
          "conecte al menos uno de ellos"}},
        {"cadena de articulaciones",
         dosBarras + seccionBarras + "apoyo: 1 1 1 1 1 1  1 3\n" + "liberacion: " + reticulado +
             "  1 2\npuntual: P 0 0 -1 0 0 0  2\ncombo: C 1 P\n",
         {"(nudo 2, desplazamiento Y)", "(nudo 2, desplazamiento Z)",
          "una cadena de articulaciones"}},
        {"nudo de reticulado con momento",
         "nudos: 1 0 0 0  2 4 0 0  3 4 0 3\nbarras: 1 1 2  2 2 3  3 1 3\n" +
             textoSeccion(seccion, "1 2 3") + "apoyo: 1 1 1 1 1 1  1\napoyo: 0 1 1 0 0 0  2\n" +
             "apoyo: 0 1 0 0 0 0  3\nliberacion: " + reticulado +
             "  1 2 3\npuntual: M 0 0 0 0 5 0  3\ncombo: C 1 M\n",
         {"El nudo 3 une solo barras que liberan sus giros y recibe un momento en el giro Y",
          "(combinación C)"}},
    };
    for (const Caso& c : casos) {
        const std::string salida = resolverTexto(c.modelo);
        EXPECT_FALSE(analisisDePrueba().resuelto()) << c.nombre << salida;
        EXPECT_NE(salida.find("no se puede resolver"), std::string::npos) << c.nombre << salida;
        for (const std::string& m : c.mensajes)
            EXPECT_NE(salida.find(m), std::string::npos) << c.nombre << ": falta «" << m << "» en\n"
                                                         << salida;
    }
}
