// Section values, outline and material of the frame member.
#include <gtest/gtest.h>

#include <string>

#include "tests/unidad/prueba_barraComun.h"

namespace {

struct CasoRectangulo {
    double b, h;
    double A, Iy, Iz, J;
};

void PrintTo(const CasoRectangulo& c, std::ostream* os) { *os << c.b << " x " << c.h; }

// Closed forms: A = b h, Iy = b^3 h / 12, Iz = h^3 b / 12; J by the rectangle
// approximation t^3 s (1/3 - 0.21 r (1 - r^4/12)), r = t/s, written out by hand.
const CasoRectangulo casosRectangulo[] = {
    {0.3, 0.5, 0.15, 0.3 * 0.3 * 0.3 * 0.5 / 12, 0.5 * 0.5 * 0.5 * 0.3 / 12,
     0.5 * 0.027 * (1.0 / 3 - 0.21 * 0.6 * (1 - 0.1296 / 12))},
    {0.5, 0.3, 0.15, 0.5 * 0.5 * 0.5 * 0.3 / 12, 0.3 * 0.3 * 0.3 * 0.5 / 12,
     0.5 * 0.027 * (1.0 / 3 - 0.21 * 0.6 * (1 - 0.1296 / 12))},
    {0.4, 0.4, 0.16, 0.0256 / 12, 0.0256 / 12, 0.0256 * (1.0 / 3 - 0.21 * (1 - 1.0 / 12))},
};

class SeccionRectangular : public testing::TestWithParam<CasoRectangulo> {};

TEST_P(SeccionRectangular, AreaInerciasYTorsion) {
    const CasoRectangulo& c = GetParam();
    objBarra3d barra = barraEntre({0, 0, 0}, {3, 0, 0});
    barra.setSeccionRectangular(c.b, c.h);
    EXPECT_NEAR(barra.getArea(), c.A, 1e-15);
    EXPECT_NEAR(barra.getIy(), c.Iy, 1e-17);
    EXPECT_NEAR(barra.getIz(), c.Iz, 1e-17);
    EXPECT_NEAR(barra.getModJ(), c.J, 1e-17);
    // A closed outline centred on the axis, (z, y) = (-b/2, -h/2) first and last.
    Eigen::MatrixXd contorno(2, 5);
    contorno << -c.b / 2, c.b / 2, c.b / 2, -c.b / 2, -c.b / 2,
                -c.h / 2, -c.h / 2, c.h / 2, c.h / 2, -c.h / 2;
    EXPECT_EQ(barra.getPerimetroSeccion(), contorno);
}

INSTANTIATE_TEST_SUITE_P(Casos, SeccionRectangular, testing::ValuesIn(casosRectangulo));

TEST(SeccionGenerica, GuardaLosValoresYDibujaUnaGSegunLaLongitud) {
    objBarra3d barra = barraEntre({0, 0, 0}, {0, 4, 0});
    barra.setSeccionGenerica(0.02, 3e-4, 5e-4, 1e-5);
    EXPECT_EQ(barra.getArea(), 0.02);
    EXPECT_EQ(barra.getIy(), 3e-4);
    EXPECT_EQ(barra.getIz(), 5e-4);
    EXPECT_EQ(barra.getModJ(), 1e-5);
    // Base symbol times 0.025 L = 0.1 for L = 4; open, six points.
    Eigen::MatrixXd esperado(2, 6);
    esperado << 0.1, -0.1, -0.1, 0.1, 0.1, 0.05,
                0.15, 0.15, -0.15, -0.15, -0.075, -0.075;
    EXPECT_TRUE(barra.getPerimetroSeccion().isApprox(esperado, 1e-14));
}

TEST(Material, ModuloDeCorteDeEYPoisson) {
    objBarra3d barra;
    barra.setModuloEyPoisson(200000, 0.25);
    EXPECT_EQ(barra.getModE(), 200000.0);
    EXPECT_DOUBLE_EQ(barra.getModG(), 200000 / 2.5);  // G = E / (2 (1 + nu))
}

TEST(NombreDeSeccion, SinNombreAvisaAunqueHayaValores) {
    objBarra3d barra = barraEntre({0, 0, 0}, {3, 0, 0});
    barra.setSeccionRectangular(0.2, 0.4);
    EXPECT_FALSE(barra.getBoolSeccion());
    testing::internal::CaptureStdout();
    EXPECT_EQ(barra.getNombreDeSeccion(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Definir el nombre de sección\n");
    barra.setNombreDeSeccion("");
    EXPECT_TRUE(barra.getBoolSeccion());
    barra.setNombreDeSeccion("V20x40");
    testing::internal::CaptureStdout();
    EXPECT_EQ(barra.getNombreDeSeccion(), "V20x40");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
