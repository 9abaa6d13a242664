// End releases of one member by static condensation: the condensed stiffness
// and fixed-end loads against the textbook beams they turn the member into
// (propped cantilever, simply supported beam, truss bar), the member's own
// results with its ends held, and the release patterns that leave it a
// mechanism.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/unidad/prueba_barraComun.h"

namespace {

constexpr double L = 4, E = 30000, nu = 0.2;
constexpr double A = 0.06, Iy = 2e-4, Iz = 4.5e-4, Jt = 3e-4;
constexpr double G = E / (2 * (1 + nu));
constexpr double EIy = E * Iy, EIz = E * Iz;

// Local DOFs: 0 u1, 1 v1, 2 w1, 3 thx1, 4 thy1, 5 thz1, then 6 to 11 at the end.
std::array<bool, 12> liberar(std::initializer_list<int> gdl) {
    std::array<bool, 12> l{};
    for (int i : gdl) l[static_cast<std::size_t>(i)] = true;
    return l;
}

const std::initializer_list<int> reticulado = {4, 5, 9, 10,
                                               11};  // bending both ends, torsion at the end

objBarra3d vigaLiberada(std::initializer_list<int> gdl) {
    objBarra3d b = barraEntre({0, 0, 0}, {L, 0, 0});
    b.setSeccionGenerica(A, Iy, Iz, Jt);
    b.setModuloEyPoisson(E, nu);
    b.setLiberaciones(liberar(gdl));
    return b;
}

struct Entrada {
    int i, j;
    double valor;
};

struct CasoRigidez {
    const char* nombre;
    std::initializer_list<int> liberados;
    std::vector<Entrada> entradas;  // (i, j) and (j, i)
    std::vector<int> filasNulas;
};

void PrintTo(const CasoRigidez& c, std::ostream* os) { *os << c.nombre; }

// A propped cantilever in one plane (pin at one end): 3EI/L^3, 3EI/L^2, 3EI/L
// (any structural analysis text, "modified slope-deflection"); with the pin at
// the start of the x-z plane the w-thy couplings keep their opposite sign.
// A torsion released at one end leaves none at the other: an exact zero.
const CasoRigidez casosRigidez[] = {
    {"articulada_al_final_en_xy",
     {11},
     {{1, 1, 3 * EIz / (L * L * L)},
      {1, 5, 3 * EIz / (L * L)},
      {5, 5, 3 * EIz / L},
      {1, 7, -3 * EIz / (L * L * L)},
      {5, 7, -3 * EIz / (L * L)},
      {7, 7, 3 * EIz / (L * L * L)},
      {0, 0, E* A / L},
      {2, 2, 12 * EIy / (L * L * L)},
      {3, 3, G* Jt / L}},
     {11}},
    {"articulada_al_inicio_en_xz",
     {4},
     {{2, 2, 3 * EIy / (L * L * L)},
      {2, 8, -3 * EIy / (L * L * L)},
      {2, 10, -3 * EIy / (L * L)},
      {8, 8, 3 * EIy / (L * L * L)},
      {8, 10, 3 * EIy / (L * L)},
      {10, 10, 3 * EIy / L},
      {1, 1, 12 * EIz / (L * L * L)}},
     {4}},
    {"barra_de_reticulado",
     reticulado,
     {{0, 0, E* A / L}, {0, 6, -E* A / L}, {6, 6, E* A / L}},
     {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}},
    {"torsion_liberada_al_inicio", {3}, {{0, 0, E* A / L}, {5, 5, 4 * EIz / L}}, {3, 9}},
};

class RigidezCondensada : public testing::TestWithParam<CasoRigidez> {};

TEST_P(RigidezCondensada, ComoLaVigaDeLibro) {
    objBarra3d b = vigaLiberada(GetParam().liberados);
    const Eigen::MatrixXd k = b.getKLocal();
    EXPECT_TRUE(k.isApprox(k.transpose(), 1e-14));
    for (const Entrada& e : GetParam().entradas) {
        EXPECT_NEAR(k(e.i, e.j), e.valor, 1e-10 * std::abs(e.valor)) << e.i << ", " << e.j;
        EXPECT_NEAR(k(e.j, e.i), e.valor, 1e-10 * std::abs(e.valor)) << e.j << ", " << e.i;
    }
    for (int f : GetParam().filasNulas) EXPECT_TRUE(k.row(f).isZero(0.0)) << "fila " << f;
    EXPECT_TRUE(b.getMecanismoLiberaciones().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, RigidezCondensada, testing::ValuesIn(casosRigidez),
                         [](const auto& i) { return std::string(i.param.nombre); });

enum class Carga { X, Y, Z, T };

struct CasoCargas {
    const char* nombre;
    std::initializer_list<int> liberados;
    Carga tipo;
    double equivalentes[12];  // local axes, sign of the applied load
};

void PrintTo(const CasoCargas& c, std::ostream* os) { *os << c.nombre; }

// Uniform load q: propped cantilever 5qL/8 and qL^2/8 at the fixed end, 3qL/8
// at the pin; simply supported qL/2 each. The moments about local y carry the
// opposite sign (dw/dx = -thy). A truss bar keeps its axial loads; a torque
// with the torsion released at the start goes whole to the end.
constexpr double q = 3, p = 2, t = 1.5;
const CasoCargas casosCargas[] = {
    {"apuntalada_en_xy",
     {11},
     Carga::Y,
     {0, 5 * q* L / 8, 0, 0, 0, q* L* L / 8, 0, 3 * q* L / 8, 0, 0, 0, 0}},
    {"simple_en_xy", {5, 11}, Carga::Y, {0, q* L / 2, 0, 0, 0, 0, 0, q* L / 2, 0, 0, 0, 0}},
    {"apuntalada_en_xz",
     {10},
     Carga::Z,
     {0, 0, 5 * q* L / 8, 0, -q* L* L / 8, 0, 0, 0, 3 * q* L / 8, 0, 0, 0}},
    {"reticulado_axial", reticulado, Carga::X, {p * L / 2, 0, 0, 0, 0, 0, p* L / 2, 0, 0, 0, 0, 0}},
    {"torsor_liberado_al_inicio", {3}, Carga::T, {0, 0, 0, 0, 0, 0, 0, 0, 0, t* L, 0, 0}},
};

void aplicar(objBarra3d& b, Carga tipo) {
    switch (tipo) {
        case Carga::X:
            b.setDistribuidaLocalX("D", p, p);
            break;
        case Carga::Y:
            b.setDistribuidaLocalY("D", q, q);
            break;
        case Carga::Z:
            b.setDistribuidaLocalZ("D", q, q);
            break;
        case Carga::T:
            b.setDistribuidaLocalT("D", t);
            break;
    }
}

class CargasCondensadas : public testing::TestWithParam<CasoCargas> {};

TEST_P(CargasCondensadas, SonLasReaccionesDeLaVigaDeLibroCambiadas) {
    objBarra3d b = vigaLiberada(GetParam().liberados);
    aplicar(b, GetParam().tipo);
    b.setCombo("K", 1, "D");
    const Eigen::MatrixXd f = b.getCargasEquivalentesLocales();
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(f(i, 0), GetParam().equivalentes[i], 1e-12 * q * L * L) << "fila " << i;
}

INSTANTIATE_TEST_SUITE_P(Casos, CargasCondensadas, testing::ValuesIn(casosCargas),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct CasoCurva {
    const char* nombre;
    std::initializer_list<int> liberados;
    bool planoY;                           // load along local y (else local z)
    std::function<double(double)> flecha;  // EI w(x) / q
    double momentoInicio;                  // My(0) or Mz(0), over q L^2
    double xCorteNulo;                     // over L
    double momentoMaximo;                  // at zero shear, over q L^2
};

void PrintTo(const CasoCurva& c, std::ostream* os) { *os << c.nombre; }

// Elastic curves of the textbook beams, EI w = q x (L^3 - 2 L x^2 + x^3) / 24
// (simply supported, largest 5qL^4/384EI, moment qL^2/8 at mid-span) and
// EI w = q x^2 (3L^2 - 5 L x + 2 x^2) / 48 (propped, fixed at the start:
// moment qL^2/8 there, zero shear at 5L/8 with 9qL^2/128). Moments are
// E I w'': under this load along +y (or +z) the fixed end curves towards it
// (positive) and the span away from it (negative).
const CasoCurva casosCurva[] = {
    {"simple_en_xy",
     {4, 5, 10, 11},
     true,
     [](double x) { return x * (L * L * L - 2 * L * x * x + x * x * x) / 24; },
     0,
     0.5,
     -1.0 / 8},
    {"simple_en_xz",
     {4, 5, 10, 11},
     false,
     [](double x) { return x * (L * L * L - 2 * L * x * x + x * x * x) / 24; },
     0,
     0.5,
     -1.0 / 8},
    {"apuntalada_en_xy",
     {11},
     true,
     [](double x) { return x * x * (3 * L * L - 5 * L * x + 2 * x * x) / 48; },
     1.0 / 8,
     5.0 / 8,
     -9.0 / 128},
};

class BarraArticulada : public testing::TestWithParam<CasoCurva> {};

// The ends held (zero displacements): the released rotations are recovered
// from the condensation, so the end forces vanish there and the curve, the
// diagrams and the deflected shape are those of the textbook beam.
TEST_P(BarraArticulada, CurvaDiagramasYFuerzasDeLaVigaDeLibro) {
    const CasoCurva& c = GetParam();
    objBarra3d b = vigaLiberada(c.liberados);
    if (c.planoY)
        b.setDistribuidaLocalY("D", q, q);
    else
        b.setDistribuidaLocalZ("D", q, q);
    b.setCombo("K", 1, "D");
    b.getGdl();
    b.getKGlobal();
    b.getCargasEquivalentesGlobales();
    b.setDesplazamientos(Eigen::MatrixXd::Zero(12, 1));

    const Eigen::MatrixXd F = b.getFuerzasExtremos();
    for (int i : c.liberados) EXPECT_EQ(F(i, 0), 0.0) << "fuerza de extremo " << i;
    const double EI = c.planoY ? EIz : EIy;
    const Eigen::MatrixXd forma = b.getBarraDeformada(0, 21, 1.0);
    for (int i = 0; i < 21; ++i) {
        const double x = L * i / 20;
        EXPECT_NEAR(forma(c.planoY ? 1 : 2, i), q * c.flecha(x) / EI,
                    1e-10 * q * L * L * L * L / EI)
            << "estación " << i;
        EXPECT_NEAR(forma(c.planoY ? 2 : 1, i), 0, 1e-15);
    }
    const Eigen::MatrixXd M = c.planoY ? b.getSolicitacionMy(0, 21) : b.getSolicitacionMz(0, 21);
    EXPECT_NEAR(M(1, 0), c.momentoInicio * q * L * L, 1e-10 * q * L * L);
    EXPECT_NEAR(M(1, 20), 0, 1e-10 * q * L * L);
    EXPECT_NEAR(c.planoY ? b.getXVYcero(0) : b.getXVZcero(0), c.xCorteNulo * L, 1e-10 * L);
    EXPECT_NEAR(c.planoY ? b.getMymax(0) : b.getMzmax(0), c.momentoMaximo * q * L * L,
                1e-10 * q * L * L);
}

INSTANTIATE_TEST_SUITE_P(Casos, BarraArticulada, testing::ValuesIn(casosCurva),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Release patterns that let the member move with no force: free to spin about
// its axis, to slide along it, or hinged at both ends of a plane whose
// translation is also released. The released DOFs taking part are named.
TEST(BarraArticulada, MecanismoPropioDeSusLiberaciones) {
    struct Caso {
        const char* nombre;
        std::initializer_list<int> liberados;
        std::vector<int> mecanismo;
    } casos[] = {
        {"gira sobre su eje", {3, 9}, {3, 9}},
        {"se desliza a lo largo", {0, 6}, {0, 6}},
        {"articulada y suelta en y", {1, 5, 11}, {1, 5, 11}},
        {"reticulado", reticulado, {}},
        {"articulada en los dos extremos", {4, 5, 10, 11}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vigaLiberada(c.liberados).getMecanismoLiberaciones(), c.mecanismo) << c.nombre;
}

// Blocks on one member add their releases; a truss end releases all three
// rotations (the torsion at either end).
TEST(BarraArticulada, LiberacionesSeSumanYGirosLiberadosDeCadaExtremo) {
    objBarra3d b = vigaLiberada({4, 5});
    b.setLiberaciones(liberar({9, 10, 11}));
    EXPECT_EQ(b.getLiberaciones(), liberar({4, 5, 9, 10, 11}));
    EXPECT_TRUE(b.getGirosLiberados(0));
    EXPECT_TRUE(b.getGirosLiberados(1));
    EXPECT_FALSE(vigaLiberada({4, 5, 10, 11}).getGirosLiberados(0));
    EXPECT_FALSE(vigaLiberada({}).tieneLiberaciones());
}

}  // namespace
