// Natural modes of solved models against closed-form frequencies of beams and
// of a mass on a spring, and against the identities every complete set of
// M-orthonormal modes satisfies.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analisis/analisisModal.h"
#include "analisis/autovaloresGeneralizados.h"
#include "analisis/ensamblaje.h"
#include "analisis/ensamblajeMasas.h"
#include "analisis/particion.h"
#include "analisis/tablasEstructura.h"
#include "prueba_solver_util.h"

namespace {

const double pi = std::acos(-1.0);

// Steel-like generic section in kN and m, very slender (r^2 = Iz / A = 1e-6):
// the sections' rotatory inertia, which the consistent mass includes, lowers
// the first three frequencies by less than 5e-7 (Rayleigh beam,
// 1 / sqrt(1 + (k r)^2)) from the Euler-Bernoulli values.
constexpr double E = 2.1e8, nu = 0.3, A = 0.01, Iy = 2.5e-9, Iz = 1e-8, J = 5e-9;
constexpr double peso = 78.5, g = 9.81;
constexpr double masaPorLongitud = A * peso / g;
constexpr double L = 10;

std::string numero(double v) {
    std::ostringstream t;
    t.precision(17);
    t << v;
    return t.str();
}

// A beam along +X of length L in n members, nodes 1 ... n+1. Its local y is
// +Z, so bending in the X-Z plane is governed by Iz and in the X-Y plane by Iy.
std::string vigaDividida(int n, const std::string& apoyos, int modos, int tipoMasa) {
    std::ostringstream t;
    t << "nudos:";
    for (int i = 0; i <= n; ++i) t << ' ' << i + 1 << ' ' << numero(L * i / n) << " 0 0";
    t << "\nbarras:";
    for (int i = 1; i <= n; ++i) t << ' ' << i << ' ' << i << ' ' << i + 1;
    t << "\nseccionGenerica: S " << A << ' ' << Iy << ' ' << Iz << ' ' << J << ' ' << E << ' '
      << nu << ' ' << peso;
    for (int i = 1; i <= n; ++i) t << ' ' << i;
    t << "\napoyo: 0 1 0 1 0 1";  // bending in the X-Z plane only
    for (int i = 1; i <= n + 1; ++i) t << ' ' << i;
    // The later blocks of supports override this one at the ends.
    t << '\n' << apoyos << "\nmodos: " << modos << ' ' << g << ' ' << tipoMasa << '\n';
    return t.str();
}

std::string apoyosDeLosExtremos(const std::string& inicio, const std::string& fin, int n) {
    std::string r = "apoyo: " + inicio + " 1";
    if (!fin.empty()) r += "\napoyo: " + fin + " " + std::to_string(n + 1);
    return r;
}

// Loads, solves and computes the modes; returns everything printed.
std::string modosDe(const std::string& modelo) {
    std::string salida = resolverTexto(modelo);
    testing::internal::CaptureStdout();
    calcularModosCargados();
    std::fflush(stdout);
    return salida + testing::internal::GetCapturedStdout();
}

struct CasoViga {
    const char* nombre;
    const char* inicio;  // support codes of the first and the last node
    const char* fin;
    // beta_n L of the first three modes: f_n = (beta_n L)^2 / (2 pi L^2) sqrt(E I / m)
    double betaL[3];
};

void PrintTo(const CasoViga& c, std::ostream* os) { *os << c.nombre; }

// Euler-Bernoulli beams (Blevins, Formulas for Natural Frequency and Mode
// Shape, table 8-1): pinned-pinned beta_n L = n pi, which is
// f_n = n^2 pi / (2 L^2) sqrt(E I / m); clamped-free 1.8751, 4.6941, 7.8548.
const CasoViga vigas[] = {
    {"simplemente_apoyada", "1 1 1 1 0 1", "0 1 1 1 0 1", {pi, 2 * pi, 3 * pi}},
    {"voladizo", "1 1 1 1 1 1", "", {1.875104068711961, 4.694091132974175, 7.854757438237613}},
};

class VigaQueVibra : public testing::TestWithParam<CasoViga> {};

// The consistent mass converges from above, fast (its error falls about
// sixteen times when the members halve); the lumped one from below, at least
// four times per halving. The halving is checked while the error stands well
// above the rotatory inertia's shift of the exact value.
TEST_P(VigaQueVibra, FrecuenciasConvergenAlValorExactoAlDividirLaViga) {
    const CasoViga& c = GetParam();
    struct Tipo {
        int codigo;
        double signo;        // of f_FE - f_exact
        double reduccion;    // least factor by which the error falls per halving
        double tolerancia;   // relative error allowed with 32 members
    };
    for (const Tipo& tipo : {Tipo{1, 1, 10, 5e-6}, Tipo{0, -1, 3.5, 3e-3}}) {
        double errorAnterior[3] = {1, 1, 1};
        for (int n : {4, 8, 16, 32}) {
            const std::string salida = modosDe(
                vigaDividida(n, apoyosDeLosExtremos(c.inicio, c.fin, n), 3, tipo.codigo));
            ASSERT_TRUE(analisisDePrueba().modos.calculados) << salida;
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(std::string(c.nombre) + " tipo " + std::to_string(tipo.codigo) +
                             ", " + std::to_string(n) + " barras, modo " + std::to_string(k + 1));
                const double exacta = c.betaL[k] * c.betaL[k] / (2 * pi * L * L) *
                                      std::sqrt(E * Iz / masaPorLongitud);
                const double error = (analisisDePrueba().modos.frecuencias(k) - exacta) / exacta;
                EXPECT_GT(error * tipo.signo, -1e-6);
                if (n > 4 && std::abs(errorAnterior[k]) > 1e-5) {
                    EXPECT_LT(std::abs(error), std::abs(errorAnterior[k]) / tipo.reduccion);
                }
                if (n == 32) {
                    EXPECT_LT(std::abs(error), tipo.tolerancia);
                }
                errorAnterior[k] = error;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, VigaQueVibra, testing::ValuesIn(vigas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A shaft of length Lt fixed at one end, every DOF but the twist held: its
// first mode is the quarter wave of G J theta'' = rho Ip d2theta/dt2 with one
// end fixed and one free, f = sqrt(G J / (rho Ip)) / (4 Lt): the section's
// polar moment Ip = Iy + Iz turns with the twist and J resists it. For the
// 0.3 x 0.5 rectangle J is 0.66 Ip (Roark's torsion constant of the
// rectangle); for a circle J = Ip and the frequency is the section-free
// sqrt(G / rho) / (4 Lt). The members twist linearly: the consistent mass
// converges from above and the lumped one from below, the error falling about
// four times when the members halve.
TEST(EjeQueGira, PrimeraFrecuenciaDeTorsionConElMomentoPolar) {
    const double Lt = 5, Ec = 2.1e7, nuc = 0.2, pesoc = 24, G = Ec / (2 * (1 + nuc));
    const double rho = pesoc / g, b = 0.3, h = 0.5, r = b / h;
    const struct {
        const char* nombre;
        std::string seccion;
        double J, Ip;
    } secciones[] = {
        {"rectangular_0.3x0.5",
         "seccionRectangular: R " + numero(b) + ' ' + numero(h),
         h * b * b * b * (1.0 / 3 - 0.21 * r * (1 - r * r * r * r / 12)),
         b * h * (b * b + h * h) / 12},
        {"circular", "seccionGenerica: C 0.05 2e-4 2e-4 4e-4", 4e-4, 4e-4},
    };
    for (const auto& s : secciones) {
        const double exacta = std::sqrt(G * s.J / (rho * s.Ip)) / (4 * Lt);
        for (const int tipo : {1, 0}) {
            double errorAnterior = 1;
            for (const int n : {4, 8, 16}) {
                SCOPED_TRACE(std::string(s.nombre) + " tipo " + std::to_string(tipo) + ", " +
                             std::to_string(n) + " barras");
                std::ostringstream t;
                t << "nudos:";
                for (int i = 0; i <= n; ++i) t << ' ' << i + 1 << ' ' << numero(Lt * i / n) << " 0 0";
                t << "\nbarras:";
                for (int i = 1; i <= n; ++i) t << ' ' << i << ' ' << i << ' ' << i + 1;
                t << '\n' << s.seccion << ' ' << Ec << ' ' << nuc << ' ' << pesoc;
                for (int i = 1; i <= n; ++i) t << ' ' << i;
                t << "\napoyo: 1 1 1 0 1 1";
                for (int i = 2; i <= n + 1; ++i) t << ' ' << i;
                t << "\napoyo: 1 1 1 1 1 1  1\nmodos: 1 " << g << ' ' << tipo << '\n';
                const std::string salida = modosDe(t.str());
                ASSERT_TRUE(analisisDePrueba().modos.calculados) << salida;
                const double error = (analisisDePrueba().modos.frecuencias(0) - exacta) / exacta;
                EXPECT_GT(error * (tipo == 1 ? 1 : -1), 0);
                EXPECT_LT(std::abs(error), std::abs(errorAnterior) / 3.5);
                if (n == 16) {
                    EXPECT_LT(std::abs(error), 1e-3);  // within 1 % with room
                }
                errorAnterior = error;
            }
        }
    }
}

// A free beam first moves as a rigid body in six ways at zero frequency, then
// bends in its weaker plane (Iy) and its stronger one (Iz) with the free-free
// beta L = 4.7300 (Blevins, table 8-1).
TEST(ModosSinApoyos, SeisModosRigidosYLuegoLaFlexionLibreLibre) {
    std::ostringstream t;
    const int n = 32;
    t << "nudos:";
    for (int i = 0; i <= n; ++i) t << ' ' << i + 1 << ' ' << numero(L * i / n) << " 0 0";
    t << "\nbarras:";
    for (int i = 1; i <= n; ++i) t << ' ' << i << ' ' << i << ' ' << i + 1;
    t << "\nseccionGenerica: S " << A << ' ' << Iy << ' ' << Iz << ' ' << J << ' ' << E << ' '
      << nu << ' ' << peso;
    for (int i = 1; i <= n; ++i) t << ' ' << i;
    t << "\nmodos: 8 " << g << " 1\n";
    const std::string salida = modosDe(t.str());
    ASSERT_TRUE(analisisDePrueba().modos.calculados) << salida;
    ASSERT_EQ(analisisDePrueba().modos.noModos(), 8);
    const double beta = 4.730040744862704;
    const double debil = beta * beta / (2 * pi * L * L) * std::sqrt(E * Iy / masaPorLongitud);
    const double fuerte = beta * beta / (2 * pi * L * L) * std::sqrt(E * Iz / masaPorLongitud);
    // What rounding leaves of a zero eigenvalue is about 1e-16 of the largest
    // stiffness-to-mass ratio, which puts these near 1e-4 of the first bending
    // frequency.
    for (int k = 0; k < 6; ++k)
        EXPECT_LT(analisisDePrueba().modos.frecuencias(k), 1e-3 * debil) << k;
    EXPECT_NEAR(analisisDePrueba().modos.frecuencias(6), debil, 1e-6 * debil);
    EXPECT_NEAR(analisisDePrueba().modos.frecuencias(7), fuerte, 1e-6 * fuerte);
    // The rigid-body modes carry the whole mass along each axis between them.
    EXPECT_NEAR(analisisDePrueba().modos.fraccionesMasa.topRows(6).colwise().sum().minCoeff(), 1,
                1e-9);
}

// A mass m on top of a massless column of height H fixed at its base: three
// single-DOF oscillators, f = sqrt(k / m) / (2 pi), with the cantilever's lateral
// stiffness 3 E I / H^3 (Iz along X, Iy along Y for a vertical member) and the
// axial E A / H. Each mode carries the whole mass along its own axis.
TEST(MasaSobreColumna, TresOsciladoresDeUnGradoDeLibertad) {
    const double H = 4, m = 50;
    const std::string modelo = "nudos: 1 0 0 0  2 0 0 " + numero(H) +
                               "\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n"
                               "seccionGenerica: S 0.01 1e-6 4e-6 1e-6 2.1e8 0.3 0  1\n"
                               "masaNudo: " + numero(m) + " 0 0 0  2\nmodos: 5 9.81 1\n";
    const std::string salida = modosDe(modelo);
    ASSERT_TRUE(analisisDePrueba().modos.calculados) << salida;
    EXPECT_NE(salida.find("se piden 5 modos y se calculan 3"), std::string::npos) << salida;
    ASSERT_EQ(analisisDePrueba().modos.noModos(), 3);
    const double k[3] = {3 * 2.1e8 * 1e-6 / (H * H * H), 3 * 2.1e8 * 4e-6 / (H * H * H),
                         2.1e8 * 0.01 / H};
    const int eje[3] = {1, 0, 2};  // Y (Iy) first, then X (Iz), then the axial Z
    for (int i = 0; i < 3; ++i) {
        const double f = std::sqrt(k[i] / m) / (2 * pi);
        EXPECT_NEAR(analisisDePrueba().modos.frecuencias(i), f, 1e-9 * f) << i;
        EXPECT_NEAR(analisisDePrueba().modos.periodos(i), 1 / f, 1e-9 / f) << i;
        for (int d = 0; d < 3; ++d)
            EXPECT_NEAR(analisisDePrueba().modos.fraccionesMasa(i, d), d == eje[i] ? 1 : 0, 1e-12);
        EXPECT_NEAR(std::abs(analisisDePrueba().modos.factores(i, eje[i])), std::sqrt(m), 1e-9);
    }
    EXPECT_TRUE(analisisDePrueba().modos.masaLibre().isApprox(Eigen::Vector3d(m, m, m), 1e-12));
}

// The column above, pinned at its base by releasing both bending rotations
// there, with springs kX and kY at its top: the pinned column adds no lateral
// stiffness (condensing the massless top rotation from 3 E I / H^3 [1 -H; -H H^2]
// leaves 0), so the lateral modes are the springs' alone, f = sqrt(k / m) / (2 pi),
// and the axial one is E A / H as before. Fixed at the base the first mode would
// be sqrt((kY + 3 E Iy / H^3) / m) / (2 pi), 1.5 % higher.
TEST(MasaSobreColumna, ResortesYLiberacionesEntranEnLosModos) {
    const double H = 4, m = 50, kX = 1000, kY = 500;
    const std::string modelo = "nudos: 1 0 0 0  2 0 0 " + numero(H) +
                               "\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n"
                               "seccionGenerica: S 0.01 1e-6 4e-6 1e-6 2.1e8 0.3 0  1\n"
                               "liberacion: 0 0 0 0 1 1  0 0 0 0 0 0  1\n"
                               "resorte: " + numero(kX) + " " + numero(kY) + " 0 0 0 0  2\n"
                               "masaNudo: " + numero(m) + " 0 0 0  2\nmodos: 3 9.81 1\n";
    const std::string salida = modosDe(modelo);
    ASSERT_TRUE(analisisDePrueba().modos.calculados) << salida;
    ASSERT_EQ(analisisDePrueba().modos.noModos(), 3);
    const double k[3] = {kY, kX, 2.1e8 * 0.01 / H};
    const int eje[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        const double f = std::sqrt(k[i] / m) / (2 * pi);
        EXPECT_NEAR(analisisDePrueba().modos.frecuencias(i), f, 1e-8 * f) << i;
        EXPECT_NEAR(analisisDePrueba().modos.fraccionesMasa(i, eje[i]), 1, 1e-9) << i;
    }
}

// Over all the modes of a model the effective masses add up to the free
// translational mass along each axis: sum of (phi_k^T M r)^2 = r^T M r for an
// M-orthonormal basis. With lumped mass that mass is the members' halves at the
// free nodes plus the masses added there.
TEST(MasasEfectivas, SumanLaMasaTraslacionalLibre) {
    const std::string portico = R"(
nudos: 1 0 0 0  2 0 0 3  3 5 0 3  4 5 0 0  5 0 4 3  6 0 4 0
barras: 1 1 2  2 2 3  3 4 3  4 2 5  5 6 5
apoyo: 1 1 1 1 1 1  1 4 6
seccionRectangular: C 0.3 0.4 2.5e7 0.2 24  1 3 5
seccionRectangular: V 0.25 0.5 2.5e7 0.2 24  2 4
masaNudo: 7 0.1 0.2 0.3  3
masaNudo: 5 0 0 0  3 5
)";
    const double rho = 24 / 9.81;
    // Free nodes 2, 3, 5: halves of columns (0.12 x 3) and beams (0.125 x 5, 0.125 x 4).
    const double lumped = rho * (3 * 0.12 * 3 / 2 + 0.125 * 5 + 0.125 * 4) + 12 + 5;
    for (int tipo : {1, 0}) {
        SCOPED_TRACE("tipo de masa " + std::to_string(tipo));
        const std::string salida = modosDe(portico + "modos: 1000 9.81 " + std::to_string(tipo));
        ASSERT_TRUE(analisisDePrueba().modos.calculados) << salida;
        EXPECT_EQ(analisisDePrueba().modos.noModos(), 18);  // every free DOF has mass
        const Eigen::RowVector3d suma = analisisDePrueba().modos.fraccionesMasa.colwise().sum();
        EXPECT_TRUE(suma.isApprox(Eigen::RowVector3d(1, 1, 1), 1e-9)) << suma;
        const Eigen::RowVector3d efectiva =
            analisisDePrueba().modos.factores.array().square().colwise().sum();
        EXPECT_TRUE(efectiva.transpose().isApprox(analisisDePrueba().modos.masaLibre(), 1e-9));
        if (tipo == 0) {
            EXPECT_TRUE(analisisDePrueba().modos.masaLibre().isApprox(
                Eigen::Vector3d::Constant(lumped), 1e-12));
        }
        // Lowest first, every one a true eigenvalue.
        for (int k = 1; k < analisisDePrueba().modos.noModos(); ++k)
            EXPECT_GE(analisisDePrueba().modos.frecuencias(k),
                      analisisDePrueba().modos.frecuencias(k - 1));
    }
}

struct CasoMetodos {
    const char* nombre;
    std::string modelo;
    int modos;
};

void PrintTo(const CasoMetodos& c, std::ostream* os) { *os << c.nombre; }

std::string columnaConMasas(int pisos, bool conApoyo) {
    std::ostringstream t;
    t << "nudos:";
    for (int i = 0; i <= pisos; ++i) t << ' ' << i + 1 << " 0 0 " << 3 * i;
    t << "\nbarras:";
    for (int i = 1; i <= pisos; ++i) t << ' ' << i << ' ' << i << ' ' << i + 1;
    t << "\nseccionRectangular: C 0.3 0.5 2.5e7 0.2 0";
    for (int i = 1; i <= pisos; ++i) t << ' ' << i;
    if (conApoyo) t << "\napoyo: 1 1 1 1 1 1  1";
    // No rotary inertia about X and Y: M is singular. The one about the
    // column's axis keeps a free column's twist from having neither stiffness
    // nor mass.
    t << "\nmasaNudo: 20 0 0 0.5";
    for (int i = 1; i <= pisos + 1; ++i) t << ' ' << i;
    t << '\n';
    return t.str();
}

const CasoMetodos metodos[] = {
    {"voladizo_masa_consistente", vigaDividida(60, apoyosDeLosExtremos("1 1 1 1 1 1", "", 60), 6, 1), 6},
    {"columna_masa_singular", columnaConMasas(60, true), 8},
    {"columna_libre_masa_singular", columnaConMasas(60, false), 10},
};

class MetodosDeAutovalores : public testing::TestWithParam<CasoMetodos> {};

// Shift-invert Lanczos and the dense solver find the same lowest pairs, each
// satisfying K phi = lambda M phi with phi^T M phi = 1, also when M is singular
// or K is (no supports).
TEST_P(MetodosDeAutovalores, LanczosYDensoCoinciden) {
    const CasoMetodos& c = GetParam();
    resolverTexto(c.modelo);
    const std::vector<int> libres = gdlLibres(restriccionesEstructura);
    const Eigen::SparseMatrix<double> K = rigidezReducida(kEstructura, libres);
    const Eigen::SparseMatrix<double> M = rigidezReducida(
        ensamblarMasas(6 * noNudos, seleccionarBarras(noNudos), 9.81, TipoMasa::consistente,
                       analisisDePrueba().modelo.modales.masasNudos),
        libres);
    const ParesPropios denso = menoresParesPropios(K, M, c.modos, MetodoAutovalores::denso);
    const ParesPropios lanczos = menoresParesPropios(K, M, c.modos, MetodoAutovalores::lanczos);
    ASSERT_EQ(denso.estado, ParesPropios::Estado::resuelto);
    ASSERT_EQ(lanczos.estado, ParesPropios::Estado::resuelto);
    ASSERT_EQ(denso.valores.size(), c.modos);
    ASSERT_EQ(lanczos.valores.size(), c.modos);
    const double escala = denso.valores.cwiseAbs().maxCoeff();
    for (const ParesPropios* p : {&denso, &lanczos}) {
        const Eigen::MatrixXd KPhi = K.selfadjointView<Eigen::Lower>() * p->vectores;
        const Eigen::MatrixXd MPhi = M.selfadjointView<Eigen::Lower>() * p->vectores;
        const Eigen::MatrixXd ortogonalidad = p->vectores.transpose() * MPhi;
        EXPECT_TRUE(ortogonalidad.isApprox(Eigen::MatrixXd::Identity(c.modos, c.modos), 1e-8));
        for (int k = 0; k < c.modos; ++k) {
            const double residuo = (KPhi.col(k) - p->valores(k) * MPhi.col(k)).norm();
            EXPECT_LT(residuo, 1e-7 * escala * MPhi.col(k).norm()) << k;
            EXPECT_NEAR(lanczos.valores(k), denso.valores(k), 1e-8 * escala) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, MetodosDeAutovalores, testing::ValuesIn(metodos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The shapes handed to the results: one column per mode over every DOF, zero
// at held DOFs, signed so that the largest entry is positive.
TEST(FormasModales, ExpandidasANormalizadasYConSigno) {
    modosDe(vigaDividida(8, apoyosDeLosExtremos("1 1 1 1 1 1", "", 8), 3, 1));
    ASSERT_TRUE(analisisDePrueba().modos.calculados);
    const Eigen::MatrixXd& f = analisisDePrueba().modos.formas;
    ASSERT_EQ(f.rows(), 6 * noNudos);
    ASSERT_EQ(f.cols(), 3);
    for (int k = 0; k < 3; ++k) {
        Eigen::Index mayor = 0;
        f.col(k).cwiseAbs().maxCoeff(&mayor);
        EXPECT_GT(f(mayor, k), 0);
        EXPECT_TRUE(f.col(k).head(6).isZero(0.0));  // the clamped node
        // The cantilever's first mode puts its largest deflection at the tip.
        if (k == 0) {
            EXPECT_EQ(mayor, 6 * 8 + 2);
        }
    }
}

// What the modal analysis says when it cannot run, and a model without
// "modos:" computes none and prints nothing.
TEST(AnalisisModal, SinMasaSinRigidezNiMasaYSinPedido) {
    struct Caso {
        std::string modelo;
        const char* mensaje;
    } casos[] = {
        {"nudos: 1 0 0 0 2 3 0 0\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1 1\n"
         "seccionRectangular: R 0.3 0.3 2.1e7 0.2 0 1\nmodos: 3 9.81 1\n",
         "ningún grado de libertad libre tiene masa"},
        {"nudos: 1 0 0 0 2 3 0 0 3 9 9 9\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1 1\n"
         "seccionRectangular: R 0.3 0.3 2.1e7 0.2 24 1\nmodos: 3 9.81 1\n",
         "gdl 13 (nudo 3, desplazamiento X) no tiene rigidez ni masa"},
        {"nudos: 1 0 0 0 2 3 0 0\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1 1\n"
         "seccionRectangular: R 0.3 0.3 2.1e7 0.2 24 1\n",
         ""},
    };
    for (const Caso& c : casos) {
        const std::string salida = modosDe(c.modelo);
        EXPECT_FALSE(analisisDePrueba().modos.calculados) << salida;
        if (*c.mensaje != '\0') {
            EXPECT_NE(salida.find(c.mensaje), std::string::npos) << salida;
        } else {
            EXPECT_EQ(salida.find("modo"), std::string::npos) << salida;
        }
    }
}

}  // namespace
