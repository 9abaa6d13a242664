// The command console driven key by key, without a window: command chain, prompts,
// immediate keys, modifier masks and scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "cargarModelo.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/cadenaComandos.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"
#include "tests/unidad/modelosVentana.h"

namespace {

// Two columns and a beam, three load combinations; members numbered 3, 7, 5.
const char* const modeloConsola = R"(
nudos:
  1  0 0 0
  2  0 0 3
  3  4 0 3
  4  4 0 0
barras:
  3  1 2
  7  2 3
  5  4 3
apoyo: 1 1 1 1 1 1  1 4
seccionGenerica: S  0.1 0.001 0.002 0.001  2e8 0.3 0  3 7 5
puntual: D  0 0 -10  0 0 0  2 3
puntual: W  5 0 0  0 0 0  2
combo: ELU  1.4 D
combo: VIENTO  1.0 D  1.0 W
combo: SERV  1.0 D
)";

// Each test starts from the four-node model loaded fresh and a new console; tests that loop over
// cases call SetUp again so each case begins from the same state.
class ConsolaVisor : public ::testing::Test {
protected:
    void SetUp() override {
        // The scales are reset too, so the scale test can compare against exact products of 1.1
        // such as 1.21.
        cargarTexto(modeloConsola);
        consolaNueva();
        // -1 means no combination has matched; the lookup test relies on starting from it.
        numeroComboCoincidente = -1;
        escalaTexto = escalaDef = escalaN = escalaVy = escalaMy = escalaCarga = escalaVz =
            escalaMz = 1.0;
    }

    // Feeds each byte with the same modifiers; the call comes before `|| salir` so every key is
    // still processed after one has asked to end.
    static bool teclear(const std::string& texto, int modificadores = 0) {
        bool salir = false;
        for (unsigned char c : texto) salir = procesarTecla(c, modificadores) || salir;
        return salir;
    }

    // Types the line and presses Enter; returns whether the program must end.
    static bool linea(const std::string& texto) {
        // Only Enter's answer is returned, because Enter is what runs the line.
        teclear(texto);
        // 13 is the Enter key code, which executes the typed line.
        return procesarTecla(13, 0);
    }

    static bool encendido(int entrada) { return interruptorEncendido(entrada); }
};

}  // namespace

TEST_F(ConsolaVisor, ArrancaConApoyosEjesValoresOrdenadasYEsferasEncendidos) {
    // Every entry of the 200-entry table is checked, so a switch wrongly on at start is caught as
    // well as one wrongly off.
    for (int e = 0; e < 200; ++e) {
        const bool esperado = e == verApoyos || e == verEjes || e == verValores ||
                              e == verOrdenadas || e == verEsferas;
        EXPECT_EQ(encendido(e), esperado) << "entrada " << e;
    }
}

// Every switch command turns its switch over and answers after the change; supports
// and axes start on, so their first command turns them off.
TEST_F(ConsolaVisor, CadaComandoDeInterruptorLoConmutaYResponde) {
    // SetUp per command keeps one command's toggles from carrying into the next.
    for (const ComandoDeInterruptor& f : comandosInterruptor()) {
        SCOPED_TRACE(f.comando);
        SetUp();
        const bool inicial = encendido(f.entrada);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_FALSE(linea(f.comando));
            const bool ahora = encendido(f.entrada);
            // The first pass must change the switch from its initial state and the second must
            // bring it back, e.g. supports start on, go off, then on again.
            EXPECT_NE(ahora, vez == 0 ? inicial : !inicial);
            EXPECT_EQ(dialogo, ahora ? f.activado : f.desactivado);
            EXPECT_EQ(comando, "");
        }
    }
    SetUp();
    linea("plotMy");
    EXPECT_EQ(dialogo, "Momentos Flectores Y Activados. Ingrese Comando:");
}

