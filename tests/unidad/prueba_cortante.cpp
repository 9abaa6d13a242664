// Shear-deformable (Timoshenko) members, loaded from text and solved: deep
// cantilevers, fixed-fixed and propped beams against closed forms in both
// bending planes, the statics of a frame that carries every load kind, the
// Euler-Bernoulli results recovered when the shear areas are huge, and the
// members' own shear modulus ("moduloCortante:") in torsion and in shear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analisis/funcionSolve.h"
#include "cargarModelo.h"
#include "tests/unidad/prueba_barraComun.h"
#include "tests/unidad/prueba_equilibrioNudos.h"

namespace {

std::string cargarYResolver(const std::string& modelo) {
    std::string salida = cargarTexto(modelo);
    testing::internal::CaptureStdout();
    resolverCargado();
    salida += testing::internal::GetCapturedStdout();
    return salida;
}

// A deep member along +X: local y = +Z (bending with Iz, shear area Asy) and
// local z = -Y (Iy, Asz). Phi_y = 12 E Iz / (G Asy L^2) = 0.864, Phi_z = 0.24.
constexpr double L = 2, E = 2e7, nu = 0.2, G = E / (2 * (1 + nu));
constexpr double Iy = 0.01, Iz = 0.03, Asy = 0.25, Asz = 0.3;
const std::string kSeccion = "seccionGenerica: S 0.4 0.01 0.03 0.02 2e7 0.2 0  1 2\n"
                             "areasCortante: 0.25 0.3  1 2\n";

// One bending plane: the global direction of its local axis, its inertia and
// shear area, and how the deflection and the section rotation (the slope of
// the bending alone: thz in the x-y plane, -thy in the x-z plane) read from
// the global node results.
struct Plano {
    const char* nombre;
    const char* direccion;  // local y or z in global components
    const char* giroPositivo;  // a couple, global components, that bends the plane as a force along it
    double I, As;
    double (objNudo3d::*desplazamiento)(int) const;
    double signoDesplazamiento;
    double (objNudo3d::*giro)(int) const;
    int filaDeformada;  // row of getBarraDeformada along that axis
};

const Plano kPlanoXY{"xy", "0 0 1", "0 -1 0", Iz, Asy, &objNudo3d::getDesplazamientoZ, 1,
                     &objNudo3d::getGiroY, 1};
const Plano kPlanoXZ{"xz", "0 -1 0", "0 0 -1", Iy, Asz, &objNudo3d::getDesplazamientoY, -1,
                     &objNudo3d::getGiroZ, 2};

double flecha(const Plano& p, int n) { return p.signoDesplazamiento * (nudo[n].*p.desplazamiento)(0); }
// Both planes turn the other way about the global axis: -thetaY = thz, -thetaZ = -thy.
double giro(const Plano& p, int n) { return -(nudo[n].*p.giro)(0); }

double deformadaEn(const objBarra3d& b, const Plano& p, double x) {
    const Eigen::MatrixXd forma = b.getBarraDeformada(0, 21, 1);
    for (Eigen::Index i = 0; i < forma.cols(); ++i)
        if (forma(0, i) == x) return forma(p.filaDeformada, i);
    ADD_FAILURE() << "no station at " << x;
    return 0;
}

std::string dirigida(const std::string& inicio, const Plano& p, const std::string& fin) {
    return inicio + " " + p.direccion + " " + fin + "\n";
}

// Loads of value 1 along the plane's local axis, all in the positive sense.
enum class Carga { puntaFuerza, uniforme, fuerzaEnTramo, parEnTramo };

struct CasoVoladizo {
    const char* nombre;
    const Plano* plano;
    Carga carga;
};

void PrintTo(const CasoVoladizo& k, std::ostream* os) { *os << k.nombre; }

// Cantilever fixed at x = 0 (Timoshenko & Gere, Mechanics of Materials, shear
// deflection of beams; Przemieniecki, Theory of Matrix Structural Analysis,
// sect. 5.6): the bending deflection plus the shear strain V / (G As)
// integrated from the root. The shear slides sections without turning them:
// the tip rotation is the bending one alone. Tip force P: v = P x^2 (3L - x) /
// (6EI) + P x / (G As), theta(L) = P L^2 / (2EI). Uniform w: v = w x^2 (6L^2 -
// 4Lx + x^2) / (24EI) + w (Lx - x^2/2) / (G As), theta(L) = w L^3 / (6EI).
// Force P at a: v(x <= a) = P x^2 (3a - x) / (6EI) + P x / (G As), beyond it
// the section turned by P a^2 / (2EI) carries the deflection on. A couple M at
// a bends [0, a] uniformly and no shear acts: v(L) = M a^2 / (2EI) +
// M a (L - a) / EI, v(x <= a) = M x^2 / (2EI), theta(L) = M a / EI.
constexpr double a = 1.5;

struct Voladizo {
    double punta, mitad, giroPunta;
};

Voladizo esperado(const CasoVoladizo& k) {
    const double EI = E * k.plano->I, GA = G * k.plano->As, x = L / 2;
    switch (k.carga) {
        case Carga::puntaFuerza:
            return {L * L * L / (3 * EI) + L / GA, x * x * (3 * L - x) / (6 * EI) + x / GA,
                    L * L / (2 * EI)};
        case Carga::uniforme:
            return {std::pow(L, 4) / (8 * EI) + L * L / (2 * GA),
                    x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI) + (L * x - x * x / 2) / GA,
                    std::pow(L, 3) / (6 * EI)};
        case Carga::fuerzaEnTramo:
            return {a * a * a / (3 * EI) + a * a * (L - a) / (2 * EI) + a / GA,
                    x * x * (3 * a - x) / (6 * EI) + x / GA, a * a / (2 * EI)};
        case Carga::parEnTramo:
            return {a * a / (2 * EI) + a * (L - a) / EI, x * x / (2 * EI), a / EI};
    }
    return {};
}

