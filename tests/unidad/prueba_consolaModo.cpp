// The "plotModo" command driven key by key, without a window: its prompt, the
// mode it animates, and how it excludes the other result drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analisis/analisisModal.h"
#include "analisis/funcionSolve.h"
#include "cargarModelo.h"
#include "visor/aislamiento.h"
#include "visor/cadenaComandos.h"
#include "visor/comandoModo.h"
#include "visor/consolaComandos.h"
#include "visor/dibujoModo.h"
#include "visor/estadoVisor.h"
#include "tests/unidad/modelosVentana.h"

namespace {

// A portal frame with self-weight and three modes.
const std::string kPortico = R"(
nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 4 0 0
barras: 3 1 2  7 2 3  5 4 3
apoyo: 1 1 1 1 1 1  1 4
seccionRectangular: S 0.3 0.4 2.5e7 0.2 24  3 7 5
combo: C 1.0 D
)";

void cargarResolverYModos(const std::string& modelo) {
    cargarTexto(modelo);
    testing::internal::CaptureStdout();
    resolverCargado();
    calcularModosCargados();
    testing::internal::GetCapturedStdout();
}

class ConsolaModo : public ::testing::Test {
protected:
    void SetUp() override { preparar(kPortico + "modos: 3 9.81 1\n"); }

    static void preparar(const std::string& modelo) {
        cargarResolverYModos(modelo);
        consolaNueva();
        escalaModo = 1.0;
    }

    static void linea(const std::string& texto) {
        for (unsigned char c : texto) procesarTecla(c, 0);
        procesarTecla(13, 0);
    }

    static bool encendido(int entrada) { return flags[entrada] % 2 != 0; }
};

TEST_F(ConsolaModo, PreguntaElModoLoAnimaYLoApaga) {
    ASSERT_EQ(analisisDePrueba().modos.noModos(), 3);
    struct Caso {
        std::vector<std::string> lineas;
        std::string dialogoFinal;
        int modo;                     // modoAnimado() at the end
        std::vector<int> encendidos;  // among verDeformada, verReacciones and verModo
    };
    const std::string fin = " Ingrese Comando:";
    const std::vector<Caso> casos = {
        {{"plotModo"}, dialogoModo, 0, {}},
        {{"plotModo", "2"}, "Modo 2 animado." + fin, 2, {verModo}},
        {{"plotModo", "2", "plotModo", "2"}, "Animación del modo 2 desactivada." + fin, 0, {}},
        {{"plotModo", "2", "plotModo", "3"}, "Modo 3 animado." + fin, 3, {verModo}},
        {{"plotModo", "4"}, "el modo 4 no existe (hay 3)." + fin, 0, {}},
        {{"plotModo", "0"}, "el modo 0 no existe (hay 3)." + fin, 0, {}},
        {{"plotModo", "2b"}, "el modo 2b no existe (hay 3)." + fin, 0, {}},
        {{"plotModo", ""}, "el modo  no existe (hay 3)." + fin, 0, {}},
        {{"plotModo", "plotR"}, "Graficacion de Reacciones Activada." + fin, 0, {verReacciones}},
        {{"plotModo", "combo"}, dialogoCombo, 0, {}},
        {{"plotModo", "plotModo"}, dialogoModo, 0, {}},
        {{"plotModo", "1", "plotDef"}, "Deformaciones Activadas." + fin, 0, {verDeformada}},
        {{"plotDef", "plotModo", "1"}, "Modo 1 animado." + fin, 1, {verModo}},
        {{"aislar", "plotModo"}, dialogoModo, 0, {}},
        {{"combo", "plotModo"}, dialogoModo, 0, {}},
    };
    for (const Caso& c : casos) {
        std::string nombre;
        for (const auto& l : c.lineas) nombre += "[" + l + "]";
        SCOPED_TRACE(nombre);
        SetUp();
        for (const auto& l : c.lineas) linea(l);
        EXPECT_EQ(dialogo, c.dialogoFinal);
        EXPECT_EQ(modoAnimado(), c.modo);
        for (int e : {+verDeformada, +verReacciones, +verModo}) {
            const bool esperado =
                std::find(c.encendidos.begin(), c.encendidos.end(), e) != c.encendidos.end();
            EXPECT_EQ(encendido(e), esperado) << "entrada " << e;
        }
        EXPECT_EQ(barrasAisladas.sum(), 3);  // "plotModo" is never read as a member list
        EXPECT_EQ(respuestaDesconocido(), "");  // every line was taken by a row
        if (c.modo != 0) {
            EXPECT_EQ(pistaCombo(), "");  // a mode needs no combination
        }
    }
}

