// Member isolation, the visibility lists across a reload (F5), and the console on
// models at the edges: no nodes, more combinations than the switch table holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "cargarModelo.h"
#include "modelo/consultasModelo.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/cadenaComandos.h"
#include "visor/combos.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"
#include "visor/reinicio.h"
#include "tests/unidad/modelosVentana.h"

namespace {

// A chain of four members with gaps in the numbering: 3 (1-2), 7 (2-3), 5 (3-4),
// 10 (4-5); user numbers 0, 4, 6, 8 and 9 name no member.
const char* const modeloCadena = R"(
nudos:
  1  0 0 0
  2  1 0 0
  3  2 0 0
  4  3 0 0
  5  4 0 0
barras:
  3  1 2
  7  2 3
  5  3 4
  10 4 5
apoyo: 1 1 1 1 1 1  1
seccionGenerica: S  0.1 0.001 0.002 0.001  2e8 0.3 0  3 7 5 10
puntual: D  0 0 -1  0 0 0  5
combo: ELU  1.0 D
)";

std::set<int> visibles(const Eigen::VectorXi& lista, bool barras) {
    std::set<int> s;
    for (Eigen::Index k = 0; k < lista.size(); ++k) {
        if (lista(k) == 1) {
            s.insert(barras ? barra[k].getNoBarraUsuario() : nudo[k].getNoNudoUsuario());
        }
    }
    return s;
}

void escribirArchivo(const std::string& ruta, const std::string& contenido) {
    std::ofstream(ruta) << contenido;
}

}  // namespace

// Members by user number with their end nodes; anything but digits and spaces hides
// everything; numbers that name no member are ignored and named in the reply.
TEST(Aislamiento, ListasDeBarras) {
    cargarTexto(modeloCadena);
    const std::string ok = "Ingrese Comando:";
    const std::string invalida = "Existen valores no válidos en la lista de barras.  Ingrese Comando:";
    struct Caso {
        std::string lista;
        std::set<int> barras, nudos;
        std::string respuesta;
    };
    const std::vector<Caso> casos = {
        {"3 7", {3, 7}, {1, 2, 3}, ok},
        {"10", {10}, {4, 5}, ok},
        {"3  7", {3, 7}, {1, 2, 3}, ok},  // empty token between the spaces
        {" 5 ", {5}, {3, 4}, ok},
        {"007", {7}, {2, 3}, ok},
        {"", {}, {}, ok},
        {"3,7", {}, {}, invalida},
        {"3 -7", {}, {}, invalida},
        {"aislar", {}, {}, invalida},
        {"4", {}, {}, "Barras inexistentes ignoradas: 4. Ingrese Comando:"},
        {"0 3", {3}, {1, 2}, "Barras inexistentes ignoradas: 0. Ingrese Comando:"},
        {"3 11 99", {3}, {1, 2}, "Barras inexistentes ignoradas: 11 99. Ingrese Comando:"},
        {"99999999999999999999 2147483648 10", {10}, {4, 5},
         "Barras inexistentes ignoradas: 99999999999999999999 2147483648. Ingrese Comando:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("[" + c.lista + "]");
        consolaNueva();
        EXPECT_EQ(aislarBarras(c.lista), c.respuesta);
        EXPECT_EQ(visibles(barrasAisladas, true), c.barras);
        EXPECT_EQ(visibles(nudosAislados, false), c.nudos);
    }
    mostrarTodo();
    EXPECT_EQ(barrasAisladas.sum(), 4);
    EXPECT_EQ(nudosAislados.sum(), 5);
}

// F5 reads the file again: lists follow the new counts, entries of elements that
// stay keep their value, new elements are visible; switches and console are kept.
TEST(Reinicio, RecargaConservaLaVistaYAjustaLasListas) {
    const std::string ruta = (std::filesystem::temp_directory_path() /
                              ("velmora_f5_" + std::to_string(getpid()) + ".txt"))
                                 .string();
    escribirArchivo(ruta, modeloCadena);
    cargarArchivo(ruta);
    consolaNueva();
    for (const char* l : {"plotMy", "combo", "ELU", "aislar", "7"}) {
        comando = l;
        ejecutarCadenaComandos();
    }
    comando.clear();

    // Two more nodes and a member 12 between them.
    const std::string mayor = R"(
nudos:
  1  0 0 0
  2  1 0 0
  3  2 0 0
  4  3 0 0
  5  4 0 0
  6  5 1 0
  7  5 2 0
barras:
  3  1 2
  7  2 3
  5  3 4
  10 4 5
  12 6 7
apoyo: 1 1 1 1 1 1  1 6
seccionGenerica: S  0.1 0.001 0.002 0.001  2e8 0.3 0  3 7 5 10 12
puntual: D  0 0 -1  0 0 0  5
combo: ELU  1.0 D
)";
    escribirArchivo(ruta, mayor);
    testing::internal::CaptureStdout();
    reiniciarAnalisis();
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("\n\n\n------------------------Reinicio del programa------------------\n"),
              std::string::npos);
    EXPECT_NE(salida.find("OK"), std::string::npos);
    ASSERT_EQ(noBarras, 5);
    ASSERT_EQ(barrasAisladas.size(), 5);
    ASSERT_EQ(nudosAislados.size(), 7);
    EXPECT_EQ(visibles(barrasAisladas, true), (std::set<int>{7, 12}));
    EXPECT_EQ(visibles(nudosAislados, false), (std::set<int>{2, 3, 6, 7}));
    EXPECT_EQ(flags[verMomentoY] % 2, 1);
    EXPECT_EQ(flags[primerCombo] % 2, 1);
    EXPECT_EQ(dialogo, "Ingrese Comando:");

    // Back to two members: the lists shrink with the model.
    escribirArchivo(ruta, R"(
nudos:
  1 0 0 0
  2 1 0 0
  3 2 0 0
barras:
  3 1 2
  7 2 3
apoyo: 1 1 1 1 1 1  1
seccionGenerica: S  0.1 0.001 0.002 0.001  2e8 0.3 0  3 7
)");
    testing::internal::CaptureStdout();
    reiniciarAnalisis();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(barrasAisladas.size(), 2);
    EXPECT_EQ(nudosAislados.size(), 3);
    EXPECT_EQ(visibles(barrasAisladas, true), (std::set<int>{7}));
    std::filesystem::remove(ruta);
}

