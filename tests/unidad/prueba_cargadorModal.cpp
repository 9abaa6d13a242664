// The modal analysis' part of the input file as the loader reads it.
#include <gtest/gtest.h>

#include <string>

#include "cargarModelo.h"

namespace {

const std::string kNudos = "nudos: 1 0 0 0  2 3 0 0  5 3 0 3\n";

// Masses added at one node by several blocks add up; the last "modos:" holds.
TEST(LecturaModal, MasasDeNudosSeSumanYElUltimoModosVale) {
    const std::string salida = cargarTexto(kNudos +
                                           "masaNudo: 10 1 2 3  2 5\n"
                                           "masaNudo: 4 0 0 0.5  5\n"
                                           "modos: 12 9.81 1\n"
                                           "modos: 4 981 0\n");
    EXPECT_NE(salida.find("transferencia de masas de nudos OK"), std::string::npos) << salida;
    EXPECT_NE(salida.find("lectura de modos OK Num Modos = 4"), std::string::npos) << salida;
    EXPECT_EQ(analisisDePrueba().modelo.modales.noModos, 4);
    EXPECT_EQ(analisisDePrueba().modelo.modales.g, 981);
    EXPECT_EQ(analisisDePrueba().modelo.modales.tipoMasa, TipoMasa::concentrada);
    Eigen::MatrixXd esperadas(3, 4);
    esperadas << 0, 0, 0, 0,
                 10, 1, 2, 3,
                 14, 1, 2, 3.5;
    EXPECT_EQ(analisisDePrueba().modelo.modales.masasNudos, esperadas);
}

// A file without the modal tags asks for nothing and prints nothing more; a
// second load starts again from nothing.
TEST(LecturaModal, SinEtiquetasModalesNoSePideNada) {
    cargarTexto(kNudos + "masaNudo: 1 0 0 0 2\nmodos: 3 9.81 1\n");
    const std::string salida = cargarTexto(kNudos);
    EXPECT_FALSE(analisisDePrueba().modelo.modales.pedidos());
    EXPECT_EQ(analisisDePrueba().modelo.modales.masasNudos.rows(), 0);
    EXPECT_EQ(salida.find("modos"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("masas"), std::string::npos) << salida;
}

}  // namespace
