// Second-order (P-Delta) analysis against the closed forms of the beam-column
// (Timoshenko and Gere, Theory of Elastic Stability, 2nd ed., ch. 1): a pinned
// column under compression or tension and a midheight lateral load, its
// buckling past pi^2 EI / L^2, its twisting off first when its section is
// open, a sway portal whose columns are fixed-guided beam-columns, statics of
// every node and member in the deformed state, and the batch mode's handling
// of a buckled combination.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analisis/segundoOrden.h"
#include "analisis/tablasEstructura.h"
#include "elementos/rigidezGeometrica.h"
#include "modelo/codigosSalida.h"
#include "prueba_equilibrioNudos.h"
#include "prueba_solver_util.h"
#include "resultados/resultados.h"
#include "resultados/resumenResultados.h"

namespace {

const double pi = std::acos(-1.0);

// Equal inertias: the column's plane of bending does not depend on its axes.
const double E = 200, A = 0.5, I = 0.02, J = 0.01, EI = E * I;

std::string seccion(const std::string& barras, double inercia = I, double area = A,
                    double torsion = J) {
    std::ostringstream t;
    t.precision(17);
    t << "seccionGenerica: S " << area << ' ' << inercia << ' ' << inercia << ' ' << torsion
      << ' ' << E << " 0.25 0 " << barras << "\n";
    return t.str();
}

std::string listaBarras(int desde, int hasta) {
    std::string l;
    for (int i = desde; i <= hasta; ++i) l += " " + std::to_string(i);
    return l;
}

// Column along Z of height L in n members (n even), node i at z = (i - 1) L / n.
// Pinned at both ends: by its supports (which hold its twist at both ends), by
// fixed supports with the members' bending rotations released at the two
// ends, or with the top held across by springs far stiffer than the column;
// with areaCortante > 0 its members deform in shear (both shear areas), and
// torsion is the torsion constant J of its section. The top slides along Z
// under the axial load P (compression positive) of each combination; Q pushes
// the midheight node along X and Mt twists it about Z.
struct CargasColumna {
    const char* nombre;
    double P, Q, Mt = 0;
};

enum class Articulacion { apoyos, liberaciones, resortes };

std::string columna(double L, int n, const std::vector<CargasColumna>& combos,
                    Articulacion articulacion = Articulacion::apoyos, double areaCortante = 0,
                    double torsion = J) {
    std::ostringstream t;
    t.precision(17);
    t << "segundoOrden: 1\nnudos:";
    for (int i = 1; i <= n + 1; ++i) t << ' ' << i << " 0 0 " << L * (i - 1) / n;
    t << "\nbarras:";
    for (int i = 1; i <= n; ++i) t << ' ' << i << ' ' << i << ' ' << i + 1;
    t << "\n" << seccion(listaBarras(1, n), I, A, torsion);
    if (areaCortante > 0)
        t << "areasCortante: " << areaCortante << ' ' << areaCortante << listaBarras(1, n) << "\n";
    if (articulacion == Articulacion::liberaciones) {
        t << "apoyo: 1 1 1 1 1 1  1\napoyo: 1 1 0 1 1 1  " << n + 1 << "\n"
          << "liberacion: 0 0 0 0 1 1  0 0 0 0 0 0  1\n"
          << "liberacion: 0 0 0 0 0 0  0 0 0 0 1 1  " << n << "\n";
    } else if (articulacion == Articulacion::resortes) {
        t << "apoyo: 1 1 1 0 0 1  1\nresorte: 1e8 1e8 0 0 0 0  " << n + 1 << "\n";
    } else {
        t << "apoyo: 1 1 1 0 0 1  1\napoyo: 1 1 0 0 0 1  " << n + 1 << "\n";
    }
    for (const CargasColumna& c : combos) {
        t << "puntual: P" << c.nombre << " 0 0 " << -c.P << " 0 0 0  " << n + 1 << "\n"
          << "puntual: Q" << c.nombre << ' ' << c.Q << " 0 0 0 0 " << c.Mt << "  " << n / 2 + 1
          << "\n"
          << "combo: " << c.nombre << " 1 P" << c.nombre << " 1 Q" << c.nombre << "\n";
    }
    return t.str();
}

// Midspan deflection of a simply supported beam-column under a midspan load Q
// over its first-order value Q L^3 / 48 EI: 3 (tan u - u) / u^3 in compression,
// 3 (u - tanh u) / u^3 in tension, u = (L / 2) sqrt(|P| / EI) (Timoshenko and
// Gere, ch. 1). Close to 1 / (1 - P / Pcr) in compression.
double amplificacionExacta(double P, double L) {
    const double u = L / 2 * std::sqrt(std::abs(P) / EI);
    if (u < 1e-6) return 1.0;
    const double u3 = u * u * u;
    return P > 0 ? 3 * (std::tan(u) - u) / u3 : 3 * (u - std::tanh(u)) / u3;
}

// Statics of a member in the deformed state, local axes: the end forces
// balance, and so do their moments about the start once the axial force at
// the displaced end (L, dv, dw) is counted.
void esperarBarraEnEquilibrio(objBarra3d& b, int j, double escala) {
    const Eigen::VectorXd F = b.getFuerzasExtremos().col(j);
    Eigen::VectorXd dG(12);
    const Eigen::VectorXd d1 = desplazamientosNudo(b.getNudoInicioUsuario(), j);
    const Eigen::VectorXd d2 = desplazamientosNudo(b.getNudoFinalUsuario(), j);
    dG << d1, d2;
    const Eigen::VectorXd d = b.aLocales(dG);
    const double L = b.getLongitud(), dv = d(7) - d(1), dw = d(8) - d(2);
    const double residuos[] = {
        F(0) + F(6), F(1) + F(7), F(2) + F(8), F(3) + F(9),
        F(5) + F(11) + L * F(7) - dv * F(6),  // about z
        F(4) + F(10) - L * F(8) + dw * F(6),  // about y
    };
    for (const double r : residuos)
        EXPECT_LT(std::abs(r), 1e-7 * escala) << "barra " << b.getNoBarraUsuario();
}

// Portal of two fixed-base columns of height h in n members each (nodes 1 ..
// n + 1 at x = 0, 21 .. 21 + n at x = b) joined at the top by a beam 40 far
// stiffer than them, with areas that make the columns' shortening negligible,
// swaying in the X-Z plane. Case V puts P down on each column's top, case L
// H along X on the left one; then the text of the combination blocks.
std::string porticoDesplazable(double h, double b, int n, double P, double H,
                               const std::string& combinaciones) {
    std::ostringstream t;
    t.precision(17);
    t << "nudos:";
    for (int i = 0; i <= n; ++i) t << ' ' << 1 + i << " 0 0 " << h * i / n;
    for (int i = 0; i <= n; ++i) t << ' ' << 21 + i << ' ' << b << " 0 " << h * i / n;
    t << "\nbarras:";
    for (int i = 0; i < n; ++i) t << ' ' << 1 + i << ' ' << 1 + i << ' ' << 2 + i;
    for (int i = 0; i < n; ++i) t << ' ' << 21 + i << ' ' << 21 + i << ' ' << 22 + i;
    t << " 40 " << 1 + n << ' ' << 21 + n << "\n"
      << seccion(listaBarras(1, n) + listaBarras(21, 20 + n), I, 1e3 * A)
      << seccion("40", 1e6 * I, 1e3 * A)
      << "apoyo: 1 1 1 1 1 1  1 21\n"
      << "apoyo: 0 1 0 1 0 1  " << 1 + n << ' ' << 21 + n << "\n"  // sway in the X-Z plane
      << "puntual: V 0 0 " << -P << " 0 0 0  " << 1 + n << ' ' << 21 + n << "\n"
      << "puntual: L " << H << " 0 0 0 0 0  " << 1 + n << "\n"
      << combinaciones;
    return t.str();
}

// The portal's sway under H with the load P on each column: each column is
// fixed-guided with its inflection point at midheight, two cantilever
// beam-columns of length h/2 with the end load H/2, whose tip moves
// (H/2) (tan(k h/2) - k h/2) / (P k), k = sqrt(P / EI) (Timoshenko and Gere,
// ch. 1); H h^3 / (24 EI) without P.
double derivaPortico(double h, double P, double H) {
    if (P == 0) return H * h * h * h / (24 * EI);
    const double k = std::sqrt(P / EI);
    return H * (std::tan(k * h / 2) - k * h / 2) / (P * k);
}

// The batch mode on a model written into carpeta (created), its tables into
// carpeta/tablas: the exit status and what it printed.
struct CorridaPorLotes {
    int estado;
    std::string salida;
};

CorridaPorLotes porLotes(const std::filesystem::path& carpeta, const std::string& texto,
                         bool informe = false) {
    std::filesystem::create_directories(carpeta);
    const std::filesystem::path modelo = carpeta / "modelo.txt";
    std::ofstream(modelo) << texto;
    cargarArchivo(modelo.string());
    testing::internal::CaptureStdout();
    resolverCargado();
    testing::internal::GetCapturedStdout();
    OpcionesResultados op;
    op.carpeta = (carpeta / "tablas").string();
    op.informe = informe;
    testing::internal::CaptureStdout();
    const int estado = funcionResultados(op, analisisDePrueba());
    return {estado, testing::internal::GetCapturedStdout()};
}

}  // namespace

