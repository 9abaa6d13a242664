// Response-spectrum analysis against closed form: a mass on a massless
// cantilever (Sa(T) m), a two-storey shear frame with closely spaced modes
// against the hand CQC of its two modes, and the seismic part of a
// combination as the upper and lower bound of its static results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analisis/analisisSismico.h"
#include "analisis/combinacionSismica.h"
#include "analisis/tablasEstructura.h"
#include "cargarModelo.h"
#include "resultados/resumenSismico.h"

namespace {

const double kPi = std::acos(-1.0);

// Loads, solves and runs the modes and the seismic cases of the model, as the
// driver does; returns what the loader printed.
std::string resolverConSismo(const std::string& modelo) {
    const std::string salida = cargarTexto(modelo);
    resolverCargado();
    calcularModosYSismoCargados();
    return salida;
}

double cqc(double a1, double a2, double rho) {
    return std::sqrt(a1 * a1 + a2 * a2 + 2 * rho * a1 * a2);
}

TEST(Espectro, InterpolaEntrePuntosYSeQuedaEnLosExtremos) {
    const Espectro e{"S", {0.2, 0.5, 2.0}, {3.0, 6.0, 1.5}};
    const struct {
        double T, Sa;
    } casos[] = {{0.0, 3.0},   {0.2, 3.0}, {0.35, 4.5}, {0.5, 6.0},
                 {1.25, 3.75}, {2.0, 1.5}, {9.0, 1.5}};
    for (const auto& c : casos) EXPECT_NEAR(e.aceleracion(c.T), c.Sa, 1e-12) << "T = " << c.T;
}

// Column of height L fixed at its foot, mass m at its top, no mass of its own:
// along X one mode, omega^2 = 3 E Iz / (m L^3). A horizontal load P at the top
// (case W) and the earthquake along X (case E) in W + E and W - E.
class ColumnaUnGrado : public testing::Test {
protected:
    static constexpr double L = 4, E = 2e8, Iz = 3e-5, m = 10, P = 7;
    void SetUp() override {
        const std::string modelo =
            "nudos: 1 0 0 0  2 0 0 4\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n"
            "seccionGenerica: C 0.01 2e-5 3e-5 4e-5 2e8 0.3 0  1\n"
            "masaNudo: 10 0 0 0  2\nmodos: 3 9.81 1\n"
            "espectro: S1  0 2  0.5 4  1 4  3 1\n"
            "sismo: E S1  2 0 0  0.05\n"
            "puntual: W 7 0 0 0 0 0  2\n"
            "combo: W 1 W\ncombo: W+E 1 W 1 E\ncombo: W-E 1 W -1 E\ncombo: 2E 2 E\n";
        const std::string salida = resolverConSismo(modelo);
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        ASSERT_TRUE(analisisDePrueba().sismo.calculados()) << salida;
    }
    // Sa at the column's period, from the spectrum's straight line 1 s - 3 s.
    static double Sa() {
        const double T = 2 * kPi / std::sqrt(3 * E * Iz / (m * L * L * L));
        EXPECT_GT(T, 1.0);
        EXPECT_LT(T, 3.0);
        return 4 - 1.5 * (T - 1);
    }
};

TEST_F(ColumnaUnGrado, CortanteBasalYDesplazamientoSonLosDelOscilador) {
    const RespuestaSismica& r = analisisDePrueba().sismo.casos[0];
    const double k = 3 * E * Iz / (L * L * L);
    EXPECT_NEAR(r.cortanteBasal, m * Sa(), 1e-9 * m * Sa());
    EXPECT_NEAR(r.fraccionMasa, 1.0, 1e-12);
    EXPECT_NEAR(r.desplazamientos(6), m * Sa() / k, 1e-9 * m * Sa() / k);  // node 2, X
    EXPECT_NEAR(r.reacciones(0), m * Sa(), 1e-9 * m * Sa());
    EXPECT_NEAR(r.reacciones(4), m * Sa() * L, 1e-9 * m * Sa() * L);  // base moment about Y
}

TEST_F(ColumnaUnGrado, LasCombinacionesDanLasCotasDeCadaResultado) {
    const ResultadoAnalisis& a = analisisDePrueba();
    const double k = 3 * E * Iz / (L * L * L);
    const double sismo = m * Sa() * L, estatico = P * L;
    Eigen::MatrixXd copia;
    const Eigen::MatrixXd& U = tablaConSismo(u, a, &RespuestaSismica::desplazamientos, copia);
    EXPECT_NEAR(U(6, 1), (P + m * Sa()) / k, 1e-9);
    EXPECT_NEAR(U(6, 2), (P - m * Sa()) / k, 1e-9);
    EXPECT_NEAR(U(6, 3), 2 * m * Sa() / k, 1e-9);
    objBarra3d& b = barra[0];
    // The base moment of W alone is P L in magnitude; the seismic part adds
    // or takes m Sa L whatever the member's sign for it.
    const double base = b.getSolicitacion(0, Esfuerzo::My, 0);
    ASSERT_NEAR(std::abs(base), estatico, 1e-9);
    const Eigen::MatrixXd mas = solicitacionesConSismo(b, 1, Esfuerzo::My, 5, a);
    const Eigen::MatrixXd menos = solicitacionesConSismo(b, 2, Esfuerzo::My, 5, a);
    for (Eigen::Index i = 0; i < mas.cols(); ++i) {
        const double resto = 1 - mas(0, i) / L;  // both vanish at the top
        EXPECT_NEAR(mas(1, i), (base + sismo) * resto, 1e-9) << "x = " << mas(0, i);
        EXPECT_NEAR(menos(1, i), (base - sismo) * resto, 1e-9) << "x = " << mas(0, i);
    }
    const Extremos e = extremosConSismo(b, 1, Esfuerzo::My, a);
    EXPECT_NEAR(std::max(std::abs(e.max), std::abs(e.min)), std::abs(base + sismo), 1e-9);
    const Eigen::MatrixXd f = fuerzasExtremosConSismo(b, a);
    EXPECT_NEAR(f(1, 3) + f(2, 3), 2 * m * Sa(), 1e-9);  // shear at the foot, seismic only
}

// Two storeys of height h on one column each, floors held in rotation and out
// of plane so that they sway along X only: storey stiffnesses k1 = 12 E I1 /
// h^3 and k2 = k1 / 100 with floor masses m1 = 100, m2 = 1 tune the top
// floor to the bottom one, and the two modes are 5 % apart.
struct DosPisos {
    static constexpr double m1 = 100, m2 = 1, zeta = 0.05;
    static constexpr double k1 = 12 * 2e8 * 1e-4 / 27, k2 = k1 / 100;
    // Per mode, from det(K - lambda M) = 0 and the M-normalised shape
    // (1, s) / norm: lambda, the floors' shape and the participation factor.
    double lambda[2], phi1[2], phi2[2], gamma[2];

