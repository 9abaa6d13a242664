// Linear buckling ("pandeo:") against the closed forms of elastic stability
// (Timoshenko and Gere, Theory of Elastic Stability, 2nd ed., ch. 2): Euler
// columns with every end condition, a column braced at midheight by springs
// stiffer and softer than the ideal brace, a sway portal against its
// slope-deflection characteristic equation, its second-order amplification
// against 1 / (1 - 1 / alpha_cr), and the tables and summary lines; the same
// brace and a fixed base made of links.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "analisis/tablasEstructura.h"
#include "prueba_solver_util.h"
#include "resultados/residuo.h"
#include "resultados/resumenPandeo.h"
#include "resultados/tablasPandeo.h"

namespace {

const double pi = std::acos(-1.0);
// Equal inertias: a column buckles alike in both planes.
const double E = 200, A = 0.5, I = 0.02, J = 0.01, EI = E * I;

std::string seccion(int barras, double area = A) {
    std::ostringstream t;
    t << "seccionGenerica: S " << area << ' ' << I << ' ' << I << ' ' << J << ' ' << E << " 0.25 0";
    for (int i = 1; i <= barras; ++i) t << ' ' << i;
    return t.str() + "\n";
}

// Column along Z of height L in n members, node i at z = (i - 1) L / n, with
// the given supports and releases ({BASE} and {TOP} stand for the end nodes),
// a unit compression P at the top in combination C and its opposite, a
// tension, in combination T.
std::string columna(double L, int n, const std::string& extremos, int modos = 2) {
    std::ostringstream t;
    t.precision(17);
    t << "pandeo: " << modos << "\nnudos:";
    for (int i = 1; i <= n + 1; ++i) t << ' ' << i << " 0 0 " << L * (i - 1) / n;
    t << "\nbarras:";
    for (int i = 1; i <= n; ++i) t << ' ' << i << ' ' << i << ' ' << i + 1;
    std::string e = extremos;
    for (std::string::size_type p; (p = e.find("{TOP}")) != std::string::npos;)
        e.replace(p, 5, std::to_string(n + 1));
    for (std::string::size_type p; (p = e.find("{MID}")) != std::string::npos;)
        e.replace(p, 5, std::to_string(n / 2 + 1));
    for (std::string::size_type p; (p = e.find("{N}")) != std::string::npos;)
        e.replace(p, 3, std::to_string(n));
    t << "\n"
      << seccion(n) << e << "\npuntual: P 0 0 -1 0 0 0  " << n + 1
      << "\ncombo: C 1 P\ncombo: T -1 P\n";
    return t.str();
}

const ResultadosPandeo& pandeoResuelto(const std::string& modelo) {
    resolverTexto(modelo);
    EXPECT_TRUE(analisisDePrueba().resuelto());
    return analisisDePrueba().estatico.pandeo;
}

double factorCritico(const ResultadosPandeo& p, int combo = 0) {
    const PandeoCombinacion& c = p.combinaciones.at(static_cast<std::size_t>(combo));
    EXPECT_EQ(c.estado, PandeoCombinacion::Estado::calculado);
    return c.noModos() > 0 ? c.factores(0) : 0.0;
}

// Stability functions of a member with axial compression, u = L sqrt(P / EI):
// the near-end stiffness s and the carry-over sc, in units of EI / L
// (slope-deflection with axial load).
double rigidezS(double u) {
    return u * (std::sin(u) - u * std::cos(u)) / (2 - 2 * std::cos(u) - u * std::sin(u));
}
double transmisionSC(double u) {
    return u * (u - std::sin(u)) / (2 - 2 * std::cos(u) - u * std::sin(u));
}

// The root of f in (a, b), where f changes sign.
double raiz(const std::function<double(double)>& f, double a, double b) {
    const bool crece = f(b) > f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        ((f(m) > 0) == crece ? b : a) = m;
    }
    return (a + b) / 2;
}

