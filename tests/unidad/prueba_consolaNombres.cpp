// The forgiving console, without a window: commands and combination names
// without regard to letter case (an exact match first, no guess between names
// alike but for case), the nearest name suggested, the history under Up and
// Down, Tab completion, and Latin-1 keys as freeglut gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargarModelo.h"
#include "tests/unidad/modelosVentana.h"
#include "visor/camara.h"
#include "visor/captura.h"
#include "visor/consolaComandos.h"
#include "visor/dialogo.h"
#include "visor/estadoVisor.h"
#include "visor/nombresTecleados.h"

namespace {

// A beam with combinations whose names need what this console gives: one
// written in capitals, one with an accent, two alike but for letter case and one
// that is a command in other letter case.
const char* const kVigaNombres = R"(
nudos: 1 0 0 0  2 4 0 0
barras: 7 1 2
apoyo: 1 1 1 1 1 1  1
seccionRectangular: R 0.3 0.5 2.1e7 0.2 24  7
puntual: D 0 0 -10 0 0 0  2
combo: ELU3 1.4 D
combo: SÍSMICO 1.0 D
combo: Viento 1.0 D
combo: VIENTO 1.2 D
combo: PLOTR 1.1 D
)";
enum { elu3, sismico, viento, VIENTO, plotr };

const std::string kActivado = "Combo Activado/Desactivado, OK. Ingrese Comando:";

// The bytes freeglut gives for a line typed under X: Latin-1, one per key.
void teclear(const std::string& latin1, int modificadores = 0) {
    for (const unsigned char c : latin1) EXPECT_FALSE(procesarTecla(c, modificadores));
}

bool linea(const std::string& latin1) {
    teclear(latin1);
    return procesarTecla(13, 0);
}

class ConsolaNombres : public ::testing::Test {
protected:
    void SetUp() override {
        cargarTexto(kVigaNombres);
        consolaNueva();
        funcionFronteraGraf();
    }
    static bool combo(int j) { return interruptorEncendido(primerCombo + j); }
};

}  // namespace

// Every command in any letter case; the first word of a picture's line only, so
// that the file keeps its name; Escape's words too.
TEST_F(ConsolaNombres, ComandosSinImportarMayusculas) {
    struct Caso {
        const char* linea;
        int entrada;
    };
    for (const Caso& c : std::vector<Caso>{{"plotmy", verMomentoY},
                                           {"PLOTN", verAxial},
                                           {"TagNudos", verNumerosNudos},
                                           {"EJESLOCALES", verEjesLocales}}) {
        SCOPED_TRACE(c.linea);
        SetUp();
        linea(c.linea);
        EXPECT_TRUE(interruptorEncendido(c.entrada));
        EXPECT_EQ(respuestaVisible(), dialogo);
    }
    linea("VISTAFRENTE");
    EXPECT_EQ(proyeccionCamara(), Proyeccion::ortografica);
    linea("Perspectiva");
    EXPECT_EQ(proyeccionCamara(), Proyeccion::perspectiva);
    linea("Captura Vista.png");
    EXPECT_EQ(dialogo, "Guardando Vista.png... Ingrese Comando:");
    EXPECT_TRUE(capturaPendiente());
    linea("COMBO");
    EXPECT_EQ(dialogo, dialogoCombo);
    comando.clear();
    EXPECT_TRUE(linea("SALIR"));
    comando.clear();
    EXPECT_TRUE(linea("Exit"));
}

// At their prompt a combination is found as written, then letter case aside;
// names alike but for case are not guessed between; a name that is also a
// command in other case stays a combination there, and the command elsewhere.
TEST_F(ConsolaNombres, CombosSinImportarMayusculas) {
    struct Caso {
        const char* linea;  // Latin-1, as typed
        int encendido;      // -1: none
        std::string respuesta;
    };
    const std::vector<Caso> casos = {
        {"ELU3", elu3, kActivado},
        {"elu3", elu3, kActivado},
        {"S\xcdSMICO", sismico, kActivado},
        {"s\xedsmico", sismico, kActivado},
        {"Viento", viento, kActivado},
        {"VIENTO", VIENTO, kActivado},
        {"viento", -1,
         "Hay combos que solo difieren en mayúsculas (Viento, VIENTO): escriba combo y el "
         "nombre tal cual. Ingrese Comando:"},
        {"plotr", plotr, kActivado},
        {"plotR", -1, "Graficacion de Reacciones Activada. Ingrese Comando:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        SetUp();
        linea("combo");
        linea(c.linea);
        EXPECT_EQ(dialogo, c.respuesta);
        for (int j = elu3; j <= plotr; ++j) EXPECT_EQ(combo(j), j == c.encendido) << j;
    }
    SetUp();
    linea("plotr");
    EXPECT_TRUE(interruptorEncendido(verReacciones));
}

// An unknown line is answered with the command or combination it most likely
// misspells, within two edits, letter case aside; an unknown combination with
// the nearest combination.
TEST_F(ConsolaNombres, SugiereElNombreMasCercano) {
    struct Caso {
        std::vector<std::string> lineas;
        std::string respuesta;
    };
    const std::string fin = " Ingrese Comando:";
    const std::vector<Caso> casos = {
        {{"plotMyy"}, "Comando desconocido: plotMyy; ¿quiso decir plotMy?" + fin},
        {{"vistafrent"}, "Comando desconocido: vistafrent; ¿quiso decir vistaFrente?" + fin},
        {{"ort"}, "Comando desconocido: ort; ¿quiso decir orto?" + fin},
        {{"elu3"}, "Comando desconocido: elu3; ¿quiso decir combo ELU3?" + fin},
        {{"sismico"}, "Comando desconocido: sismico; ¿quiso decir combo SÍSMICO?" + fin},
        {{"hola"}, "Comando desconocido: hola." + fin},
        {{"combo", "ELU4"}, "el combo no existe; ¿quiso decir ELU3?" + fin},
        {{"combo", "SISMICO"}, "el combo no existe; ¿quiso decir SÍSMICO?" + fin},
        {{"combo", "GRAVEDAD"}, "el combo no existe." + fin},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lineas.back());
        SetUp();
        for (const std::string& l : c.lineas) linea(l);
        EXPECT_EQ(respuestaVisible(), c.respuesta);
    }
}