std::string cargaVoladizo(const CasoVoladizo& k) {
    switch (k.carga) {
        case Carga::puntaFuerza: return dirigida("puntual: D", *k.plano, "0 0 0  2");
        case Carga::uniforme: return dirigida("distribuidaGlobal: D 1 1", *k.plano, "1");
        case Carga::fuerzaEnTramo:
            return dirigida("puntualBarraGlobal: D 1.5", *k.plano, "0 0 0  1");
        case Carga::parEnTramo:
            return "puntualBarraGlobal: D 1.5  0 0 0  " + std::string(k.plano->giroPositivo) +
                   "  1\n";
    }
    return "";
}

const CasoVoladizo casosVoladizo[] = {
    {"xy_fuerzaEnLaPunta", &kPlanoXY, Carga::puntaFuerza},
    {"xy_uniforme", &kPlanoXY, Carga::uniforme},
    {"xy_fuerzaEnElTramo", &kPlanoXY, Carga::fuerzaEnTramo},
    {"xy_parEnElTramo", &kPlanoXY, Carga::parEnTramo},
    {"xz_fuerzaEnLaPunta", &kPlanoXZ, Carga::puntaFuerza},
    {"xz_uniforme", &kPlanoXZ, Carga::uniforme},
    {"xz_fuerzaEnElTramo", &kPlanoXZ, Carga::fuerzaEnTramo},
    {"xz_parEnElTramo", &kPlanoXZ, Carga::parEnTramo},
};

class VoladizoConCortante : public testing::TestWithParam<CasoVoladizo> {};

