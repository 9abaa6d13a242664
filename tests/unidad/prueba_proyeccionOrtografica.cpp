// The orthographic projection without a window: which views and commands set it
// and what keeps it, members behind one another on the same pixels, sizes that do
// not shrink with depth, and the right click choosing the member in front.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cargarModelo.h"
#include "modelo/globales.h"
#include "tests/unidad/modelosVentana.h"
#include "visor/camara.h"
#include "visor/consolaComandos.h"
#include "visor/encuadre.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"
#include "visor/seleccion.h"

namespace {

// Two equal portals, the front one at y = 0 (members 7, 8, 9) and the back one at
// y = 6 (17, 18, 19): seen from the front, each member hides its twin.
const char* const kDosPorticos = R"(
nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 4 0 0  11 0 6 0  12 0 6 3  13 4 6 3  14 4 6 0
barras: 7 1 2  8 2 3  9 4 3  17 11 12  18 12 13  19 14 13
seccionRectangular: V 0.3 0.5 2.0e7 0.2 24  7 8 9 17 18 19
apoyo: 1 1 1 1 1 1  1 4 11 14
)";

void linea(const std::string& texto) {
    for (unsigned char c : texto) procesarTecla(c, 0);
    procesarTecla(13, 0);
}

Eigen::Vector2d pixel(const Eigen::Vector3d& p) {
    const PuntoPantalla q = aPantalla(p);
    EXPECT_GT(q.profundidad, 0);
    return {q.x, q.y};
}

class Ortografica : public ::testing::Test {
protected:
    void SetUp() override {
        cargarTexto(kDosPorticos);
        consolaNueva();
        funcionFronteraGraf();
        changeSize(1000, 800);
    }
};

}  // namespace

// The window starts in perspective; plan, front and side views are
// orthographic; the isometric view, orbit, pan, zoom, fitting and the commands
// of other views keep the projection; orto and perspectiva set it in any view.
TEST_F(Ortografica, QueLaPoneYQueLaConserva) {
    EXPECT_EQ(proyeccionCamara(), Proyeccion::perspectiva);
    struct Caso {
        std::vector<std::string> lineas;
        Proyeccion queda;
    };
    const Proyeccion orto = Proyeccion::ortografica, perspectiva = Proyeccion::perspectiva;
    const std::vector<Caso> casos = {
        {{"vistaPlanta"}, orto},
        {{"vistaFrente"}, orto},
        {{"vistaLateral"}, orto},
        {{"vistaIso"}, perspectiva},
        {{"vistaFrente", "vistaIso", "encuadrar"}, orto},
        {{"vistaFrente", "perspectiva"}, perspectiva},
        {{"vistaFrente", "perspectiva", "vistaLateral"}, orto},
        {{"orto"}, orto},
        {{"orto", "plotEjes", "combo", "orto"}, orto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lineas.back());
        SetUp();
        for (const std::string& l : c.lineas) linea(l);
        EXPECT_EQ(proyeccionCamara(), c.queda);
    }
    SetUp();
    linea("vistaFrente");
    mouseButton(1, 0, 500, 400);  // orbit
    mouseMove(560, 380);
    mouseButton(1, 1, 560, 380);
    mouseButton(0, 0, 500, 400);  // pan
    mouseMove(520, 420);
    mouseButton(0, 1, 520, 420);
    zoomIn();
    EXPECT_EQ(proyeccionCamara(), Proyeccion::ortografica);
    EXPECT_EQ(dialogo, dialogoComando);
    linea("perspectiva");
    EXPECT_NE(dialogo.find("Proyección en perspectiva"), std::string::npos) << dialogo;
    linea("orto");
    EXPECT_NE(dialogo.find("se mantiene al girar"), std::string::npos) << dialogo;
    funcionFronteraGraf();
    EXPECT_EQ(proyeccionCamara(), Proyeccion::perspectiva) << "la vista inicial es en perspectiva";
}

// From the front, orthographic: a node of the back portal on its front twin's
// pixel, from any distance and after a pan; in perspective the back one is
// drawn nearer the centre. A pixel spans the same at every depth.
TEST_F(Ortografica, LoDeDetrasCaeEnLosMismosPixeles) {
    const Eigen::Vector3d delante(4, 0, 3), detras(4, 6, 3);
    linea("vistaFrente");
    EXPECT_LT((pixel(detras) - pixel(delante)).norm(), 1e-9);
    for (int i = 0; i < 20; ++i) zoomIn();  // the eye between the two portals
    EXPECT_LT((pixel(detras) - pixel(delante)).norm(), 1e-9);
    mouseButton(0, 0, 500, 400);
    mouseMove(300, 300);
    mouseButton(0, 1, 300, 300);
    EXPECT_LT((pixel(detras) - pixel(delante)).norm(), 1e-9);
    EXPECT_DOUBLE_EQ(unidadesPorPixel(1), unidadesPorPixel(1000));
    EXPECT_DOUBLE_EQ(unidadesPorPixel(1), 2 * distCamObj * std::tan(PI / 8) / 800);

    linea("vistaFrente");
    linea("perspectiva");
    const Eigen::Vector2d centro = pixel({xCentroObj, yCentroObj, zCentroObj});
    EXPECT_LT((pixel(detras) - centro).norm(), (pixel(delante) - centro).norm() - 10);
    EXPECT_LT(unidadesPorPixel(1), unidadesPorPixel(1000));
}

// A right click on a column seen from the front names the front portal's
// column, in both projections, and the back one's when only it is shown.
TEST_F(Ortografica, ElClicEligeLaBarraDeDelante) {
    linea("vistaFrente");
    for (const char* proyeccion : {"orto", "perspectiva"}) {
        SCOPED_TRACE(proyeccion);
        linea(proyeccion);
        const Eigen::Vector2d medio = pixel({4, 0, 1.5});  // mid-height of column 9
        const int x = static_cast<int>(medio.x()), y = 800 - static_cast<int>(medio.y());
        const int i = barraEnPantalla(x, y, 6);
        ASSERT_GE(i, 0);
        EXPECT_EQ(barra[static_cast<std::size_t>(i)].getNoBarraUsuario(), 9);
    }
    linea("orto");
    linea("aislar");
    linea("17 18 19");
    const Eigen::Vector2d medio = pixel({4, 6, 1.5});
    const int i =
        barraEnPantalla(static_cast<int>(medio.x()), 800 - static_cast<int>(medio.y()), 6);
    ASSERT_GE(i, 0);
    EXPECT_EQ(barra[static_cast<std::size_t>(i)].getNoBarraUsuario(), 19);
}
