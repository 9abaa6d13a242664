// Reactions written beside the supported nodes, one line per held component.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "modelo/globales.h"
#include "prueba_dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

using V = Eigen::Vector3d;

const V kRojo(1, 0, 0);

// The lines expected at a node: text k at (r, -k e) in the upright frame
// (text x along X, text y along Z).
Captura lineasEsperadas(const V& nudoPos, const std::vector<std::string>& lineas) {
    return capturar(
        [&] {
            glTranslated(nudoPos.x(), nudoPos.y(), nudoPos.z());
            glRotated(90, 1, 0, 0);
            glColor3d(1, 0, 0);
            for (size_t k = 0; k < lineas.size(); ++k)
                drawTextoEscalado(diagonal / 100, -static_cast<double>(k) * escalaTexto, 0,
                                  lineas[k].c_str(), escalaTexto, 1);
        },
        100);
}

}  // namespace

// One line per component the support holds or a spring restrains, packed.
TEST(DibujoReacciones, LineasEmpaquetadasPorComponenteRetenida) {
    const std::vector<double> R = {1.5, -2, 2.5, 3, -4.25, 5};
    const std::vector<std::string> todas = {"Rx: 1.50", "Ry: -2.00", "Rz: 2.50",
                                            "Mx: 3.00", "My: -4.25", "Mz: 5.00"};
    struct Caso {
        std::vector<int> codigos;
        std::vector<std::string> lineas;
        std::array<double, 6> resortes = {};
    } casos[] = {
        {{0, 0, 0, 0, 0, 0}, {}},
        {{1, 1, 1, 1, 1, 1}, todas},
        {{0, 0, 1, 0, 0, 1}, {"Rz: 2.50", "Mz: 5.00"}},
        {{0, 0, 1, 0, 0, 0}, {"Rz: 2.50"}},
        // Code 2 also holds the degree of freedom, so its reaction is shown.
        {{2, 0, 1, 0, 0, 0}, {"Rx: 1.50", "Rz: 2.50"}},
        // A footing on springs: the sprung components carry the springs' reactions.
        {{1, 1, 0, 0, 0, 1}, todas, {0, 0, 5e4, 2e4, 2e4, 0}},
        {{0, 0, 0, 0, 0, 0}, {"Rz: 2.50"}, {0, 0, 5e4, 0, 0, 0}},
        {{1, 1, 1, 0, 0, 1}, {"Rx: 1.50", "Ry: -2.00", "Rz: 2.50", "My: -4.25", "Mz: 5.00"},
         {0, 0, 0, 0, 2e4, 0}},
    };
    const V p(2, 3, 1);
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::PrintToString(k.codigos) + testing::PrintToString(k.resortes));
        ponerNudos(1);
        ponerNudo(0, p, k.codigos, R);
        nudo[0].sumarResortes(k.resortes);
        prepararVisor(50);
        const int antes = profundidadModelview();
        const Captura c = capturar([] { plotReacciones(0); }, 100);
        EXPECT_EQ(profundidadModelview(), antes);
        const Captura esperado = lineasEsperadas(p, k.lineas);
        esperarIguales(c.segmentos, esperado.segmentos);
        EXPECT_EQ(deColor(c, kRojo).size(), c.segmentos.size());
    }
}

TEST(DibujoReacciones, NudoOcultoPorAislamientoMuestraSusReacciones) {
    ponerNudos(2);
    ponerNudo(0, V(0, 0, 0), {0, 0, 1, 0, 0, 0}, {0, 0, 7});
    ponerNudo(1, V(4, 0, 0), {0, 0, 1, 0, 0, 0}, {0, 0, 3});
    prepararVisor(50);
    const Captura visibles = capturar([] { plotReacciones(0); }, 100);
    nudosAislados.setZero();
    const Captura ocultos = capturar([] { plotReacciones(0); }, 100);
    ASSERT_FALSE(visibles.segmentos.empty());
    esperarIguales(ocultos.segmentos, visibles.segmentos);
}

TEST(DibujoReacciones, EmpotramientoDeUnVoladizoMuestraLaReaccionVertical) {
    // Cantilever of length 3 with 10 down at the tip: statics give Rz = 10
    // at the fixed end (and My = +/-30, checked by the analysis tests).
    cargarYResolver(R"(
nudos: 1 0 0 0   2 3 0 0
barras: 1 1 2
apoyo: 1 1 1 1 1 1   1
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1
puntual: P 0 0 -10 0 0 0   2
combo: C 1 P
)");
    const Captura c = capturar([] { plotReacciones(0); }, 100);
    const Captura rz = capturar(
        [] {
            glRotated(90, 1, 0, 0);
            glColor3d(1, 0, 0);
            drawTextoEscalado(diagonal / 100, -2 * escalaTexto, 0, "Rz: 10.00", escalaTexto, 1);
        },
        100);
    EXPECT_TRUE(contieneTodos(c.segmentos, rz.segmentos));
}