TEST_P(VoladizoConCortante, FlechaConCortanteYGiroSoloDeFlexion) {
    const CasoVoladizo& k = GetParam();
    const std::string salida = cargarYResolver(
        "nudos: 1 0 0 0  2 2 0 0\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n" + kSeccion +
        cargaVoladizo(k) + "combo: K 1 D\n");
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    const Voladizo v = esperado(k);
    EXPECT_NEAR(flecha(*k.plano, 1), v.punta, 1e-10 * v.punta);
    EXPECT_NEAR(giro(*k.plano, 1), v.giroPunta, 1e-10 * v.giroPunta);
    EXPECT_NEAR(deformadaEn(barra[0], *k.plano, L), v.punta, 1e-10 * v.punta);
    EXPECT_NEAR(deformadaEn(barra[0], *k.plano, L / 2), v.mitad, 1e-10 * v.punta);
    EXPECT_LT(residuoEquilibrioBarra(barra[0], 0).norm(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, VoladizoConCortante, testing::ValuesIn(casosVoladizo),
                         [](const auto& info) { return std::string(info.param.nombre); });

class EmpotradaConCortante : public testing::TestWithParam<const Plano*> {};

// Beam fixed at both ends, force P at midspan (Timoshenko & Gere, as above):
// the load is symmetric, so the end moments stay P L / 8 and the midspan
// deflection gains the shear of P / 2 over half the span,
// P L^3 / (192 EI) + P L / (4 G As). The same beam as two members meeting
// under the load gives it at their shared node.
TEST_P(EmpotradaConCortante, MomentosSinCambioYFlechaConCortante) {
    const Plano& p = *GetParam();
    const double P = 1, EI = E * p.I, GA = G * p.As;
    const double flechaCentro = P * L * L * L / (192 * EI) + P * L / (4 * GA);
    const std::string apoyos = "apoyo: 1 1 1 1 1 1  1 2\n";
    std::string salida = cargarYResolver("nudos: 1 0 0 0  2 2 0 0\nbarras: 1 1 2\n" + apoyos +
                                         kSeccion +
                                         dirigida("puntualBarraGlobal: D 1", p, "0 0 0  1") +
                                         "combo: K 1 D\n");
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    const Esfuerzo momento = &p == &kPlanoXY ? Esfuerzo::My : Esfuerzo::Mz;
    EXPECT_NEAR(std::abs(barra[0].getSolicitacion(0, momento, 0)), P * L / 8, 1e-12);
    EXPECT_NEAR(std::abs(barra[0].getSolicitacion(0, momento, L)), P * L / 8, 1e-12);
    EXPECT_NEAR(std::abs(barra[0].getSolicitacion(0, momento, L / 2)), P * L / 8, 1e-12);
    EXPECT_NEAR(deformadaEn(barra[0], p, L / 2), flechaCentro, 1e-10 * flechaCentro);

    salida = cargarYResolver("nudos: 1 0 0 0  2 2 0 0  3 1 0 0\nbarras: 1 1 3  2 3 2\n" +
                             apoyos + kSeccion + dirigida("puntual: D", p, "0 0 0  3") +
                             "combo: K 1 D\n");
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    EXPECT_NEAR(flecha(p, 2), flechaCentro, 1e-10 * flechaCentro);
    EXPECT_NEAR(giro(p, 2), 0, 1e-12);
    EXPECT_NEAR(std::abs(barra[0].getSolicitacion(0, momento, 0)), P * L / 8, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Planos, EmpotradaConCortante, testing::Values(&kPlanoXY, &kPlanoXZ),
                         [](const auto& info) { return std::string(info.param->nombre); });

struct CasoApuntalada {
    const char* nombre;
    const Plano* plano;
    std::string apoyoFinal;  // the propped end: a pinned support, or a fixed one and a hinge
};

void PrintTo(const CasoApuntalada& k, std::ostream* os) { *os << k.nombre; }

const CasoApuntalada casosApuntalada[] = {
    {"xy_apoyoArticulado", &kPlanoXY, "apoyo: 1 1 1 1 0 0  2\n"},
    {"xy_rotulaEnLaBarra", &kPlanoXY,
     "apoyo: 1 1 1 1 1 1  2\nliberacion: 0 0 0 0 0 0  0 0 0 0 0 1  1\n"},
    {"xz_apoyoArticulado", &kPlanoXZ, "apoyo: 1 1 1 1 0 0  2\n"},
    {"xz_rotulaEnLaBarra", &kPlanoXZ,
     "apoyo: 1 1 1 1 1 1  2\nliberacion: 0 0 0 0 0 0  0 0 0 0 1 0  1\n"},
};

class ApuntaladaConCortante : public testing::TestWithParam<CasoApuntalada> {};

// Propped cantilever (fixed at x = 0, pinned at L) under a uniform w, by the
// force method: the prop R closes the cantilever's tip deflection,
//   R (L^3/(3EI) + L/(G As)) = w L^4/(8EI) + w L^2/(2 G As),
// so R = (3 w L / 8) (1 + Phi/3) / (1 + Phi/4), Phi = 12 EI / (G As L^2): 3wL/8
// without shear, wL/2 when shear governs. The fixed-end moment is w L^2/2 - R L.
TEST_P(ApuntaladaConCortante, ReaccionDelApoyoConCortante) {
    const CasoApuntalada& k = GetParam();
    const Plano& p = *k.plano;
    const double w = 1, phi = 12 * E * p.I / (G * p.As * L * L);
    const double R = 3 * w * L / 8 * (1 + phi / 3) / (1 + phi / 4);
    const std::string salida = cargarYResolver(
        "nudos: 1 0 0 0  2 2 0 0\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n" + k.apoyoFinal +
        kSeccion + dirigida("distribuidaGlobal: D 1 1", p, "1") + "combo: K 1 D\n");
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    EXPECT_NEAR(barra[0].getPhiY(), 12 * E * Iz / (G * Asy * L * L), 1e-12);
    EXPECT_NEAR(barra[0].getPhiZ(), 12 * E * Iy / (G * Asz * L * L), 1e-12);
    const Eigen::Vector3d reaccion(nudo[1].getReaccionRx(0), nudo[1].getReaccionRy(0),
                                   nudo[1].getReaccionRz(0));
    EXPECT_NEAR(-p.signoDesplazamiento * (&p == &kPlanoXY ? reaccion.z() : reaccion.y()), R,
                1e-10);
    const Esfuerzo momento = &p == &kPlanoXY ? Esfuerzo::My : Esfuerzo::Mz;
    EXPECT_NEAR(std::abs(barra[0].getSolicitacion(0, momento, 0)), w * L * L / 2 - R * L, 1e-10);
    EXPECT_NEAR(barra[0].getSolicitacion(0, momento, L), 0, 1e-10);
    EXPECT_LT(residuoEquilibrioBarra(barra[0], 0).norm(), 1e-9);
    esperarNudosEnEquilibrio(0, 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, ApuntaladaConCortante, testing::ValuesIn(casosApuntalada),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A deep 3D frame (0.4 x 0.8 sections, spans of 3 and 4 m) that carries every
// load kind: nodal, whole-member local and global, point force and couple in
// the span, partial, temperature and self-weight; a hinge at the start of
// member 3, and member 4 without shear areas.
const std::string kPortico =
    "nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 4 3 3  5 4 3 0\n"
    "barras: 1 1 2  2 2 3  3 3 4  4 4 5\n"
    "apoyo: 1 1 1 1 1 1  1 5\n"
    "seccionRectangular: V 0.4 0.8 2.1e7 0.2 24  1 2 3 4\n"
    "liberacion: 0 0 0 0 1 1  0 0 0 0 0 0  3\n"
    "puntual: L 10 -5 -20 0 3 0  3\n"
    "distribuidaLocalY: L -8 -4  2\n"
    "distribuidaGlobal: L 3 3 1 0 0  1\n"
    "puntualBarra: L 1.5  2 -12 4  1 -2 3  2\n"
    "distribuidaParcial: L 0.5 2.5  0 -3 1  0 -6 2  3\n"
    "temperatura: L 1e-5 0.8 0.4 30 10 20 5  2\n"
    "pesoPropio: P 0 0 -1\n"
    "combo: C1 1 L\n"
    "combo: C2 1.2 L 1.35 P\n";

// The internal forces at the ends are the end forces: F_v1 = Vy(0),
// F_thz1 = -My(0), F_v2 = -Vy(L), F_thz2 = My(L), and in the x-z plane
// F_w1 = Vz(0), F_thy1 = Mz(0), F_w2 = -Vz(L), F_thy2 = -Mz(L).
void esperarDiagramasEnLosExtremos(objBarra3d& b, int j) {
    const Eigen::VectorXd F = b.getFuerzasExtremos().col(j);
    const double l = b.getLongitud();
    const double escala = 1e-9 * (1 + F.cwiseAbs().maxCoeff());
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::Vy, 0), F(1), escala);
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::My, 0), -F(5), escala);
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::Vy, l), -F(7), escala);
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::My, l), F(11), escala);
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::Vz, 0), F(2), escala);
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::Mz, 0), F(4), escala);
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::Vz, l), -F(8), escala);
    EXPECT_NEAR(b.getSolicitacion(j, Esfuerzo::Mz, l), -F(10), escala);
}