// Portal in the X-Z plane held in it: fixed bases, columns of height h and a
// beam of span b, each in n members, every member of section S with a large
// area (the characteristic equation leaves the columns' shortening out); a
// vertical load P on each column top and H along X at the left one.
std::string portico(double h, double b, int n, double P, double H, bool segundoOrden) {
    std::ostringstream t;
    t.precision(17);
    if (segundoOrden) t << "segundoOrden: 1\n";
    t << "pandeo: 1\nnudos:";
    int nodo = 0;
    const auto agregar = [&](double x, double z) { t << ' ' << ++nodo << ' ' << x << " 0 " << z; };
    for (int i = 0; i <= n; ++i) agregar(0, h * i / n);      // 1 .. n+1
    for (int i = 1; i <= n; ++i) agregar(b * i / n, h);      // .. 2n+1
    for (int i = n - 1; i >= 0; --i) agregar(b, h * i / n);  // .. 3n+1
    t << "\nbarras:";
    for (int i = 1; i <= 3 * n; ++i) t << ' ' << i << ' ' << i << ' ' << i + 1;
    t << "\n"
      << seccion(3 * n, 1e4 * A) << "apoyo: 1 1 1 1 1 1  1 " << 3 * n + 1 << "\napoyo: 0 1 0 1 0 1";
    for (int i = 2; i <= 3 * n; ++i) t << ' ' << i;
    t << "\npuntual: V 0 0 " << -P << " 0 0 0  " << n + 1 << ' ' << 2 * n + 1 << "\npuntual: H "
      << H << " 0 0 0 0 0  " << n + 1 << "\ncombo: C 1 V 1 H\n";
    return t.str();
}

}  // namespace

