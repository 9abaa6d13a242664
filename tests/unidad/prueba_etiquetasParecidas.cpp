// Words that look like a mistyped tag: reported with the closest tag, once
// per word, and otherwise read as free text as before.
#include <gtest/gtest.h>

#include <string>

#include "cargarModelo.h"
#include "modelo/etiquetasParecidas.h"

// Levenshtein distances of textbook pairs and of the typos that matter here.
TEST(EtiquetasParecidas, DistanciaDeEdicion) {
    struct Caso {
        const char* a;
        const char* b;
        int distancia;
    } casos[] = {
        {"kitten", "sitting", 3},
        {"", "abc", 3},
        {"combo:", "combo:", 0},
        {"apoyos:", "apoyo:", 1},
        {"liberaciones:", "liberacion:", 2},
        {"seccionRectangulr:", "seccionRectangular:", 1},
        {"escalaMy:", "escalaMz:", 1},
        {"flaw", "lawn", 2},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(distanciaDeEdicion(c.a, c.b), c.distancia) << c.a << " / " << c.b;
        EXPECT_EQ(distanciaDeEdicion(c.b, c.a), c.distancia) << c.b << " / " << c.a;
    }
}

// Within two edits of a tag: one warning naming the word and the closest tag
// (one that differs only in letter case first, then the first of the list
// when two are as close). Tags themselves, words
// further away and capitalised headings ("Barras:") say nothing.
TEST(EtiquetasParecidas, AvisoUnaVezPorPalabraConLaEtiquetaMasCercana) {
    struct Caso {
        const char* palabra;
        const char* sugerencia;  // empty: no warning
    } casos[] = {
        {"seccionRectangulr:", "seccionRectangular:"},
        {"liberaciones:", "liberacion:"},
        {"resortes:", "resorte:"},
        {"escalaMx:", "escalaMy:"},
        {"distribuidaLocaly:", "distribuidaLocalY:"},
        {"Barras:", ""},
        {"combo:", ""},
        {"comentario:", ""},
    };
    for (const Caso& c : casos) {
        const std::string palabra = c.palabra;
        const std::string salida =
            cargarTexto("nudos: 1 0 0 0\n" + palabra + " texto " + palabra + "\n");
        const std::string aviso =
            palabra + " no es una etiqueta y se lee como texto; ¿quiso decir ";
        if (std::string(c.sugerencia).empty()) {
            EXPECT_EQ(salida.find("¿quiso decir"), std::string::npos) << salida;
            continue;
        }
        const size_t primero = salida.find(aviso + c.sugerencia + "?");
        EXPECT_NE(primero, std::string::npos) << salida;
        EXPECT_EQ(salida.find(aviso, primero + 1), std::string::npos) << "dos avisos:\n" << salida;
    }
}
