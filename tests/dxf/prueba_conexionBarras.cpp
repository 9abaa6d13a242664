#include <gtest/gtest.h>

#include "conexionBarras.h"

namespace {

Eigen::MatrixXd puntosConCoincidentes() {
    Eigen::MatrixXd p(4, 4);
    p << 1, 0, 0, 0,
         2, 0, 0, 3,
         3, 0, 0, 3,  // drawn twice over point 2
         4, 1, 1, 1;
    return p;
}

struct CasoExtremo {
    Eigen::Vector3d extremo;
    double punto;
    const char* porque;
};

}  // namespace

// 0.0001 - 0 is the tolerance itself, bit for bit, so "strictly less" is what is
// tested; 0.00005 is half of it in every coordinate.
TEST(ConexionBarras, ExtremoCoincideDentroDeLaToleranciaConElUltimoPunto) {
    const CasoExtremo casos[] = {
        {{0.00005, 0.00005, -0.00005}, 1, "media tolerancia en cada coordenada"},
        {{0.0001, 0, 0}, 0, "exactamente la tolerancia en X"},
        {{0, -0.0001, 0}, 0, "exactamente la tolerancia en Y"},
        {{0, 0, 0.0001}, 0, "exactamente la tolerancia en Z"},
        {{0, 0, 3}, 3, "dos puntos coincidentes: el último"},
        {{0, 0.00005, 2.99995}, 3, "cerca de los coincidentes: el último"},
        {{2, 2, 2}, 0, "lejos de todo punto"},
    };
    const Eigen::MatrixXd puntos = puntosConCoincidentes();
    for (const CasoExtremo& c : casos) {
        EXPECT_EQ(puntoCoincidente(puntos, c.extremo), c.punto) << c.porque;
    }
}

// The unmatched line 2 leaves no gap in the member numbers, and every member keeps
// the layer of its own line.
TEST(ConexionBarras, LineasSinPuntoEnUnExtremoQuedanFueraSinHuecos) {
    DibujoDxf dibujo;
    dibujo.puntos = puntosConCoincidentes();
    dibujo.lineas.resize(4, 7);
    dibujo.lineas << 1, 0, 0, 0, 0, 0, 3,
                     2, 0, 0, 3, 9, 9, 9,
                     3, 9, 9, 9, 1, 1, 1,
                     4, 1, 1, 1, 0, 0, 0;
    dibujo.capasLineas = {"A", "B", "C", "D"};
    const BarrasDxf r = conectarLineas(dibujo);
    Eigen::MatrixXd esperadas(2, 3);
    esperadas << 1, 1, 3,
                 2, 4, 1;
    EXPECT_EQ(r.barras, esperadas);
    EXPECT_EQ(r.capasBarras, (std::vector<std::string>{"A", "D"}));
}

TEST(ConexionBarras, CapasEnOrdenDePrimeraAparicion) {
    EXPECT_EQ(listaDeCapas({"VIGA", "COL", "VIGA", "DIAG", "COL"}),
              (std::vector<std::string>{"VIGA", "COL", "DIAG"}));
    EXPECT_TRUE(listaDeCapas({}).empty());
}