TEST(PorticoConCortante, EquilibrioDeBarrasYNudos) {
    const std::string salida = cargarYResolver(kPortico + "areasCortante: 0.2667 0.2667  1 2 3\n");
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    EXPECT_NE(salida.find("transferencia de áreas de cortante a barra[i] OK"), std::string::npos);
    EXPECT_GT(barra[1].getPhiY(), 0.1);
    EXPECT_EQ(barra[3].getPhiY(), 0);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        for (objBarra3d& b : barra) {
            EXPECT_LT(residuoEquilibrioBarra(b, j).norm(), 1e-9 * 100) << b.getNoBarraUsuario();
            esperarDiagramasEnLosExtremos(b, j);
        }
        esperarNudosEnEquilibrio(j, 100);
    }
    // The hinge at the start of member 3 carries no moment.
    EXPECT_NEAR(barra[2].getSolicitacion(0, Esfuerzo::My, 0), 0, 1e-9);
    EXPECT_NEAR(barra[2].getSolicitacion(0, Esfuerzo::Mz, 0), 0, 1e-9);
}

// Everything a user reads of one solved model: node displacements and
// rotations, reactions, member end forces, internal forces at stations and the
// deflected shape.
std::vector<double> resultadosDe(const std::string& modelo) {
    const std::string salida = cargarYResolver(modelo);
    EXPECT_TRUE(analisisDePrueba().resuelto()) << salida;
    std::vector<double> r;
    for (int j = 0; j < 2; ++j) {
        for (const objNudo3d& n : nudo)
            for (double v : {n.getDesplazamientoX(j), n.getDesplazamientoY(j),
                             n.getDesplazamientoZ(j), n.getGiroX(j), n.getGiroY(j), n.getGiroZ(j),
                             n.getReaccionRz(j), n.getReaccionMy(j)})
                r.push_back(v);
        for (objBarra3d& b : barra) {
            const Eigen::VectorXd F = b.getFuerzasExtremos().col(j);
            r.insert(r.end(), F.data(), F.data() + F.size());
            for (Esfuerzo e : {Esfuerzo::Vy, Esfuerzo::My, Esfuerzo::Vz, Esfuerzo::Mz})
                for (double x : {0.3, 1.5, 2.2}) r.push_back(b.getSolicitacion(j, e, x));
            const Eigen::MatrixXd forma = b.getBarraDeformada(j, 7, 1);
            r.insert(r.end(), forma.data(), forma.data() + forma.size());
        }
    }
    return r;
}