// A rigid rotation theta of the member turns its axial force with it and
// stresses nothing else: Kg d gives -N theta at the start, +N theta at the
// end, across the axis, and no moments; with or without shear deformation.
TEST(RigidezGeometrica, UnGiroRigidoSoloGiraElAxil) {
    const double N = -3, L = 2, theta = 1e-3;
    const double phis[][2] = {{0, 0}, {0.3, 0}, {0, 1.5}, {2, 4}};
    for (const auto& phi : phis) {
        const Eigen::MatrixXd k = rigidezGeometrica(N, L, 0.02, phi[0], phi[1]);
        EXPECT_LT((k - k.transpose()).cwiseAbs().maxCoeff(), 1e-15);
        Eigen::VectorXd giroZ = Eigen::VectorXd::Zero(12), giroY = Eigen::VectorXd::Zero(12);
        giroZ(5) = giroZ(11) = theta;  // v = theta x
        giroZ(7) = theta * L;
        giroY(4) = giroY(10) = theta;  // w = -theta x
        giroY(8) = -theta * L;
        Eigen::VectorXd esperadoZ = Eigen::VectorXd::Zero(12), esperadoY = esperadoZ;
        esperadoZ(1) = -N * theta;
        esperadoZ(7) = N * theta;
        esperadoY(2) = N * theta;
        esperadoY(8) = -N * theta;
        EXPECT_LT((k * giroZ - esperadoZ).cwiseAbs().maxCoeff(), 1e-15) << phi[0];
        EXPECT_LT((k * giroY - esperadoY).cwiseAbs().maxCoeff(), 1e-15) << phi[1];
        // The twist is linear in both members: N Ip / (A L) whatever phi.
        EXPECT_NEAR(k(3, 3), N * 0.02 / L, 1e-15);
        EXPECT_NEAR(k(3, 9), -N * 0.02 / L, 1e-15);
    }
    // The Euler-Bernoulli entries per plane and the torsional term N Ip / (A L).
    const Eigen::MatrixXd k = rigidezGeometrica(N, L, 0.02, 0, 0);
    EXPECT_NEAR(k(1, 1), 6 * N / (5 * L), 1e-15);
    EXPECT_NEAR(k(1, 5), N / 10, 1e-15);
    EXPECT_NEAR(k(5, 5), 2 * N * L / 15, 1e-15);
    EXPECT_NEAR(k(5, 11), -N * L / 30, 1e-15);
}

