/*
 * Tests the text made from DXF data. textoTabla's number layout is checked, and textoDatosVelmora
 * must give nodes, members and one generic section per layer. textoNotas gives its notes about
 * layer names and missing members, and textoConsola lists what was found. fila and dosFilas build
 * small matrices from literal values.
 */
#include <gtest/gtest.h>

#include "salidaDxf.h"

namespace {

struct CasoTabla {
    Eigen::MatrixXd tabla;
    std::string texto;
};

Eigen::MatrixXd fila(std::initializer_list<double> valores) {
    // A single row with one column per value, filled in the order given.
    Eigen::MatrixXd m(1, static_cast<Eigen::Index>(valores.size()));
    Eigen::Index j = 0;
    for (double v : valores) {
        m(0, j++) = v;
    }
    return m;
}

Eigen::MatrixXd dosFilas(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b) {
    Eigen::MatrixXd m(2, a.cols());
    // b must have as many columns as a for the comma initializer to fill both rows.
    m << a, b;
    return m;
}

// Two nodes, three members, the first two on a layer with a blank.
BarrasDxf barrasDeEjemplo() {
    // Each row is a member number followed by its two node numbers.
    BarrasDxf b;
    b.barras.resize(3, 3);
    b.barras << 1, 1, 2,
                2, 2, 1,
                3, 1, 2;
    b.capasBarras = {"COL 30", "V", "COL 30"};
    return b;
}

}  // namespace

// Every number is padded to the widest of the whole table (not of its column), with
// six significant digits in the stream's general notation.
TEST(SalidaDxf, TablaConElFormatoPorDefectoDeEigen) {
    // Empty table gives empty text. In the second case, "-2.5" sets the width at 4. 1.2345e-05 (10
    // characters) pads 1234.57 with three blanks. 1.23457e+07 sets 11. 999999.5 rounds to 1e+06 at
    // six digits, while "100000" sets the width at 6.
    const CasoTabla casos[] = {
        {Eigen::MatrixXd(0, 4), ""},
        // "-2.5" sets the width of the first column too
        {dosFilas(fila({1, -2.5}), fila({10, 0.1})), "   1 -2.5\n  10  0.1"},
        {fila({1234.5678, 0.000012345}), "   1234.57 1.2345e-05"},
        {fila({3, 12345678}), "          3 1.23457e+07"},
        {fila({100000, 999999.5}), "100000  1e+06"},
    };
    for (const CasoTabla& c : casos) {
        EXPECT_EQ(textoTabla(c.tabla), c.texto);
    }
}

TEST(SalidaDxf, ArchivoConNudosBarrasYUnaSeccionPorCapa) {
    Eigen::MatrixXd puntos(2, 4);
    puntos << 1, 0, 0, 0,
              2, 0, 0, 3.25;
    const BarrasDxf barras = barrasDeEjemplo();
    // Members 1 and 3 are on layer "COL 30", so they make up the list of its section COL_30;
    // member 2 alone goes under V.
    EXPECT_EQ(textoDatosVelmora(puntos, barras, {"COL 30", "V"}),
              "nudos:\n"
              "   1    0    0    0\n"
              "   2    0    0 3.25\n\n\n\n"
              "barras:\n"
              "1 1 2\n"
              "2 2 1\n"
              "3 1 2\n\n\n"
              "seccionGenerica:\n"
              "COL_30\n"
              "area inerciaY inerciaZ modJ modElas poisson pesoEspecifico\n"
              "1 3 \n\n"
              "seccionGenerica:\n"
              "V\n"
              "area inerciaY inerciaZ modJ modElas poisson pesoEspecifico\n"
              "2 \n\n");
    // Only layers with blanks get a note; "V" gets none.
    EXPECT_EQ(textoNotas(barras, {"COL 30", "V"}),
              "Nota: la capa \"COL 30\" tiene espacios; en datosVelmora3d.txt su sección se "
              "llama \"COL_30\".\n");
}

// The console keeps the drawing's own layer names.
TEST(SalidaDxf, ConsolaConLasTresTablasYLasCapas) {
    DibujoDxf dibujo;
    dibujo.puntos = dosFilas(fila({1, 0, 0, 0}), fila({2, 0, 0, 3}));
    dibujo.lineas = fila({1, 0, 0, 0, 0, 0, 3});
    BarrasDxf barras;
    barras.barras = fila({1, 1, 2});
    // The layer line is "COL 30" exactly as drawn, unlike the COL_30 section name in the data
    // file.
    EXPECT_EQ(textoConsola(dibujo, barras, {"COL 30"}),
              "Puntos Encontrados:\n1 0 0 0\n2 0 0 3\n"
              "Lineas Encontradas:\n1 0 0 0 0 0 3\n"
              "Lineas con Conexion entre nudos:\n1 1 2\n"
              "COL 30\n");
}

TEST(SalidaDxf, SinBarrasQuedanNudosYBloqueDeBarrasVacioConNota) {
    const Eigen::MatrixXd puntos = fila({1, 0, 0, 0});
    const BarrasDxf sinBarras;
    // With no members, the nodes are still written, followed by an empty "barras:" block and no
    // sections.
    EXPECT_EQ(textoDatosVelmora(puntos, sinBarras, {}),
              "nudos:\n1 0 0 0\n\n\n\nbarras:\n\n\n\n");
    EXPECT_EQ(textoNotas(sinBarras, {}),
              "Nota: ninguna línea une dos puntos; datosVelmora3d.txt lleva los nudos y un "
              "bloque \"barras:\" vacío, sin secciones.\n");
}