// With no nodes there are no combination names to list or to look up.
TEST(ConsolaSinNudos, LaBusquedaDeComboNoLeeUnNudoInexistente) {
    cargarTexto("un archivo sin ninguna etiqueta\n");
    ASSERT_TRUE(nudo.empty());
    consolaNueva();
    EXPECT_EQ(combosListados(), 0);
    EXPECT_EQ(analisisDePrueba().nombreCombinacion(0), "");
    for (const char* l : {"combo", "ELU"}) {
        comando = l;
        ejecutarCadenaComandos();
    }
    EXPECT_EQ(dialogo, "el combo no existe. Ingrese Comando:");
    comando = "aislar";
    ejecutarCadenaComandos();
    comando = "1 2";
    ejecutarCadenaComandos();
    EXPECT_EQ(dialogo, "Barras inexistentes ignoradas: 1 2. Ingrese Comando:");
}

// Combination j is switched by entry 100 + j of a 200-entry table: the "combo"
// command switches the first 100, the others are refused with a reply that
// points to the combinations panel, which switches them (conmutarCombo).
TEST(ConsolaMuchosCombos, PasadoElCienLosActivaElPanel) {
    std::string texto = R"(
nudos:
  1 0 0 0
  2 1 0 0
barras:
  1 1 2
apoyo: 1 1 1 1 1 1  1
seccionGenerica: S  0.1 0.001 0.002 0.001  2e8 0.3 0  1
puntual: D  0 0 -1  0 0 0  2
)";
    for (int j = 0; j < 102; ++j) texto += "combo: C" + std::to_string(j) + " 1.0 D\n";
    cargarTexto(texto);
    ASSERT_EQ(noCombos, 102);
    consolaNueva();
    EXPECT_EQ(combosDibujables(), 102);
    EXPECT_EQ(combosListados(), 100);

    for (const char* l : {"combo", "C99", "combo", "C101"}) {
        comando = l;
        ejecutarCadenaComandos();
    }
    EXPECT_EQ(dialogo,
              "El comando combo activa los primeros 100 combos; C101 se activa en el panel "
              "Combos. Ingrese Comando:");
    EXPECT_EQ(flags[primerCombo + 99], 1);
    for (int e = primerCombo; e < primerCombo + 99; ++e) EXPECT_EQ(flags[e], 0) << e;
    EXPECT_FALSE(comboActivo(101));
    conmutarCombo(101);
    EXPECT_TRUE(comboActivo(101));
    EXPECT_FALSE(comboActivo(100));
    consolaNueva();
    EXPECT_FALSE(comboActivo(101));

    testing::internal::CaptureStdout();
    avisarCombosNoMostrables();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Advertencia: el modelo tiene 102 combos; el comando combo activa los primeros "
              "100, los demás se activan en el panel Combos.\n");
}