// Euler's columns: alpha_cr P = pi^2 EI / (K L)^2 with K = 1 pinned at both
// ends (by its supports or by releases of the member ends), 2 for a
// cantilever, 0.699 fixed-pinned (u = 4.4934, the root of tan u = u); the
// column in tension has nothing to buckle.
TEST(Pandeo, ColumnasDeEuler) {
    const double L = 4;
    const double fijaArticulada = 4.493409457909064;
    struct Caso {
        const char* nombre;
        std::string extremos;
        double carga;
    } casos[] = {
        {"biarticulada", "apoyo: 1 1 1 0 0 1  1\napoyo: 1 1 0 0 0 1  {TOP}",
         pi * pi * EI / (L * L)},
        {"por liberaciones",
         "apoyo: 1 1 1 1 1 1  1\napoyo: 1 1 0 1 1 1  {TOP}\n"
         "liberacion: 0 0 0 0 1 1  0 0 0 0 0 0  1\nliberacion: 0 0 0 0 0 0  0 0 0 0 1 1  {N}",
         pi * pi * EI / (L * L)},
        {"voladizo", "apoyo: 1 1 1 1 1 1  1", pi * pi * EI / (4 * L * L)},
        {"empotrada y articulada", "apoyo: 1 1 1 1 1 1  1\napoyo: 1 1 0 0 0 0  {TOP}",
         fijaArticulada * fijaArticulada * EI / (L * L)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ResultadosPandeo& p = pandeoResuelto(columna(L, 16, c.extremos));
        EXPECT_NEAR(factorCritico(p) / c.carga, 1.0, 1e-4);
        EXPECT_EQ(p.combinaciones.at(1).estado, PandeoCombinacion::Estado::sinCompresion);
    }
}

// A pinned column braced at midheight by springs across both axes: the ideal
// brace k = 16 pi^2 EI / L^3 lifts the lowest load to that of the half
// length, 4 pi^2 EI / L^2, whose mode does not move the brace; a softer brace
// leaves it between the unbraced Euler load and that one.
TEST(Pandeo, ColumnaArriostradaAMediaAltura) {
    const double L = 4, kIdeal = 16 * pi * pi * EI / (L * L * L);
    const double euler = pi * pi * EI / (L * L), mitad = 4 * euler;
    const auto arriostrada = [&](double k) {
        std::ostringstream t;
        t.precision(17);
        t << "apoyo: 1 1 1 0 0 1  1\napoyo: 1 1 0 0 0 1  {TOP}\nresorte: " << k << ' ' << k
          << " 0 0 0 0  {MID}";
        return columna(L, 16, t.str());
    };
    const ResultadosPandeo& rigida = pandeoResuelto(arriostrada(2 * kIdeal));
    EXPECT_NEAR(factorCritico(rigida) / mitad, 1.0, 1e-4);
    const Eigen::VectorXd forma = rigida.combinaciones[0].formas.col(0);
    EXPECT_LT(forma.segment(6 * 8, 3).norm(), 1e-6);  // node 9, at midheight
    const ResultadosPandeo& blanda = pandeoResuelto(arriostrada(0.5 * kIdeal));
    EXPECT_GT(factorCritico(blanda), 1.5 * euler);
    EXPECT_LT(factorCritico(blanda), 0.95 * mitad);
}

// The same brace made of links to a fixed node at the midheight point, node
// 100, and the cantilever's fixed base made of a link stiff in all six DOFs:
// the links enter the stiffness the buckling factors come from, and the
// loads are those of the brace and of the fixed base.
TEST(Pandeo, ColumnaConEnlaces) {
    const double L = 4, kIdeal = 16 * pi * pi * EI / (L * L * L);
    const double euler = pi * pi * EI / (L * L);
    std::ostringstream brace;
    brace.precision(17);
    brace << "apoyo: 1 1 1 0 0 1  1\napoyo: 1 1 0 0 0 1  {TOP}\nnudos: 100 0 0 " << L / 2
          << "\napoyo: 1 1 1 1 1 1  100\nenlace: " << 2 * kIdeal << ' ' << 2 * kIdeal
          << " 0 0 0 0  {MID} 100";
    EXPECT_NEAR(factorCritico(pandeoResuelto(columna(L, 16, brace.str()))) / (4 * euler), 1.0,
                1e-4);
    const double rigida = 1e6 * EI / L;
    std::ostringstream base;
    base.precision(17);
    base << "nudos: 100 0 0 0\napoyo: 1 1 1 1 1 1  100\nenlace: " << rigida << ' ' << rigida
         << ' ' << rigida << ' ' << rigida << ' ' << rigida << ' ' << rigida << "  1 100";
    EXPECT_NEAR(factorCritico(pandeoResuelto(columna(L, 16, base.str()))) / (euler / 4), 1.0,
                1e-4);
}

// Sway portal with fixed bases: the slope-deflection equations of its sway
// mode (joint rotation theta, sway psi) with stability functions give
// (s + 6 h Ib / (b Ic)) (2 (s + sc) - u^2) = (s + sc)^2, u = h sqrt(P / EI);
// with P = 1 on each column alpha_cr = u^2 EI / h^2.
TEST(Pandeo, PorticoConDesplazamientoLateral) {
    const double h = 4, b = 6;
    const auto caracteristica = [&](double u) {
        const double s = rigidezS(u), ssc = s + transmisionSC(u);
        return (s + 6 * h / b) * (2 * ssc - u * u) - ssc * ssc;
    };
    const double u = raiz(caracteristica, pi / 2 + 1e-3, pi - 1e-3);
    const ResultadosPandeo& p = pandeoResuelto(portico(h, b, 8, 1, 0, false));
    EXPECT_NEAR(factorCritico(p) / (u * u * EI / (h * h)), 1.0, 1e-4);
}

// The portal at a quarter of its critical load: its second-order sway under a
// small lateral load is the first-order one amplified by close to
// 1 / (1 - 1 / alpha_cr) (within the approximation of that formula); the
// lateral load shifts a little of the columns' compression from one to the
// other, so alpha_cr is close to 4, not exactly.
TEST(Pandeo, AmplificacionDeSegundoOrden) {
    const double h = 4, b = 6, H = 0.01;
    const double critica = factorCritico(pandeoResuelto(portico(h, b, 8, 1, 0, false)));
    const double P = critica / 4;
    resolverTexto(portico(h, b, 8, P, H, false));
    const double primerOrden = desplazamientosNudo(9, 0)(0);
    const ResultadosPandeo& p = pandeoResuelto(portico(h, b, 8, P, H, true));
    const double alfa = factorCritico(p);  // from the first-order axial forces, as before
    EXPECT_NEAR(alfa, 4.0, 1e-2);
    const double segundoOrden = desplazamientosNudo(9, 0)(0);
    EXPECT_NEAR(segundoOrden / primerOrden / (1 / (1 - 1 / alfa)), 1.0, 0.02);
}

// The tables and the summary: the pinned column's factors and a shape whose
// largest translation is 1 at midheight, its effective length the column's
// own length, and a combination in tension without rows and with its line.
TEST(Pandeo, TablasYResumen) {
    const double L = 4;
    pandeoResuelto(columna(L, 8, "apoyo: 1 1 1 0 0 1  1\napoyo: 1 1 0 0 0 1  {TOP}"));
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("velmora_pandeo_" + std::to_string(getpid()));
    std::filesystem::create_directories(carpeta);
    const ResultadoAnalisis& a = analisisDePrueba();
    const std::vector<EscalasResultados> escalas =
        escalasCombinaciones(calcularEnvolventes(a).barras);
    ASSERT_EQ(escribirTablasPandeo(carpeta.string(), a, escalas), "");
    const auto leer = [&](const char* nombre) {
        std::ifstream f(carpeta / nombre);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    const std::string factores = leer("pandeo.csv");
    EXPECT_EQ(factores.rfind("combo,modo,factorCritico\nC,1,", 0), 0u) << factores;
    EXPECT_EQ(factores.find("\nT,"), std::string::npos);
    // Node 5 at midheight: the two equal modes are either plane's; each has
    // its largest translation there, 1.
    const std::string formas = leer("formasPandeo.csv");
    EXPECT_NE(formas.find("C,1,5,1,0,0,") == std::string::npos ? formas.find("C,1,5,0,1,0,")
                                                               : formas.find("C,1,5,1,0,0,"),
              std::string::npos)
        << formas;
    std::istringstream longitudes(leer("longitudesPandeo.csv"));
    std::string fila;
    std::getline(longitudes, fila);
    EXPECT_EQ(fila, "combo,barra,N,Lky,Lkz");
    int filas = 0;
    for (; std::getline(longitudes, fila); ++filas) {
        std::istringstream campos(fila);
        std::string combo, barraUsuario, N, Lky, Lkz;
        std::getline(campos, combo, ',');
        std::getline(campos, barraUsuario, ',');
        std::getline(campos, N, ',');
        std::getline(campos, Lky, ',');
        std::getline(campos, Lkz, ',');
        EXPECT_EQ(combo, "C");
        EXPECT_NEAR(std::stod(N), -1.0, 1e-12);
        EXPECT_NEAR(std::stod(Lky) / L, 1.0, 1e-4);
        EXPECT_NEAR(std::stod(Lkz) / L, 1.0, 1e-4);
    }
    EXPECT_EQ(filas, 8);
    std::filesystem::remove_all(carpeta);

    testing::internal::CaptureStdout();
    imprimirResumenPandeo(a);
    const std::string resumen = testing::internal::GetCapturedStdout();
    EXPECT_NE(resumen.find("  C: factor crítico de pandeo αcr = 2.4674"), std::string::npos)
        << resumen;
    EXPECT_NE(resumen.find("los efectos de segundo orden no son despreciables"), std::string::npos);
    EXPECT_NE(resumen.find("  T: sin pandeo: ninguna barra comprimida"), std::string::npos);
}

// A column of 726 free DOFs, beyond the dense solver: Lanczos on the static
// factorisation finds the same Euler loads, the first two (one per plane,
// equal) and the third, of twice the wave number.
TEST(Pandeo, ColumnaLargaPorLanczos) {
    const double L = 4, euler = pi * pi * EI / (L * L);
    const ResultadosPandeo& p =
        pandeoResuelto(columna(L, 120, "apoyo: 1 1 1 0 0 1  1\napoyo: 1 1 0 0 0 1  {TOP}", 3));
    const PandeoCombinacion& c = p.combinaciones.at(0);
    ASSERT_EQ(c.noModos(), 3);
    EXPECT_NEAR(c.factores(0) / euler, 1.0, 1e-6);
    EXPECT_NEAR(c.factores(1) / euler, 1.0, 1e-6);
    EXPECT_NEAR(c.factores(2) / (4 * euler), 1.0, 1e-6);
}

// A column of two members has few buckling modes: asked for more, the
// summary says how many it has.
TEST(Pandeo, MenosModosQueLosPedidos) {
    const ResultadosPandeo& p = pandeoResuelto(columna(4, 2, "apoyo: 1 1 1 1 1 1  1", 50));
    const int hay = p.combinaciones.at(0).noModos();
    ASSERT_GT(hay, 0);
    ASSERT_LT(hay, 50);
    testing::internal::CaptureStdout();
    imprimirResumenPandeo(analisisDePrueba());
    const std::string resumen = testing::internal::GetCapturedStdout();
    EXPECT_NE(resumen.find("tiene " + std::to_string(hay) + " de los 50 modos de pandeo pedidos"),
              std::string::npos)
        << resumen;
}