// Lateral midheight deflection of the pinned column: compression amplifies it
// (about 1 / (1 - P/Pcr)), tension reduces it, as the closed form says; the
// same with the pins made by releases or the top held by springs.
TEST(ColumnaArticulada, AmplificacionDeLaFlechaLateral) {
    const double L = 10, Q = 1e-3, Pcr = pi * pi * EI / (L * L);
    const int n = 8;
    const std::vector<CargasColumna> combos = {
        {"Sin", 0, Q},         {"Cuarto", 0.25 * Pcr, Q}, {"Mitad", 0.5 * Pcr, Q},
        {"Alta", 0.8 * Pcr, Q}, {"Tension", -2 * Pcr, Q},  {"Tirante", -10 * Pcr, Q},
    };
    const struct {
        Articulacion articulacion;
        const char* nombre;
    } variantes[] = {{Articulacion::apoyos, " apoyos"},
                     {Articulacion::liberaciones, " liberaciones"},
                     {Articulacion::resortes, " resortes"}};
    for (const auto& v : variantes) {
        const std::string salida = resolverTexto(columna(L, n, combos, v.articulacion));
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        const double primerOrden = Q * L * L * L / (48 * EI);
        for (int j = 0; j < static_cast<int>(combos.size()); ++j) {
            SCOPED_TRACE(std::string(combos[j].nombre) + v.nombre);
            ASSERT_TRUE(analisisDePrueba().conResultados(j)) << salida;
            const double flecha = desplazamientosNudo(n / 2 + 1, j)(0);
            const double P = combos[j].P;
            // Eight cubic members: within 5e-4 of the exact beam-column (1e-4
            // at 0.8 Pcr, 4e-4 in the strongest tension).
            EXPECT_NEAR(flecha / primerOrden, amplificacionExacta(P, L),
                        5e-4 * amplificacionExacta(P, L));
            if (P >= 0) {
                EXPECT_NEAR(flecha / primerOrden, 1 / (1 - P / Pcr), 0.02 / (1 - P / Pcr));
            } else {
                EXPECT_LT(flecha, primerOrden);
            }
            esperarNudosEnEquilibrio(j, std::max(Q, std::abs(P)));
            for (objBarra3d& b : barra)
                esperarBarraEnEquilibrio(b, j, std::max(Q, std::abs(P)) * L);
        }
    }
}

