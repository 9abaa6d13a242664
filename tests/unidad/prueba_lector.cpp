// Lexical rules and queries of the tagged-file reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "modelo/claseLeerArchivo.h"

namespace {

// A reader on a temporary file holding texto. The file is split into tokens
// when the path is given, so it can be removed right away.
claseLeerArchivo lectorDe(const std::string& texto) {
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() /
        ("velmora_prueba_lector_" + std::to_string(getpid()) + ".txt");
    {
        std::ofstream archivo(ruta);
        archivo << texto;
    }
    claseLeerArchivo lector;
    lector.setNombreArchivo(ruta.string());
    std::filesystem::remove(ruta);
    return lector;
}

std::vector<std::vector<double>> filas(const Eigen::MatrixXd& m) {
    std::vector<std::vector<double>> resultado;
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        std::vector<double> fila;
        for (Eigen::Index j = 0; j < m.cols(); ++j) fila.push_back(m(i, j));
        resultado.push_back(fila);
    }
    return resultado;
}

}  // namespace

TEST(Lector, EsNumeroAceptaSoloLosCaracteresDeUnNumero) {
    for (const char* si : {"12", "-2.5", "1e-3", ".5", "1e5", "-.5", "", "e", "1-2"})
        EXPECT_TRUE(claseLeerArchivo::esNumero(si)) << si;
    for (const char* no : {"1E-3", "1E5", "N1", "cargaViva", "nudos:", "inf", "0x10"})
        EXPECT_FALSE(claseLeerArchivo::esNumero(no)) << no;
}

TEST(Lector, MatrizLeeLasCorridasDeNumerosFilaPorFila) {
    struct Caso {
        const char* texto;
        int columnas;
        std::vector<std::vector<double>> esperado;
        const char* mensaje;  // printed line, empty for none
    };
    const std::vector<Caso> casos = {
        {"nudos: 1 0 0 0 2 5 0 0 fin", 4, {{1, 0, 0, 0}, {2, 5, 0, 0}}, ""},
        {"nudos:\n1\n0\n0\n0\n2\n5\n0\n0\n", 4, {{1, 0, 0, 0}, {2, 5, 0, 0}}, ""},
        // the run ends at the end of the file, with or without a line end
        {"texto nudos: 1 0 0 0 2 5 0 0", 4, {{1, 0, 0, 0}, {2, 5, 0, 0}}, ""},
        {"nudos: 1 0 0 0 2 5 0 fin", 4, {}, "Faltan datos para completar la matriz nudos:\n"},
        {"sin la etiqueta", 4, {}, ""},
        // a tag glued to its first value is another token
        {"nudos:1 0 0 0", 4, {}, ""},
        // the token that ends a run is consumed with it, even when it is the tag
        {"barras: 1 1 2 barras: 2 2 3", 3, {{1, 1, 2}}, ""},
        // separate occurrences: their runs follow each other
        {"barras: 1 1 2 fin barras: 2 2 3", 3, {{1, 1, 2}, {2, 2, 3}}, ""},
        // the value is the number at the start of the token
        {"barras: 1-2 3e 4.5 7 1 2", 3, {{1, 3, 4.5}, {7, 1, 2}}, ""},
    };
    for (const Caso& c : casos) {
        claseLeerArchivo lector = lectorDe(c.texto);
        const std::string etiqueta = std::string(c.texto).find("barras:") != std::string::npos
                                         ? "barras:"
                                         : "nudos:";
        testing::internal::CaptureStdout();
        const Eigen::MatrixXd m = lector.getMatriz(etiqueta, c.columnas);
        const std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(filas(m), c.esperado) << c.texto;
        EXPECT_EQ(salida, c.mensaje) << c.texto;
    }
}