// Up walks back through the lines entered (none empty, none twice in a row),
// Down forward to the line that was being written; a line recalled runs again.
TEST_F(ConsolaNombres, ArribaYAbajoRecorrenLoEscrito) {
    for (const char* l : {"plotN", "combo", "s\xedsmico", "", "tagNudos", "tagNudos"}) linea(l);
    teclear("pl");
    const std::vector<std::pair<bool, std::string>> pasos = {
        {true, "tagNudos"}, {true, "sísmico"}, {true, "combo"},    {true, "plotN"},
        {true, "plotN"},    {false, "combo"},  {false, "sísmico"}, {false, "tagNudos"},
        {false, "pl"},      {false, "pl"},     {true, "tagNudos"}};
    for (const auto& [arriba, esperada] : pasos) {
        arriba ? lineaAnterior() : lineaSiguiente();
        EXPECT_EQ(comando, esperada);
    }
    EXPECT_FALSE(interruptorEncendido(verNumerosNudos));
    procesarTecla(13, 0);
    EXPECT_TRUE(interruptorEncendido(verNumerosNudos));
    lineaAnterior();
    EXPECT_EQ(comando, "tagNudos");
    consolaNueva();
    lineaAnterior();
    EXPECT_EQ(comando, "") << "la consola nueva empieza sin historia";
}

// Tab completes a command (a combination's name at its prompt) as far as the
// names that begin so agree, and lists them while more than one remains.
TEST_F(ConsolaNombres, TabCompleta) {
    struct Caso {
        bool enPreguntaDeCombo;
        std::string tecleado;  // Latin-1
        std::string linea;
        std::string respuesta;  // "": the prompt's own
    };
    const std::vector<Caso> casos = {
        {false, "plotMo", "plotModo", ""},
        {false, "VISTAF", "vistaFrente", ""},
        {false, "plotM", "plotM", "Opciones: plotMy, plotMz, plotModo"},
        {false, "pe", "perspectiva", ""},
        {false, "xyz", "xyz", ""},
        {false, "plotMy", "plotMy", ""},
        {true, "s\xed", "SÍSMICO", ""},
        {true, "E", "ELU3", ""},
        {true, "vi", "Viento", "Opciones: Viento, VIENTO"},
        {true, "", "", "Opciones: ELU3, SÍSMICO, Viento, VIENTO, PLOTR"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        SetUp();
        if (c.enPreguntaDeCombo) linea("combo");
        teclear(c.tecleado);
        procesarTecla('\t', 0);
        EXPECT_EQ(comando, c.linea);
        EXPECT_EQ(respuestaVisible(), c.respuesta.empty() ? dialogo : c.respuesta);
        procesarTecla(8, 0);
        EXPECT_EQ(respuestaVisible(), dialogo) << "la lista dura hasta la tecla siguiente";
    }
    SetUp();
    teclear("p");
    procesarTecla('\t', 0);
    EXPECT_EQ(respuestaVisible().rfind("Opciones: plotEjes, plotDef, plotN,", 0), 0u);
    EXPECT_NE(respuestaVisible().find(" más"), std::string::npos) << "una lista larga se corta";
}

// Latin-1 keys (á is 0xE1, Í with Shift 0xCD) join the line as UTF-8, and the
// overlay gets them back as the font's Latin-1; Backspace takes a whole letter.
TEST_F(ConsolaNombres, LetrasLatin1LleganComoSon) {
    const std::string latin1 = "\xe1\xe9\xed\xf3\xfa\xf1\xfc\xc1\xc9\xcd\xd3\xda\xd1\xdc";
    teclear(latin1.substr(0, 7));
    teclear(latin1.substr(7), modificadorShift);
    EXPECT_EQ(comando, "áéíóúñüÁÉÍÓÚÑÜ");
    EXPECT_EQ(aLatin1(comando), latin1);
    procesarTecla(8, 0);
    procesarTecla(8, 0);
    EXPECT_EQ(comando, "áéíóúñüÁÉÍÓÚ");
    comando.clear();
    linea("combo");
    teclear("S");
    teclear("\xcd", modificadorShift);
    teclear("SMICO");
    procesarTecla(13, 0);
    EXPECT_TRUE(combo(sismico));
}

// The folding behind all of the above: ASCII and Latin-1 capitals, and nothing
// else, become small letters.
TEST(NombresTecleados, MinusculasLatin1) {
    EXPECT_EQ(enMinusculasLatin1("SÍSMICO Ñandú ÀÞ×ß €Ÿ"), "sísmico ñandú àþ×ß €Ÿ");
    EXPECT_EQ(enMinusculasLatin1(std::string("A\xc3", 2)), std::string("a\xc3", 2));
}