// A pinned column in one cubic piece cannot bow between its ends: it buckles
// at 12 EI/L^2, not at Euler's pi^2 EI/L^2 (Timoshenko and Gere, ch. 2), and
// between the two it converges to a result it would not reach. Above its own
// Euler load the member is named with N and that load, per combination; below
// it, nothing. In eight pieces each one's own Euler load is 64 times higher.
TEST(ColumnaArticulada, UnaPiezaSobreSuCargaDeEulerSeAvisa) {
    const double L = 10, Pcr = pi * pi * EI / (L * L);
    std::ostringstream euler;
    euler << Pcr;
    const std::string aviso = "la barra 1 tiene N = ";
    const struct {
        int piezas;
        double P;
        bool avisa;
    } casos[] = {{1, 1.05 * Pcr, true}, {1, 0.9 * Pcr, false}, {8, 0.9 * Pcr, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.piezas) + " piezas, P/Pcr = " + std::to_string(c.P / Pcr));
        const std::string salida = resolverTexto(columna(L, c.piezas, {{"C", c.P, 0}}));
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        ASSERT_TRUE(analisisDePrueba().conResultados(0)) << salida;
        EXPECT_EQ(salida.find("π²·E·I/L²") != std::string::npos, c.avisa) << salida;
        if (!c.avisa) continue;
        std::ostringstream N;
        N << -c.P;
        EXPECT_NE(salida.find("Advertencia: "), std::string::npos) << salida;
        EXPECT_NE(salida.find("segundoOrden: la combinación C: " + aviso + N.str() +
                              ", una compresión mayor que su carga de Euler π²·E·I/L² = " +
                              euler.str()),
                  std::string::npos)
            << salida;
        EXPECT_NE(salida.find("divídala en varias barras"), std::string::npos) << salida;
    }
}

