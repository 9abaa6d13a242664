#include <gtest/gtest.h>

#include "fixturasDxf.h"

namespace {

// The drawing that every dialect fixture holds: points 4 and 5 coincide, line 2 starts
// half the tolerance above them, line 5 starts exactly the tolerance off point 2.
Eigen::MatrixXd puntosDelDibujo() {
    Eigen::MatrixXd p(6, 4);
    p << 1, 0, 0, 0,
         2, 0, 0, 3,
         3, 5, 0, 3,
         4, 5, 0, 0,
         5, 5, 0, 0,
         6, 2.5, 0, 4.123456789;
    return p;
}

Eigen::MatrixXd lineasDelDibujo() {
    Eigen::MatrixXd l(6, 7);
    l << 1, 0, 0, 0, 0, 0, 3,
         2, 5, 0, 0.00005, 5, 0, 3,
         3, 0, 0, 3, 2.5, 0, 4.123456789,
         4, 2.5, 0, 4.123456789, 5, 0, 3,
         5, 0, 0.0001, 3, 5, 0, 3,
         6, 0, 0, 0, 5, 0, 3;
    return l;
}

struct Dialecto {
    const char* fixtura;
    const char* capaVigas;
};

}  // namespace

// The same drawing written without optional groups; with colour, line type, line
// weight, true colour and transparency groups, reactors, a TEXT reading "LINE", a
// block holding a POINT and a LINE, an INSERT of it and a LINE in paper space; and
// as R12 with no handles, no subclass markers and CR LF line ends.
TEST(EntidadesDxf, TodosLosDialectosDanLasMismasTablas) {
    for (const Dialecto d : {Dialecto{"dibujo_r2000.dxf", "VIGA20x40"},
                             Dialecto{"dibujo_opcionales_r2000.dxf", "VIGA 20x40"},
                             Dialecto{"dibujo_r12_crlf.dxf", "VIGA20x40"}}) {
        SCOPED_TRACE(d.fixtura);
        std::string avisos;
        const std::optional<DibujoDxf> dibujo = dibujoDeFixtura(d.fixtura, avisos);
        ASSERT_TRUE(dibujo);
        EXPECT_EQ(avisos, "");
        EXPECT_EQ(dibujo->puntos, puntosDelDibujo());
        EXPECT_EQ(dibujo->lineas, lineasDelDibujo());
        const std::vector<std::string> capas = {"COL30x30",  "COL30x30",  d.capaVigas,
                                                d.capaVigas, d.capaVigas, "ARRIOSTRE"};
        EXPECT_EQ(dibujo->capasLineas, capas);
    }
}

// A coordinate reading BYLAYER and a line cut off by the end of the file are skipped
// with a message naming them; the entities around them are kept.
TEST(EntidadesDxf, ValorNoNumericoYArchivoCortadoOmitenSoloSuEntidad) {
    std::string avisos;
    const std::optional<DibujoDxf> dibujo = dibujoDeFixtura("dibujo_danado.dxf", avisos);
    ASSERT_TRUE(dibujo);
    Eigen::MatrixXd puntos(3, 4);
    puntos << 1, 0, 0, 0,
              2, 0, 0, 3,
              3, 5, 0, 3;
    Eigen::MatrixXd lineas(1, 7);
    lineas << 1, 0, 0, 0, 0, 0, 3;
    EXPECT_EQ(dibujo->puntos, puntos);
    EXPECT_EQ(dibujo->lineas, lineas);
    EXPECT_EQ(dibujo->capasLineas, std::vector<std::string>{"COL30x30"});
    const std::string ruta = rutaFixtura("dibujo_danado.dxf");
    EXPECT_EQ(avisos,
              "Advertencia: " + ruta + ", línea 373: el archivo termina tras el código de "
              "grupo 31, sin su valor.\n"
              "Advertencia: " + ruta + ": POINT (handle 32, línea 292): el grupo 20 vale "
              "\"BYLAYER\", que no es un número; se omite la entidad.\n"
              "Advertencia: " + ruta + ": LINE (handle 35, línea 352): el archivo termina "
              "antes del final de la entidad; se omite la entidad.\n");
}

// DXF gives an absent coordinate the value 0 and an absent layer the name "0".
TEST(EntidadesDxf, GruposAusentesTomanLosValoresPorDefectoDeDxf) {
    std::string avisos;
    const std::optional<DibujoDxf> dibujo = dibujoDeTexto(
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1.5\n21\n-2\n0\nPOINT\n30\n7\n0\nENDSEC\n",
        "d.dxf", avisos);
    Eigen::MatrixXd lineas(1, 7);
    lineas << 1, 1.5, 0, 0, 0, -2, 0;
    Eigen::MatrixXd puntos(1, 4);
    puntos << 1, 0, 0, 7;
    ASSERT_TRUE(dibujo);
    EXPECT_EQ(dibujo->lineas, lineas);
    EXPECT_EQ(dibujo->puntos, puntos);
    EXPECT_EQ(dibujo->capasLineas, std::vector<std::string>{"0"});
    EXPECT_EQ(avisos, "");
}

// An empty file, or text that holds no ENTITIES section, is no drawing at all.
TEST(EntidadesDxf, SinSeccionEntitiesNoHayDibujo) {
    std::string avisos;
    for (const char* texto : {"", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n"}) {
        EXPECT_FALSE(dibujoDeTexto(texto, "d.dxf", avisos)) << texto;
    }
    EXPECT_TRUE(dibujoDeTexto("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n", "d.dxf", avisos));
}