// Each result command clears the other seven; plotApoyos touches none of them.
TEST_F(ConsolaVisor, LosDibujosDeResultadoSeExcluyen) {
    // Only commands whose entry is among the result switches are checked; the rest are skipped.
    for (const ComandoDeInterruptor& f : comandosInterruptor()) {
        if (std::count(std::begin(interruptoresDeResultado), std::end(interruptoresDeResultado),
                       f.entrada) == 0)
            continue;
        SCOPED_TRACE(f.comando);
        // All result switches start on and the tested one off, so the command must both turn
        // itself on and clear the seven others.
        for (int e : interruptoresDeResultado) flags[e] = 1;
        flags[f.entrada] = 0;
        linea(f.comando);
        for (int e : interruptoresDeResultado) EXPECT_EQ(encendido(e), e == f.entrada) << e;
        linea("plotApoyos");
        for (int e : interruptoresDeResultado) EXPECT_EQ(encendido(e), e == f.entrada) << e;
    }
    // plotMz after plotDef leaves only the moment diagram, proving a later command replaces an
    // earlier one.
    linea("plotDef");
    linea("plotMz");
    EXPECT_FALSE(encendido(verDeformada));
    EXPECT_TRUE(encendido(verMomentoZ));
}

TEST_F(ConsolaVisor, NoTagsApagaLasTresEtiquetasSeaCualSeaSuEstado) {
    // Mixed non-zero values, odd and even, check that noTags writes 0 rather than toggling.
    flags[verNumerosNudos] = 1;
    flags[verNumerosBarras] = 4;
    flags[verSecciones] = 7;
    linea("noTags");
    EXPECT_EQ(flags[verNumerosNudos], 0);
    EXPECT_EQ(flags[verNumerosBarras], 0);
    EXPECT_EQ(flags[verSecciones], 0);
    EXPECT_EQ(dialogo, "Ingrese Comando:");
    linea("tagNudos");
    EXPECT_TRUE(encendido(verNumerosNudos));
}

// Letter case aside, a command is known (prueba_consolaNombres.cpp); a trailing
// space or a letter too many is not.
TEST_F(ConsolaVisor, UnaLineaDesconocidaSoloSeBorra) {
    // A snapshot of the whole table shows an unknown line changes no switch, only clears the line
    // and resets the prompt.
    int antes[200];
    std::copy(std::begin(flags), std::end(flags), antes);
    for (const char* l : {"plotNN", "plotN ", "hola", ""}) {
        linea(l);
        EXPECT_EQ(dialogo, dialogoInicial) << l;
        EXPECT_EQ(comando, "");
        EXPECT_TRUE(std::equal(std::begin(flags), std::end(flags), antes)) << l;
    }
}