TEST(Lector, EnteroYRealTomanElValorDeLaUltimaOcurrencia) {
    struct Caso {
        const char* texto;
        const char* etiqueta;
        bool entero;
        double esperado;
        std::vector<std::string> enLaSalida;  // fragments of one printed line
    };
    const std::vector<Caso> casos = {
        {"escalaN: 0.5 texto escalaN: 0.8", "escalaN:", false, 0.8, {}},
        {"precision: 4.7", "precision:", true, 4, {}},
        {"precision: 2.9", "precision:", true, 2, {}},
        {"precision: 1e3", "precision:", true, 1, {}},  // base-10 integer prefix
        {"escalaN: 1-2", "escalaN:", false, 1, {}},
        {"nada", "escalaN:", false, -1,
         {"Advertencia: no se encontró ningún real con etiqueta escalaN:"}},
        {"nada", "precision:", true, -1,
         {"Advertencia: no se encontró ningún entero con etiqueta precision:"}},
        // values that cannot be converted are reported and ignored
        {"precision: tres", "precision:", true, -1, {"precision:", "\"tres\""}},
        {"precision: 99999999999", "precision:", true, -1, {"precision:", "\"99999999999\""}},
        {"escalaN: 1e999", "escalaN:", false, -1, {"escalaN:", "\"1e999\""}},
        {"escalaN: inf", "escalaN:", false, -1, {"escalaN:", "\"inf\""}},
        {"escalaN: -", "escalaN:", false, -1, {"escalaN:", "\"-\""}},
        {"escalaN: 0.5 escalaN: x", "escalaN:", false, 0.5, {"escalaN:", "\"x\""}},
        // a tag as the last token has no value
        {"escalaN:", "escalaN:", false, -1, {"escalaN:", "último"}},
    };
    for (const Caso& c : casos) {
        claseLeerArchivo lector = lectorDe(c.texto);
        testing::internal::CaptureStdout();
        const double valor = c.entero ? lector.getEntero(c.etiqueta) : lector.getReal(c.etiqueta);
        const std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_DOUBLE_EQ(valor, c.esperado) << c.texto;
        EXPECT_EQ(std::count(salida.begin(), salida.end(), '\n'), c.enLaSalida.empty() ? 0 : 1)
            << c.texto << "\n" << salida;
        for (const std::string& fragmento : c.enLaSalida)
            EXPECT_NE(salida.find(fragmento), std::string::npos) << c.texto << "\n" << salida;
    }
}

TEST(Lector, GruposRepetidosSeLeenPorOcurrencia) {
    claseLeerArchivo lector =
        lectorDe("apoyo: 1 1 1 0 0 0 3\napoyo: 0 0 1 0 0 0 4 5 fin\n"
                 "puntual: D 0 0 -10 0 0 0 3 4");
    EXPECT_EQ(lector.getNoEtiquetas("apoyo:"), 2);
    EXPECT_EQ(lector.getMatrizEtiquetaRepetida("apoyo:", 2, 0),
              (std::vector<double>{0, 0, 1, 0, 0, 0, 4, 5}));
    EXPECT_EQ(lector.getMatrizEtiquetaRepetida("apoyo:", 1, 0),
              (std::vector<double>{1, 1, 1, 0, 0, 0, 3}));
    EXPECT_EQ(lector.getString("puntual:", 1), "D");
    EXPECT_EQ(lector.getMatrizEtiquetaRepetida("puntual:", 1, 1),
              (std::vector<double>{0, 0, -10, 0, 0, 0, 3, 4}));
    // k tokens are skipped whatever they are; a name where numbers start gives nothing
    EXPECT_TRUE(lector.getMatrizEtiquetaRepetida("puntual:", 1, 0).empty());
    EXPECT_TRUE(lector.getMatrizEtiquetaRepetida("apoyo:", 3, 0).empty());
    EXPECT_TRUE(lector.getMatrizEtiquetaRepetida("apoyo:", 0, 0).empty());
    EXPECT_EQ(lector.getString("apoyo:", 1), "1");
    EXPECT_EQ(lector.getString("puntual:", 2), "");
}

// Numbers are not indexed as tags when the file is read, but a query for one
// still counts and walks its occurrences like any other tag.
TEST(Lector, UnNumeroPreguntadoComoEtiquetaSeEncuentraIgual) {
    claseLeerArchivo lector = lectorDe("apoyo: 1 1 1 0 0 0 3\napoyo: 0 0 1 0 0 0 4 5 fin");
    EXPECT_EQ(lector.getNoEtiquetas("0"), 8);
    EXPECT_EQ(lector.getNoEtiquetas("1"), 4);
    EXPECT_EQ(lector.getNoEtiquetas("7"), 0);
    EXPECT_EQ(lector.getNoEtiquetas(""), 0);
    EXPECT_EQ(lector.getString("3", 1), "apoyo:");
    EXPECT_EQ(lector.getMatrizEtiquetaRepetida("1", 4, 0), (std::vector<double>{0, 0, 0, 4, 5}));
    EXPECT_EQ(lector.getNoEtiquetas("0"), 8);  // asked again, same answer
}

// The tokens live in the reader's copy of the file; a moved reader keeps them.
TEST(Lector, ElLectorMovidoConservaSusDatos) {
    claseLeerArchivo origen = lectorDe("combo: C1 1.2 D 1.6 L fin");
    claseLeerArchivo lector = std::move(origen);
    EXPECT_EQ(lector.getNoEtiquetas("combo:"), 1);
    EXPECT_EQ(lector.getString("combo:", 1), "C1");
    EXPECT_EQ(lector.getNombresDeFactores("combo:", 1, 1), (std::vector<std::string>{"D", "L"}));
}