// '+' and '-' enlarge and shrink the animated mode, and only while it is shown.
TEST_F(ConsolaModo, MasYMenosCambianLaEscalaDelModoAnimado) {
    procesarTecla('+', 0);
    EXPECT_EQ(escalaModo, 1.0);
    linea("plotModo");
    linea("1");
    procesarTecla('+', 0);
    procesarTecla('+', 0);
    procesarTecla('-', 0);
    EXPECT_DOUBLE_EQ(escalaModo, 1.1);
}

// Without modes the command says how to get them; a reload with fewer modes
// stops an animation whose mode is gone.
TEST_F(ConsolaModo, SinModosOConMenosModosTrasRecargar) {
    linea("plotModo");
    linea("3");
    ASSERT_EQ(modoAnimado(), 3);
    cargarResolverYModos(kPortico + "modos: 2 9.81 1\n");
    EXPECT_EQ(modoAnimado(), 0);
    cargarResolverYModos(kPortico);
    linea("plotModo");
    EXPECT_EQ(dialogo,
              "El modelo no tiene modos calculados (agregue modos: al archivo). Ingrese Comando:");
}

}  // namespace

namespace {

// "plotPandeo": a buckling mode of the first active combination with modes
// (the first combination when none is active), animated like a natural mode
// and named with its combination and factor; the other result drawings stop
// it; without "pandeo:" the command says how to get the modes.
TEST(ConsolaPandeo, AnimaElModoDeLaPrimeraCombinacionActiva) {
    const auto linea = [](const std::string& texto) {
        for (unsigned char c : texto) procesarTecla(c, 0);
        procesarTecla(13, 0);
    };
    cargarResolverYModos(kPorticoDosCombos + "pandeo: 2\n");
    consolaNueva();
    const ResultadosPandeo& p = analisisDePrueba().estatico.pandeo;
    ASSERT_EQ(p.combinaciones.size(), 2u);
    // DOBLE doubles every load, so its factors are half of ELU's.
    EXPECT_NEAR(p.combinaciones[1].factores(0) * 2 / p.combinaciones[0].factores(0), 1.0, 1e-9);

    linea("plotPandeo");
    EXPECT_EQ(dialogo, dialogoModoPandeo);
    linea("3");
    EXPECT_EQ(dialogo, "el modo de pandeo 3 no existe (hay 2). Ingrese Comando:");
    linea("plotPandeo");
    linea("2");
    EXPECT_EQ(dialogo, "Modo de pandeo 2 animado. Ingrese Comando:");
    EXPECT_EQ(modoPandeoAnimado().combinacion, 0);
    EXPECT_EQ(modoPandeoAnimado().modo, 2);
    EXPECT_EQ(modoAnimado(), 0);
    EXPECT_EQ(textoModoPandeo(0, 1).rfind("Pandeo de ELU, modo 2: factor crítico = ", 0), 0u);

    linea("combo");
    linea("DOBLE");  // on, and ELU off: DOBLE is the first active one
    linea("plotPandeo");
    linea("1");
    EXPECT_EQ(modoPandeoAnimado().combinacion, 1);
    EXPECT_EQ(modoPandeoAnimado().modo, 1);
    linea("plotPandeo");
    linea("1");
    EXPECT_EQ(dialogo, "Animación del modo de pandeo 1 desactivada. Ingrese Comando:");
    EXPECT_EQ(modoPandeoAnimado().modo, 0);

    linea("plotPandeo");
    linea("1");
    linea("plotN");
    EXPECT_EQ(modoPandeoAnimado().modo, 0);

    cargarResolverYModos(kPorticoDosCombos);
    linea("plotPandeo");
    EXPECT_EQ(dialogo,
              "El modelo no tiene factores de pandeo calculados (agregue pandeo: al archivo). "
              "Ingrese Comando:");
}

}  // namespace