    DosPisos() {
        const double pa = m1 * m2, pb = -(m1 * k2 + m2 * (k1 + k2)), pc = k1 * k2;
        const double raiz = std::sqrt(pb * pb - 4 * pa * pc);
        for (int k = 0; k < 2; ++k) {
            lambda[k] = (-pb + (k == 0 ? -raiz : raiz)) / (2 * pa);
            const double s = (k1 + k2 - lambda[k] * m1) / k2;
            const double norma = std::sqrt(m1 + m2 * s * s);
            phi1[k] = 1 / norma, phi2[k] = s / norma;
            gamma[k] = m1 * phi1[k] + m2 * phi2[k];
        }
    }
    static std::string modelo(int modos) {
        return "nudos: 1 0 0 0  2 0 0 3  3 0 0 6\nbarras: 1 1 2  2 2 3\n"
               "apoyo: 1 1 1 1 1 1  1\napoyo: 0 1 1 1 1 1  2 3\n"
               "seccionGenerica: P1 0.01 1e-4 1e-4 1e-4 2e8 0.3 0  1\n"
               "seccionGenerica: P2 0.01 1e-6 1e-6 1e-4 2e8 0.3 0  2\n"
               "masaNudo: 100 0 0 0  2\nmasaNudo: 1 0 0 0  3\nmodos: " +
               std::to_string(modos) +
               " 9.81 0\nespectro: S 0 5  10 1\nsismo: E S 1 0 0 0.05\ncombo: E 1 E\n";
    }
};

TEST(PorticoDosPisos, CQCDeSusDosModosComoAMano) {
    const std::string salida = resolverConSismo(DosPisos::modelo(2));
    const ResultadoAnalisis& a = analisisDePrueba();
    ASSERT_TRUE(a.sismo.calculados()) << salida;
    const DosPisos p;
    double techo[2], basal[2], entrepiso[2], w[2];
    for (int k = 0; k < 2; ++k) {
        w[k] = std::sqrt(p.lambda[k]);
        const double Sa = 5 - 0.4 * (2 * kPi / w[k]);
        const double q = p.gamma[k] * Sa / p.lambda[k];
        techo[k] = p.phi2[k] * q;
        entrepiso[k] = DosPisos::k2 * (p.phi2[k] - p.phi1[k]) * q;
        basal[k] = p.gamma[k] * p.gamma[k] * Sa;
    }
    ASSERT_LT(w[1] / w[0], 1.15);  // closely spaced: CQC and SRSS differ
    const double r = w[1] / w[0], z = DosPisos::zeta;
    const double rho = 8 * z * z * (1 + r) * std::pow(r, 1.5) /
                       ((1 - r * r) * (1 - r * r) + 4 * z * z * r * (1 + r) * (1 + r));
    const RespuestaSismica& e = a.sismo.casos[0];
    EXPECT_NEAR(e.desplazamientos(12), cqc(techo[0], techo[1], rho), 1e-9 * std::abs(techo[0]));
    EXPECT_NEAR(e.cortanteBasal, cqc(basal[0], basal[1], rho), 1e-9 * std::abs(basal[0]));
    EXPECT_GT(std::abs(e.cortanteBasal - std::hypot(basal[0], basal[1])), 0.05 * e.cortanteBasal);
    // The top storey's column carries the storey shear k2 (u2 - u1) of each mode.
    const Eigen::MatrixXd Vy = solicitacionesConSismo(barra[1], 0, Esfuerzo::Vy, 3, a);
    const Eigen::MatrixXd Vz = solicitacionesConSismo(barra[1], 0, Esfuerzo::Vz, 3, a);
    EXPECT_NEAR(std::hypot(Vy(1, 1), Vz(1, 1)), cqc(entrepiso[0], entrepiso[1], rho),
                1e-9 * std::abs(entrepiso[0]));
    EXPECT_NEAR(e.fraccionMasa, 1.0, 1e-9);  // both modes with mass: all of it
}

TEST(ResumenSismico, AvisaCuandoLosModosCaptanMenosDel90PorCiento) {
    resolverConSismo(DosPisos::modelo(1));
    testing::internal::CaptureStdout();
    imprimirResumenSismico(analisisDePrueba());
    const std::string resumen = testing::internal::GetCapturedStdout();
    const DosPisos p;
    const double primera = p.gamma[0] * p.gamma[0] / (DosPisos::m1 + DosPisos::m2);
    ASSERT_LT(primera, 0.9);
    EXPECT_NEAR(analisisDePrueba().sismo.casos[0].fraccionMasa, primera, 1e-9);
    EXPECT_NE(resumen.find("Caso E (espectro S, dirección (1, 0, 0), ζ = 0.05)"), std::string::npos)
        << resumen;
    EXPECT_NE(resumen.find("menos del 90 %; pida más modos"), std::string::npos) << resumen;
}

TEST(CasosSismicos, EntranEnLasCombinacionesPorCaso) {
    const std::string salida = cargarTexto(
        "nudos: 1 0 0 0  2 0 0 3\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n"
        "seccionGenerica: P 0.01 1e-4 1e-4 1e-4 2e8 0.3 0  1\nmasaNudo: 1 0 0 0  2\n"
        "modos: 2 9.81 0\npuntual: D 0 0 -1 0 0 0  2\nespectro: S 0 1\n"
        "sismo: E S 1 0 0 0.05\ncombo: D+E 1 D 1 E\n",
        OpcionesLectura{true});
    const std::vector<Combinacion>& c = analisisDePrueba().modelo.combinaciones;
    ASSERT_EQ(c.size(), 3u) << salida;
    EXPECT_EQ(c[0].nombre, "D");
    EXPECT_EQ(c[1].nombre, "E");
    EXPECT_EQ(salida.find("Error"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("no se aplicaron"), std::string::npos) << salida;
}

}  // namespace