TEST(Lector, ParesFactorNombreTerminanEnElPrimerFactorNoNumerico) {
    struct Caso {
        const char* texto;
        std::vector<double> factores;
        std::vector<std::string> nombres;
    };
    const std::vector<Caso> casos = {
        {"combo: C1 1.2 D 1.6 L fin", {1.2, 1.6}, {"D", "L"}},
        {"combo: C1 1.2 D 1.6 L", {1.2, 1.6}, {"D", "L"}},
        {"combo: C1 1.2 D 1.6 L\n", {1.2, 1.6}, {"D", "L"}},
        // a factor without its name at the end of the file is not a pair
        {"combo: C1 1.2 D 1.6", {1.2}, {"D"}},
        {"combo: C1 fin 1.2 D", {}, {}},
        {"combo: C1", {}, {}},
        // names are taken as they stand, even when numeric
        {"combo: C1 1 2 3 4 x", {1, 3}, {"2", "4"}},
    };
    for (const Caso& c : casos) {
        claseLeerArchivo lector = lectorDe(c.texto);
        EXPECT_EQ(lector.getString("combo:", 1), "C1") << c.texto;
        EXPECT_EQ(lector.getFactoresEtiqueta("combo:", 1, 1), c.factores) << c.texto;
        EXPECT_EQ(lector.getNombresDeFactores("combo:", 1, 1), c.nombres) << c.texto;
    }
}

TEST(Lector, TokenSinNumeroDentroDeUnBloqueValeCeroYSeAvisaUnaVez) {
    claseLeerArchivo lector = lectorDe("apoyo: 1 e 1 . 0 0 3");
    testing::internal::CaptureStdout();
    const std::vector<double> grupo = lector.getMatrizEtiquetaRepetida("apoyo:", 1, 0);
    lector.getMatrizEtiquetaRepetida("apoyo:", 1, 0);  // asked again: no new lines
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(grupo, (std::vector<double>{1, 0, 1, 0, 0, 0, 3}));
    EXPECT_EQ(std::count(salida.begin(), salida.end(), '\n'), 2) << salida;
    EXPECT_NE(salida.find("apoyo:"), std::string::npos);
    EXPECT_NE(salida.find("\"e\""), std::string::npos);
    EXPECT_NE(salida.find("\".\""), std::string::npos);
}

TEST(Lector, ArchivoIlegibleSeComportaComoVacio) {
    for (const std::string& ruta :
         {std::string("/no/existe/modelo.txt"), std::filesystem::temp_directory_path().string()}) {
        claseLeerArchivo lector;
        lector.setNombreArchivo(ruta);
        EXPECT_FALSE(lector.getArchivoLegible()) << ruta;
        testing::internal::CaptureStdout();
        EXPECT_EQ(lector.getNoEtiquetas("nudos:"), 0);
        EXPECT_EQ(lector.getString("combo:", 1), "");
        EXPECT_EQ(lector.getMatriz("nudos:", 4).rows(), 0);
        EXPECT_TRUE(lector.getMatrizEtiquetaRepetida("apoyo:", 1, 0).empty());
        EXPECT_TRUE(lector.getFactoresEtiqueta("combo:", 1, 1).empty());
        EXPECT_EQ(lector.getEntero("precision:"), -1);
        EXPECT_EQ(lector.getReal("escalaN:"), -1.0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Advertencia: no se encontró ningún entero con etiqueta precision:\n"
                  "Advertencia: no se encontró ningún real con etiqueta escalaN:\n");
    }
    EXPECT_TRUE(lectorDe("").getArchivoLegible());
}

// The heading is the title and units the report shows: everything before the
// first block, kept as written; a colon in the title does not end it, since a
// tag is followed by its numbers (after at most a name).
TEST(Lector, EncabezadoEsElTextoAntesDelPrimerBloque) {
    struct Caso {
        const char* nombre;
        std::string texto;
        std::string encabezado;
    };
    const Caso casos[] = {
        {"TituloYUnidades", "  Portico (kN, m)\nsegunda linea\n\nnudos: 1 0 0 0",
         "Portico (kN, m)\nsegunda linea"},
        {"DosPuntosEnElTitulo", "Obra: Torre Norte\r\nnudos: 1 0 0 0", "Obra: Torre Norte"},
        {"BloqueConNombre", "Titulo\npuntual: D 0 0 -10 0 0 0 1", "Titulo"},
        {"SinTitulo", "nudos: 1 0 0 0", ""},
        {"SinBloques", "solo texto: sin numeros", ""},
        {"ArchivoVacio", "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(lectorDe(c.texto).getEncabezado(), c.encabezado) << c.nombre;
}
