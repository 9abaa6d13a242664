// The legend's numbers are the drawn diagram's extremes: those of a static
// combination and those of a seismic one (its CQC magnitudes added), with the
// member, position and combination; and the deformed shape's magnification and
// largest translation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../unidad/cargarModelo.h"
#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "visor/analisisMostrado.h"
#include "visor/elementosPlot.h"
#include "visor/leyenda.h"

namespace {

using V = Eigen::Vector3d;

const double kEscala = 0.01;

// A cantilever column of height 4 along Z with a mass at the top: combination
// W pushes the top sideways by 2, combination E is the earthquake along X.
void cargarColumna() {
    cargarYResolver(
        "nudos: 1 0 0 0  2 0 0 4\nbarras: 7 1 2\napoyo: 1 1 1 1 1 1  1\n"
        "seccionGenerica: C 0.01 2e-5 3e-5 4e-5 2e8 0.3 0  7\nmasaNudo: 10 0 0 0  2\n"
        "modos: 3 9.81 1\nespectro: S1  0 2  0.5 4  1 4  3 1\nsismo: E S1  1 0 0  0.05\n"
        "puntual: W 2 0 0 0 0 0  2\ncombo: W 1 W\ncombo: E 1 E\n");
    calcularModosYSismoCargados();
    ASSERT_TRUE(analisisDePrueba().sismo.calculados());
}

// The largest and smallest distance of the drawn polyline from the member's
// axis (the column stands on the Z axis), in units of the result.
std::pair<double, double> ordenadasDibujadas(int j) {
    const Captura c = capturar([j] { plotMomentoY(j, kEscala); }, 100);
    double mayor = 0, menor = 1e300;
    for (const SegmentoCapturado& t : c.segmentos)
        for (const V& p : {t.a, t.b}) {
            mayor = std::max(mayor, std::hypot(p.x(), p.y()) / kEscala);
            menor = std::min(menor, std::hypot(p.x(), p.y()) / kEscala);
        }
    return {mayor, menor};
}

}  // namespace

TEST(Leyenda, SusExtremosSonLosDelDiagramaDibujado) {
    prepararVisor();
    cargarColumna();
    flags[verValores] = flags[verOrdenadas] = 0;
    flags[verMomentoY] = 1;
    escalaMy = kEscala;
    for (int j : {0, 1}) {
        SCOPED_TRACE(j);
        flags[primerCombo] = flags[primerCombo + 1] = 0;
        flags[primerCombo + j] = 1;
        const DatosDeLeyenda l = datosDeLeyenda();
        EXPECT_EQ(l.titulo, "My - flexión en el plano x-y local");
        EXPECT_EQ(l.escala, kEscala);
        const auto [mayor, menor] = ordenadasDibujadas(j);
        ASSERT_GT(mayor, 1);
        const double absMayor = std::max(std::abs(l.maximo.valor), std::abs(l.minimo.valor));
        const double absMenor = std::min(std::abs(l.maximo.valor), std::abs(l.minimo.valor));
        EXPECT_NEAR(absMayor, mayor, 1e-4 * mayor);  // window coordinates are floats
        EXPECT_NEAR(absMenor, menor, 1e-4 * mayor);
        // The largest moment is the base's, of member 7, in the combination drawn.
        const ValorDeLeyenda& base =
            std::abs(l.maximo.valor) > std::abs(l.minimo.valor) ? l.maximo : l.minimo;
        EXPECT_EQ(base.elemento, 7);
        EXPECT_NEAR(base.x, 0, 1e-9);
        EXPECT_EQ(base.combo, j);
    }
    // Combination W alone: the top's translation; E has no deformed shape.
    flags[verMomentoY] = 0;
    flags[verDeformada] = 1;
    escalaDef = 25;
    const DatosDeLeyenda d = datosDeLeyenda();
    EXPECT_EQ(d.escala, 25);
    EXPECT_EQ(d.maximo.combo, -1);
    flags[primerCombo] = 1;
    const DatosDeLeyenda w = datosDeLeyenda();
    EXPECT_EQ(w.maximo.elemento, 2);
    EXPECT_NEAR(w.maximo.valor, std::abs(nudo[1].getDesplazamientoX(0)), 1e-15);
    EXPECT_GT(w.maximo.valor, 0);
    flags[verDeformada] = 0;
    flags[primerCombo] = 0;
    EXPECT_TRUE(datosDeLeyenda().titulo.empty());
}
