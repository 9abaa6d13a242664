// The console and F5 with what a user can really type or save: very long lines,
// control characters and non-ASCII text at both prompts, and a model file that
// became empty or damaged between two loads. Nothing may crash or read out of
// range, and the replies stay those of the console.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "cargarModelo.h"
#include "visor/aislamiento.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"
#include "visor/reinicio.h"

namespace {

const char* const kViga = R"(
nudos: 1 0 0 0  2 4 0 0
barras: 7 1 2
apoyo: 1 1 1 1 1 1  1
seccionRectangular: R 0.3 0.5 2.1e7 0.2 24  7
puntual: D 0 0 -10 0 0 0  2
combo: ELU 1.0 D
)";

// Types the bytes one by one, as the keyboard callback receives them, then Enter.
void teclear(const std::string& linea) {
    for (const unsigned char c : linea) {
        EXPECT_FALSE(procesarTecla(c, 0));
    }
    EXPECT_FALSE(procesarTecla(13, 0));
}

void prepararConsola() {
    iniciarInterruptores();
    nudosAislados.setOnes(noNudos);
    barrasAisladas.setOnes(noBarras);
}

struct LineaRara {
    const char* nombre;
    std::string texto;
};

const LineaRara lineasRaras[] = {
    {"muyLarga", std::string(100000, '7')},
    {"digitosEnormes", "99999999999999999999999 7"},
    {"noAscii", "Ñandú 7 \xc3\xa1\xe2\x82\xac"},
    {"bytesDeControl", std::string("7\x01\x02\t\x7f", 5)},
    {"bytesAltos", "\xff\xfe\x80 7"},
    {"soloEspacios", "      "},
};

class ConsolaLineaRara : public testing::TestWithParam<LineaRara> {};

TEST_P(ConsolaLineaRara, EnAmbasPreguntasNoRompeNada) {
    cargarTexto(kViga);
    prepararConsola();

    teclear("combo");
    teclear(GetParam().texto);
    EXPECT_EQ(dialogo, "el combo no existe. Ingrese Comando:");
    EXPECT_EQ(flags[primerCombo], 0);

    teclear("aislar");
    teclear(GetParam().texto);
    EXPECT_EQ(barrasAisladas.size(), 1);
    EXPECT_EQ(nudosAislados.size(), 2);
    EXPECT_NE(dialogo.find("Ingrese Comando:"), std::string::npos) << dialogo;
    EXPECT_TRUE(comando.empty());

    teclear("noAislar");
    EXPECT_EQ(barrasAisladas.sum(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ConsolaLineaRara, testing::ValuesIn(lineasRaras),
                         [](const auto& i) { return std::string(i.param.nombre); });

// F5 on a file that was emptied, damaged or removed after the first load: the
// program reports it, keeps running with what it could read, and the viewer's
// lists follow the new (possibly empty) model.
TEST(ReinicioConArchivoEstropeado, VacioDanadoOBorrado) {
    const std::string ruta = (std::filesystem::temp_directory_path() /
                              ("velmora_f5_roto_" + std::to_string(getpid()) + ".txt"))
                                 .string();
    std::ofstream(ruta) << kViga;
    cargarArchivo(ruta);
    prepararConsola();
    teclear("plotMy");
    teclear("combo");
    teclear("ELU");

    struct Paso {
        const char* contenido;  // nullptr: the file is removed
        int nudos;
        int barras;
    };
    const Paso pasos[] = {
        {"", 0, 0},
        {"nudos: 1 0 0 0 2 4 0 barras: 7 1 2 combo: ELU fin\n", 0, 0},
        {"\x01\x02\xff nudos: 1 0 0 0 2 4 0 0 barras: 7 1 2\n", 2, 1},
        {nullptr, 0, 0},
        {kViga, 2, 1},
    };
    for (const Paso& p : pasos) {
        if (p.contenido) {
            std::ofstream(ruta, std::ios::trunc) << p.contenido;
        } else {
            std::filesystem::remove(ruta);
        }
        testing::internal::CaptureStdout();
        reiniciarAnalisis();
        const std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_NE(salida.find("Reinicio del programa"), std::string::npos);
        EXPECT_EQ(noNudos, p.nudos) << salida;
        EXPECT_EQ(noBarras, p.barras) << salida;
        EXPECT_EQ(nudosAislados.size(), noNudos);
        EXPECT_EQ(barrasAisladas.size(), noBarras);
        teclear("combo");
        teclear("ELU");  // looked up in whatever model is now loaded
    }
    EXPECT_EQ(flags[verMomentoY] % 2, 1);  // the switches survive every reload
    std::filesystem::remove(ruta);
}

}  // namespace