// Sequences of lines through both prompts: the reply, the prompt left open and the
// switches that end up on.
TEST_F(ConsolaVisor, LasDosPreguntasYLosComandosQueLasInterrumpen) {
    // barrasVisibles is the sum of barrasAisladas, i.e. how many of the three members are shown.
    struct Caso {
        std::vector<std::string> lineas;
        std::string dialogoFinal;
        std::vector<int> encendidos;  // among verReacciones and the three combinations
        int barrasVisibles;
    };
    const std::string activado = "Combo Activado/Desactivado, OK. Ingrese Comando:";
    // A second aislar is read as the member list: it ends with no member visible and the aislar
    // prompt shown, unlike a command such as plotR that interrupts the prompt.
    const std::vector<Caso> casos = {
        {{"combo"}, dialogoCombo, {}, 3},
        {{"combo", "VIENTO"}, activado, {primerCombo + 1}, 3},
        {{"combo", "VIENTO", "combo", "VIENTO"}, activado, {}, 3},
        {{"combo", "ELU", "combo", "SERV"}, activado, {primerCombo, primerCombo + 2}, 3},
        {{"combo", "elu"}, activado, {primerCombo}, 3},
        {{"combo", "EL"}, "el combo no existe; ¿quiso decir ELU? Ingrese Comando:", {}, 3},
        {{"combo", ""}, "el combo no existe. Ingrese Comando:", {}, 3},
        {{"combo", "plotR"}, "Graficacion de Reacciones Activada. Ingrese Comando:", {verReacciones}, 3},
        {{"combo", "combo"}, dialogoCombo, {}, 3},
        {{"combo", "aislar"}, dialogoAislar, {}, 3},
        {{"combo", "noAislar"}, "Ingrese Comando:", {}, 3},
        {{"aislar"}, dialogoAislar, {}, 3},
        {{"aislar", "7"}, "Ingrese Comando:", {}, 1},
        {{"aislar", "combo"}, dialogoCombo, {}, 3},
        {{"aislar", "combo", "ELU"}, activado, {primerCombo}, 3},
        {{"aislar", "plotR"}, "Graficacion de Reacciones Activada. Ingrese Comando:", {verReacciones}, 3},
        {{"aislar", "7", "noAislar"}, "Ingrese Comando:", {}, 3},
        {{"aislar", "aislar"}, dialogoAislar, {}, 0},
    };
    for (const Caso& c : casos) {
        std::string nombre;
        for (const auto& l : c.lineas) nombre += "[" + l + "]";
        SCOPED_TRACE(nombre);
        SetUp();
        for (const auto& l : c.lineas) linea(l);
        EXPECT_EQ(dialogo, c.dialogoFinal);
        // The unary plus makes every element an int, so the braced list deduces one element type.
        for (int e : {+verReacciones, primerCombo + 0, primerCombo + 1, primerCombo + 2}) {
            const bool esperado =
                std::find(c.encendidos.begin(), c.encendidos.end(), e) != c.encendidos.end();
            EXPECT_EQ(encendido(e), esperado) << "entrada " << e;
        }
        EXPECT_EQ(barrasAisladas.sum(), c.barrasVisibles);
    }
}

TEST_F(ConsolaVisor, LaBusquedaDeComboGuardaSuIndice) {
    linea("combo");
    linea("SERV");
    // SERV is the third combination in file order, so its index is 2; a name that matches nothing
    // sets it back to -1.
    EXPECT_EQ(numeroComboCoincidente, 2);
    linea("combo");
    linea("nada");
    EXPECT_EQ(numeroComboCoincidente, -1);
}

// Backspace edits the line; '+' and '-' never reach it, nor do Alt keys.
TEST_F(ConsolaVisor, TeclasDeEdicion) {
    struct Caso {
        std::vector<std::pair<unsigned char, int>> teclas;
        std::string lineaFinal;
    };
    // 8 is Backspace, which does nothing on an empty line; '+' and '-' are kept out of the line
    // whatever the modifier; a control byte and Ctrl letters are kept as typed.
    const std::vector<Caso> casos = {
        {{{'a', 0}, {'b', 0}, {8, 0}}, "a"},
        {{{8, 0}, {8, 0}, {'x', 0}}, "x"},
        {{{'p', 0}, {'+', 0}, {'-', 1}, {'q', 0}}, "pq"},
        {{{'T', 1}, {'t', 4}, {'x', 4}}, "T"},
        {{{'t', 5}, {'n', 6}}, "tn"},  // Shift+Alt and Ctrl+Alt are not Alt
        {{{1, 0}, {'A', 2}}, "\001A"},
    };
    for (const Caso& c : casos) {
        comando.clear();
        for (const auto& t : c.teclas) EXPECT_FALSE(procesarTecla(t.first, t.second));
        EXPECT_EQ(comando, c.lineaFinal);
    }
    comando.clear();
    // After Backspace removes the N and a new N is typed, the line reads plotN again and Enter
    // turns on the axial diagram.
    teclear("plotN");
    procesarTecla(8, 0);
    teclear("N");
    procesarTecla(13, 0);
    EXPECT_TRUE(encendido(verAxial));
}