// Just past the critical load the stiffness stops being positive definite:
// the combination is reported as buckled, by name, and keeps no results; the
// one below the critical load beside it is solved as usual.
TEST(ColumnaArticulada, PandeaJustoPasadaLaCargaCritica) {
    const double L = 10, Pcr = pi * pi * EI / (L * L);
    const std::string salida =
        resolverTexto(columna(L, 8, {{"Debajo", 0.98 * Pcr, 1e-3}, {"Encima", 1.02 * Pcr, 1e-3}}));
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    EXPECT_TRUE(analisisDePrueba().conResultados(0));
    EXPECT_FALSE(analisisDePrueba().conResultados(1));
    EXPECT_NE(salida.find("la combinación Encima pandea"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("Debajo pandea"), std::string::npos) << salida;
    EXPECT_EQ(analisisDePrueba().segundoOrden()[1].desenlace, DesenlaceSegundoOrden::pandeo);
    EXPECT_EQ(desplazamientosNudo(5, 1).norm(), 0.0);
    EXPECT_GT(desplazamientosNudo(5, 0)(0), 10 * 1e-3 * L * L * L / (48 * EI));
}

// The pinned column deforming in shear (a laced column, G As of the order of
// its axial load): the slope of the deflection gains V / (G As), and the
// critical load falls to Engesser's Pcr = Pe / (1 + Pe / (G As)) (Timoshenko
// and Gere, ch. 2). With the same work of the axial force over the
// deflection, the midheight deflection under Q is (R = Q/2)
//   R [(1/P + 1/(G As - P)) tan(k L/2) / k - L / (2P)],  k^2 = P / (EI (1 - P / G As)),
// QL^3/48EI + QL/(4 G As) without P. Sixteen members come within 3e-4 of it
// up to 0.5 Pcr and 3e-3 at 0.8 Pcr (the Timoshenko shape functions converge
// as h^2; without the shear terms in the geometric stiffness they are 1-2 %
// off); the column buckles between 0.98 and 1.02 Pcr, two thirds of Pe here.
TEST(ColumnaArticulada, ConDeformacionPorCortantePandeaSegunEngesser) {
    const double L = 10, Q = 1e-3, G = E / 2.5, Pe = pi * pi * EI / (L * L);
    const double GAs = 2 * Pe, Pcr = Pe / (1 + Pe / GAs);
    const int n = 16;
    const std::vector<CargasColumna> combos = {{"Sin", 0, Q},          {"Cuarto", 0.25 * Pcr, Q},
                                             {"Mitad", 0.5 * Pcr, Q}, {"Alta", 0.8 * Pcr, Q},
                                             {"Debajo", 0.98 * Pcr, Q}, {"Encima", 1.02 * Pcr, Q}};
    const std::string salida =
        resolverTexto(columna(L, n, combos, Articulacion::apoyos, GAs / G));
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    const auto exacta = [&](double P) {
        if (P == 0) return Q * L * L * L / (48 * EI) + Q * L / (4 * GAs);
        const double k = std::sqrt(P / (EI * (1 - P / GAs)));
        return Q / 2 * ((1 / P + 1 / (GAs - P)) * std::tan(k * L / 2) / k - L / (2 * P));
    };
    const double tolerancias[] = {1e-12, 3e-4, 3e-4, 3e-3};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(combos[j].nombre);
        ASSERT_TRUE(analisisDePrueba().conResultados(j)) << salida;
        const double esperada = exacta(combos[j].P);
        EXPECT_NEAR(desplazamientosNudo(n / 2 + 1, j)(0), esperada, tolerancias[j] * esperada);
        esperarNudosEnEquilibrio(j, combos[j].P + Q);
        for (objBarra3d& b : barra) esperarBarraEnEquilibrio(b, j, (combos[j].P + Q) * L);
    }
    EXPECT_TRUE(analisisDePrueba().conResultados(4));
    EXPECT_FALSE(analisisDePrueba().conResultados(5));
    EXPECT_NE(salida.find("la combinación Encima pandea"), std::string::npos) << salida;
}

// The pinned column with its twist held at both ends and a torque Mt at
// midheight. The compression P acting on the fibres that the twist tilts
// takes P Ip / A (Ip = Iy + Iz) off the G J of each half, whose torsional
// stiffness is (G J - P Ip / A) / (L/2): the column twists off at
//   Ncr,T = G J A / Ip
// (Timoshenko and Gere, ch. 5, warping neglected), and the midheight twist is
// Mt L / (4 G J) / (1 - P / Ncr,T). The members twist linearly, as the exact
// column does, so both hold to rounding for any division. An open section
// (J = Ip / 400, a thin-walled shape) twists off at a quarter of its flexural
// load, also with shear deformation; a closed one (J = Ip) twists off only at
// G A and buckles by bending first, at pi^2 EI / L^2.
TEST(ColumnaArticulada, SeccionAbiertaPandeaPorTorsion) {
    const double L = 10, Mt = 1e-4, G = E / 2.5, Ip = 2 * I, Pe = pi * pi * EI / (L * L);
    const int n = 8;
    const struct {
        const char* nombre;
        double torsion, areaCortante, critica;  // critica: the lowest critical load
    } secciones[] = {
        {"abierta", Ip / 400, 0, G * (Ip / 400) * A / Ip},
        {"abierta_con_cortante", Ip / 400, A, G * (Ip / 400) * A / Ip},
        {"cerrada", Ip, 0, Pe},
    };
    for (const auto& s : secciones) {
        SCOPED_TRACE(s.nombre);
        const double NcrT = G * s.torsion * A / Ip;
        const double fracciones[] = {0, 0.5, 0.9, 0.98, 1.02};
        const char* nombres[] = {"Sin", "Mitad", "Alta", "Debajo", "Encima"};
        std::vector<CargasColumna> combos;
        for (int j = 0; j < 5; ++j) combos.push_back({nombres[j], fracciones[j] * s.critica, 0, Mt});
        const std::string salida =
            resolverTexto(columna(L, n, combos, Articulacion::apoyos, s.areaCortante, s.torsion));
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(nombres[j]);
            ASSERT_TRUE(analisisDePrueba().conResultados(j)) << salida;
            const double giro = Mt * L / (4 * G * s.torsion) / (1 - combos[j].P / NcrT);
            EXPECT_NEAR(desplazamientosNudo(n / 2 + 1, j)(5), giro, 1e-7 * giro);
            esperarNudosEnEquilibrio(j, combos[j].P + Mt);
        }
        EXPECT_FALSE(analisisDePrueba().conResultados(4));
        EXPECT_NE(salida.find("la combinación Encima pandea"), std::string::npos) << salida;
    }
}

