// The combinations panel without a window: every combination listed past the
// console's 100, the filter, a switch turned there, the hue each drawn
// combination takes, and the state of each one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargarModelo.h"
#include "modelosVentana.h"
#include "visor/analisisMostrado.h"
#include "visor/combos.h"
#include "visor/panelCombos.h"

namespace {

std::vector<int> indices(const std::vector<FilaDeCombo>& filas) {
    std::vector<int> i;
    for (const FilaDeCombo& f : filas) i.push_back(f.indice);
    return i;
}

bool mismoColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

TEST(PanelCombos, CientoCincuentaListadosYElCientoCuarentaEncendido) {
    std::string texto = kMarcoPortico + "puntual: D  0 0 -1  0 0 0  2\n";
    for (int j = 0; j < 150; ++j) texto += "combo: C" + std::to_string(j) + " 1.0 D\n";
    cargarTexto(texto);
    resolverCargado();
    mostrarAnalisis(analisisDePrueba());
    consolaNueva();

    const std::vector<FilaDeCombo> todas = filasDeCombos("");
    ASSERT_EQ(todas.size(), 150u);
    EXPECT_EQ(todas[139].nombre, "C139");
    EXPECT_STREQ(todas[139].orden, "primer orden");
    EXPECT_STREQ(todas[139].estado, "resuelto");
    EXPECT_FALSE(todas[139].activo);

    // The filter ignores letter case and keeps the model's order.
    EXPECT_EQ(indices(filasDeCombos("c13")),
              (std::vector<int>{13, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139}));
    EXPECT_TRUE(filasDeCombos("viento").empty());

    // The 140th switched on in the panel is drawn, in the first hue while it is
    // the only one; one drawn before it takes that hue and moves it to the next.
    conmutarCombo(139);
    FilaDeCombo f = filasDeCombos("C139").front();
    EXPECT_TRUE(f.activo && f.dibujado);
    EXPECT_TRUE(mismoColor(f.color, colorDeCombo(0)));
    conmutarCombo(5);
    f = filasDeCombos("C139").front();
    EXPECT_TRUE(mismoColor(f.color, colorDeCombo(1)));
    EXPECT_TRUE(mismoColor(filasDeCombos("C5").front().color, colorDeCombo(0)));
    conmutarCombo(139);
    EXPECT_FALSE(filasDeCombos("C139").front().dibujado);
}

TEST(PanelCombos, ElEstadoDeCadaCombo) {
    ResultadoAnalisis a;
    a.analizado = a.hayModelo = true;
    a.estatico.valida = true;
    a.estatico.segundoOrden = {{DesenlaceSegundoOrden::convergida},
                               {DesenlaceSegundoOrden::pandeo},
                               {DesenlaceSegundoOrden::sinConvergencia}};
    EXPECT_STREQ(estadoDeCombo(a, 0), "resuelto");
    EXPECT_STREQ(estadoDeCombo(a, 1), "pandeo");
    EXPECT_STREQ(estadoDeCombo(a, 2), "no convergió");
    a.estatico.valida = false;  // the structure could not be solved
    EXPECT_STREQ(estadoDeCombo(a, 0), "sin resultados");
}