// Phi -> 0: shear areas so large that Phi is about 1e-13 leave every result
// of the Euler-Bernoulli frame, which the same file gives without them.
TEST(PorticoConCortante, AreasEnormesDanEulerBernoulli) {
    const std::vector<double> sin = resultadosDe(kPortico);
    const std::vector<double> con = resultadosDe(kPortico + "areasCortante: 1e12 1e12  1 2 3 4\n");
    ASSERT_EQ(sin.size(), con.size());
    for (std::size_t i = 0; i < sin.size(); ++i)
        EXPECT_NEAR(con[i], sin[i], 1e-9 * std::abs(sin[i]) + 1e-12) << "valor " << i;
}

// Two equal cantilevers of the deep section, 1-2 along X and 3-4 beside it,
// fixed at 1 and 3, each with a tip torque T and a tip force P along Z (local
// y: Iz and Asy). Member 1 is given its own G: its tip twists T L / (G J) and
// deflects P L^3 / (3 E Iz) + P L / (G Asy) with that G, whether the block
// stands after the section, before it, or after another block on the member
// (the last holds); member 2 keeps E / (2 (1 + nu)).
TEST(ModuloCortante, TorsionYCortanteConElGDado) {
    const double Gdado = 3e6, T = 5, P = -40, J = 0.02;
    const std::string cargas = "nudos: 1 0 0 0  2 2 0 0  3 0 5 0  4 2 5 0\nbarras: 1 1 2  2 3 4\n"
                               "apoyo: 1 1 1 1 1 1  1 3\n"
                               "puntual: Q 0 0 -40 5 0 0  2 4\ncombo: C 1 Q\n";
    const std::string dado = "moduloCortante: 3e6  1\n";
    const struct {
        const char* nombre;
        std::string modelo;
    } casos[] = {
        {"tras la sección", cargas + kSeccion + dado},
        {"antes de la sección", cargas + dado + kSeccion},
        {"dos bloques, vale el último", cargas + "moduloCortante: 1e6  1 2\n" + kSeccion + dado +
                                            "moduloCortante: 8333333.333333333  2\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string salida = cargarYResolver(c.modelo);
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        for (const auto& [n, g] : {std::pair<int, double>{1, Gdado}, {3, G}}) {
            const double giro = T * L / (g * J);
            const double flecha = P * L * L * L / (3 * E * Iz) + P * L / (g * Asy);
            EXPECT_NEAR(nudo[static_cast<std::size_t>(n)].getGiroX(0), giro, 1e-10 * giro) << n;
            EXPECT_NEAR(nudo[static_cast<std::size_t>(n)].getDesplazamientoZ(0), flecha,
                        1e-10 * std::abs(flecha))
                << n;
        }
        EXPECT_EQ(barra[0].getModG(), Gdado);
    }
}

}  // namespace