// Portal of two fixed-base columns of height h joined by a beam far stiffer
// than them (and areas that make the columns' shortening negligible), under a
// lateral load H at the top and a load P on each column. Each column is
// fixed-guided with its inflection point at midheight: two cantilever
// beam-columns of length h/2 with the end load V, whose tip moves
// V (tan(k h/2) - k h/2) / (P k), k = sqrt(P / EI) (Timoshenko and Gere,
// ch. 1). So the sway is H (tan(k h/2) - k h/2) / (P k), against
// H h^3 / (24 EI) in first order; the base moments are H h / 4 + P sway / 2.
TEST(PorticoDesplazable, DerivaSegunLaVigaColumnaEmpotradaYGuiada) {
    const double h = 4, b = 6, H = 0.01, Pcr = pi * pi * EI / (h * h);  // sway buckling: Pcr
    const int n = 8;  // members per column
    for (const double fraccion : {0.2, 0.5, 0.8}) {
        const double P = fraccion * Pcr;
        const std::string salida = resolverTexto(
            "segundoOrden: 1\n" + porticoDesplazable(h, b, n, P, H, "combo: C 1 V 1 L\n"));
        SCOPED_TRACE(fraccion);
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        ASSERT_TRUE(analisisDePrueba().conResultados(0)) << salida;
        const double deriva = derivaPortico(h, P, H);
        // Eight cubic members per column: within 5e-4 (4 members: 2e-3 at 0.8 Pcr).
        EXPECT_NEAR(desplazamientosNudo(1 + n, 0)(0), deriva, 5e-4 * deriva);
        EXPECT_NEAR(desplazamientosNudo(21 + n, 0)(0), deriva, 5e-4 * deriva);
        EXPECT_GT(deriva, H * h * h * h / (24 * EI) / (1 - fraccion) * 0.97);
        // The overturning moment adds to one column's load what it takes from
        // the other's: their mean base moment is the one of the closed form.
        const double momentoBase = H * h / 4 + P * deriva / 2;
        const double media =
            (std::abs(reaccionesNudo(1, 0)(4)) + std::abs(reaccionesNudo(21, 0)(4))) / 2;
        EXPECT_NEAR(media, momentoBase, 5e-4 * momentoBase);
        esperarNudosEnEquilibrio(0, P);
        for (objBarra3d& m : barra) esperarBarraEnEquilibrio(m, 0, P * h);
        // The summary's global check takes the moments at the displaced nodes,
        // where the loads' 2 P times the sway balance the base moments (about
        // the undeformed nodes that would be its residual). What remains is the
        // members' shortening times their shear, which P-Delta leaves out.
        const EquilibrioGlobal global = equilibrioGlobal(0, analisisDePrueba().modelo.segundoOrden);
        EXPECT_LT(global.residuoMomento, 1e-3 * P * deriva);
        // The diagrams follow the end forces: at both ends the moment is the
        // end moment, the axial force over the deflection included.
        for (objBarra3d& m : barra) {
            const Eigen::VectorXd F = m.getFuerzasExtremos().col(0);
            const double L = m.getLongitud();
            EXPECT_NEAR(m.getSolicitacion(0, Esfuerzo::My, 0), -F(5), 1e-9 * P * h);
            EXPECT_NEAR(m.getSolicitacion(0, Esfuerzo::My, L), F(11), 1e-9 * P * h);
            EXPECT_NEAR(m.getSolicitacion(0, Esfuerzo::Mz, 0), F(4), 1e-9 * P * h);
            EXPECT_NEAR(m.getSolicitacion(0, Esfuerzo::Mz, L), -F(10), 1e-9 * P * h);
        }
    }
}