TEST_F(ConsolaVisor, AltConTFNConmutaAlInstanteSinEnter) {
    struct Caso {
        unsigned char tecla;
        int entrada;
    };
    for (const Caso& c : std::vector<Caso>{
             {'t', verValores},   {'T', verValores},   {'f', verOrdenadas},
             {'F', verOrdenadas}, {'n', verEsferas},   {'N', verEsferas}}) {
        // These keys add 1 to the entry instead of setting it, so on and off follow parity.
        const int antes = flags[c.entrada];
        procesarTecla(c.tecla, modificadorAlt);
        EXPECT_EQ(flags[c.entrada], antes + 1) << c.tecla;
        EXPECT_EQ(comando, "");
    }
    // Alt with another letter, and Alt together with Shift, leave the table alone: verValores
    // started at 1 and only t and T raised it, to 3.
    procesarTecla('x', modificadorAlt);
    procesarTecla('t', modificadorAlt | modificadorShift);
    EXPECT_EQ(flags[verValores], 3);
}

// '+' multiplies by 1.1 the scale of the diagram that is on, '-' divides; Shift
// (alone) sends both to the text size instead.
TEST_F(ConsolaVisor, MasYMenosCambianLaEscalaDelDibujoEncendido) {
    struct Caso {
        const char* comando;
        double* escala;
    };
    const std::vector<Caso> casos = {
        {"plotDef", &escalaDef}, {"plotN", &escalaN},       {"plotVy", &escalaVy},
        {"plotMy", &escalaMy},   {"plotCarga", &escalaCarga}, {"plotVz", &escalaVz},
        {"plotMz", &escalaMz},
    };
    std::vector<double*> todas = {&escalaTexto};
    for (const Caso& c : casos) todas.push_back(c.escala);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        SetUp();
        linea(c.comando);
        // Two presses give 1.1 × 1.1 = 1.21; modifier 2 counts like no modifier here.
        procesarTecla('+', 0);
        procesarTecla('+', 2);  // Ctrl is not Shift
        for (double* e : todas) EXPECT_DOUBLE_EQ(*e, e == c.escala ? 1.21 : 1.0);
        // One '-' divides by 1.1: 1.21 / 1.1 = 1.1, and every other scale stays 1.0.
        procesarTecla('-', 0);
        for (double* e : todas) EXPECT_DOUBLE_EQ(*e, e == c.escala ? 1.1 : 1.0);
        // Shift moves only the text size, 1.0 to 1.1, leaving the diagram's scale at 1.1.
        procesarTecla('+', modificadorShift);
        EXPECT_DOUBLE_EQ(escalaTexto, 1.1);
        EXPECT_DOUBLE_EQ(*c.escala, 1.1);
        procesarTecla('-', modificadorShift);
        EXPECT_DOUBLE_EQ(escalaTexto, 1.0);
    }
    // Reactions and supports have no scale of their own here.
    SetUp();
    // With only reactions on, '+' finds no scale to change.
    linea("plotR");
    procesarTecla('+', 0);
    for (double* e : todas) EXPECT_DOUBLE_EQ(*e, 1.0);
}

TEST_F(ConsolaVisor, EscapeSalirYExitTerminan) {
    // 27 is Escape, which ends the program at once, with no Enter.
    EXPECT_TRUE(procesarTecla(27, 0));
    EXPECT_TRUE(linea("salir"));
    // The line is cleared before each attempt so every one starts from an empty line.
    comando.clear();
    EXPECT_TRUE(linea("exit"));
    comando.clear();
    // With the combination prompt open, salir still ends the program instead of being looked up as
    // a combination name.
    dialogo = dialogoCombo;
    EXPECT_TRUE(linea("salir"));
    comando.clear();
    dialogo = dialogoAislar;
    EXPECT_TRUE(procesarTecla(27, 0));
    for (const char* l : {"Salir", "EXIT"}) {
        comando.clear();
        EXPECT_TRUE(linea(l)) << l;
    }
    // Matching ignores letter case but not extra characters, so these do not end the program.
    for (const char* l : {"salir ", "exit2"}) {
        comando.clear();
        EXPECT_FALSE(linea(l)) << l;
    }
}