// The same loads in a combination of each order, the second-order one first
// in the file: the columns follow the blocks' order whatever their tag.
// "combo:" keeps the first-order sway H h^3 / 24EI and base moments H h / 4,
// "comboSegundoOrden:" amplifies them as the beam-column does (base moments
// H h / 4 + P sway / 2); with "segundoOrden: 1" both are second order.
TEST(PorticoDesplazable, CadaCombinacionEnSuOrden) {
    const double h = 4, b = 6, H = 0.01, P = 0.5 * pi * pi * EI / (h * h);
    const int n = 8;
    const std::string combinaciones =
        "comboSegundoOrden: SEGUNDO 1 V 1 L\ncombo: PRIMERO 1 V 1 L\n";
    const double primerOrden = derivaPortico(h, 0, H), segundoOrden = derivaPortico(h, P, H);
    const struct {
        const char* cabecera;
        double deriva[2];  // SEGUNDO, PRIMERO
    } variantes[] = {{"", {segundoOrden, primerOrden}},
                     {"segundoOrden: 1\n", {segundoOrden, segundoOrden}}};
    for (const auto& v : variantes) {
        SCOPED_TRACE(v.cabecera);
        const std::string salida =
            resolverTexto(v.cabecera + porticoDesplazable(h, b, n, P, H, combinaciones));
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        ASSERT_EQ(analisisDePrueba().nombreCombinacion(0), "SEGUNDO");
        ASSERT_EQ(analisisDePrueba().nombreCombinacion(1), "PRIMERO");
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(analisisDePrueba().nombreCombinacion(j));
            ASSERT_TRUE(analisisDePrueba().conResultados(j)) << salida;
            // The beam is stiff, not rigid: 1e-4 of the first-order closed
            // form (4e-5 here); eight cubic members per column: 5e-4 in
            // second order, which doubles the sway.
            const double deriva = v.deriva[j];
            const double tolerancia = deriva == primerOrden ? 1e-4 : 5e-4;
            EXPECT_NEAR(desplazamientosNudo(1 + n, j)(0), deriva, tolerancia * deriva);
            EXPECT_NEAR(desplazamientosNudo(21 + n, j)(0), deriva, tolerancia * deriva);
            const double momentoBase = H * h / 4 + (deriva == primerOrden ? 0 : P * deriva / 2);
            const double media =
                (std::abs(reaccionesNudo(1, j)(4)) + std::abs(reaccionesNudo(21, j)(4))) / 2;
            EXPECT_NEAR(media, momentoBase, tolerancia * momentoBase);
            esperarNudosEnEquilibrio(j, P);
        }
        EXPECT_GT(segundoOrden, 1.9 * primerOrden);  // about 1 / (1 - P / Pcr) = 2
    }
}

// The batch mode writes the rows of the combinations that converged, none of
// the buckled one, says so in the summary with the iterations of each, and
// ends with status 6.
TEST(SegundoOrdenPorLotes, LaCombinacionPandeadaNoTieneFilas) {
    const double L = 10, Pcr = pi * pi * EI / (L * L);
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("velmora_segundo_" + std::to_string(getpid()));
    const auto [estado, salida] = porLotes(
        carpeta, columna(L, 8, {{"Estable", 0.5 * Pcr, 1e-3}, {"Pandeada", 1.5 * Pcr, 1e-3}}));
    EXPECT_EQ(estado, salidaSinSegundoOrden) << salida;
    for (const char* tabla : {"desplazamientos.csv", "fuerzasExtremos.csv", "solicitaciones.csv"}) {
        std::ifstream f(carpeta / "tablas" / tabla);
        const std::string texto((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
        EXPECT_NE(texto.find("Estable,"), std::string::npos) << tabla;
        EXPECT_EQ(texto.find("Pandeada"), std::string::npos) << tabla;
    }
    EXPECT_NE(salida.find("Segundo orden: convergió en "), std::string::npos) << salida;
    EXPECT_NE(salida.find("Combinación Pandeada: segundo orden, pandea (iteración 1); sin "
                          "resultados ni filas en las tablas"),
              std::string::npos)
        << salida;
    std::filesystem::remove_all(carpeta);
}

// A model that mixes orders says per combination which one it was solved in:
// the summary's titles, a column "orden" after "combo" in the four tables, and
// the report's second-order table. With "segundoOrden: 1" the outputs are
// those of a model all in second order, without any of it.
TEST(SegundoOrdenPorLotes, LasSalidasDicenElOrdenDeCadaCombinacionSiSeMezclan) {
    const double h = 4, P = 0.5 * pi * pi * EI / (h * h);
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("velmora_ordenes_" + std::to_string(getpid()));
    const auto leer = [&](const char* archivo) {
        std::ifstream f(carpeta / "tablas" / archivo);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    for (const bool todas : {false, true}) {
        SCOPED_TRACE(todas ? "segundoOrden: 1" : "mezcladas");
        const auto [estado, salida] =
            porLotes(carpeta,
                     (todas ? "segundoOrden: 1\n" : "") +
                         porticoDesplazable(h, 6, 2, P, 0.01,
                                            "comboSegundoOrden: SEGUNDO 1 V 1 L\n"
                                            "combo: PRIMERO 1 V 1 L\n"),
                     true);
        EXPECT_EQ(estado, salidaCorrecta);
        const struct {
            const char* archivo;
            const char* elemento;
        } tablas[] = {{"desplazamientos.csv", "nudo"}, {"reacciones.csv", "nudo"},
                      {"fuerzasExtremos.csv", "barra"}, {"solicitaciones.csv", "barra"}};
        for (const auto& [tabla, elemento] : tablas) {
            const std::string texto = leer(tabla);
            const std::string encabezado =
                std::string(todas ? "combo," : "combo,orden,") + elemento + ",";
            EXPECT_EQ(texto.rfind(encabezado, 0), 0u) << tabla << ":\n" << texto.substr(0, 80);
            EXPECT_EQ(texto.find("\nSEGUNDO,segundo orden,") != std::string::npos, !todas) << tabla;
            EXPECT_EQ(texto.find("\nPRIMERO,primer orden,") != std::string::npos, !todas) << tabla;
        }
        EXPECT_EQ(salida.find("Combinación SEGUNDO (segundo orden):") != std::string::npos, !todas)
            << salida;
        EXPECT_EQ(salida.find("Combinación PRIMERO (primer orden):") != std::string::npos, !todas)
            << salida;
        // The iterations are told of the combinations that iterated.
        const std::size_t iteraciones = salida.find("  Segundo orden: convergió");
        ASSERT_NE(iteraciones, std::string::npos) << salida;
        EXPECT_EQ(salida.find("  Segundo orden: convergió", iteraciones + 1) != std::string::npos,
                  todas)
            << salida;
        const std::string informe = leer("informe.html");
        EXPECT_EQ(informe.find("<td>PRIMERO</td><td>primer orden</td>") != std::string::npos,
                  !todas);
        EXPECT_EQ(informe.find("<td>SEGUNDO</td><td>segundo orden, convergió") != std::string::npos,
                  !todas);
        std::filesystem::remove_all(carpeta);
    }
}

// Without "segundoOrden:" nothing iterates: no combination has a second-order
// outcome, and the column deflects as in first order.
TEST(SegundoOrdenPorLotes, SinLaEtiquetaEsPrimerOrden) {
    const double L = 10, Pcr = pi * pi * EI / (L * L), Q = 1e-3;
    std::string modelo = columna(L, 8, {{"C", 0.5 * Pcr, Q}});
    modelo.replace(0, std::string("segundoOrden: 1\n").size(), "segundoOrden: 0\n");
    resolverTexto(modelo);
    EXPECT_TRUE(analisisDePrueba().segundoOrden().empty());
    EXPECT_NEAR(desplazamientosNudo(5, 0)(0), Q * L * L * L / (48 * EI), 1e-9);
}

// Second order asked for in a model without combinations: nothing to iterate,
// nothing to hand the members (the fuzzer's sanitized build caught a row of
// an empty table here).
TEST(SegundoOrdenPorLotes, SinCombinacionesNoHayNadaQueIterar) {
    const std::string salida = resolverTexto(columna(10, 8, {}));
    EXPECT_TRUE(analisisDePrueba().resuelto()) << salida;
    EXPECT_TRUE(analisisDePrueba().segundoOrden().empty());
    EXPECT_EQ(reacciones.cols(), 0);
}
