// What the window reports of the reading's warnings: which printed lines count
// (not the reader's lines for display settings a file leaves out), the count on
// the overlay, the list "avisos" shows, cut to the room it has, and the overlay's
// long lines split to their width.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analisis/leerYResolver.h"
#include "cargarModelo.h"
#include "visor/analisisMostrado.h"
#include "modelo/globales.h"
#include "visor/avisosLectura.h"
#include "visor/partirTexto.h"
#include "tests/unidad/modelosVentana.h"

namespace {

// One pixel per byte: widths in the cases below are lengths.
double porBytes(const std::string& t) { return static_cast<double>(t.size()); }

}  // namespace

// Every "Advertencia:" line counts but the reader's line for a display setting
// the file leaves out; "Nota:" lines are listed apart; other lines are neither.
TEST(AvisosDeLectura, QueLineasCuentan) {
    struct Caso {
        std::string linea;
        int advertencia, nota;
    } casos[] = {
        {"Advertencia: /m.txt: distribuidaLoclY: no es una etiqueta y se lee como texto", 1, 0},
        {"Advertencia: no se encontró ningún entero con etiqueta precision:", 0, 0},
        {"Advertencia: no se encontró ningún real con etiqueta escalaMy:", 0, 0},
        {"Advertencia: no se encontró ningún real con etiqueta escalaCarga:", 0, 0},
        // The same reader's line for a tag that is no display setting is a warning.
        {"Advertencia: no se encontró ningún real con etiqueta modos:", 1, 0},
        {"Advertencia: no se encontró ningún entero con etiqueta escalaMy:x", 1, 0},
        {"Advertencia: el modelo tiene 102 combos", 1, 0},
        {"Nota: /m.txt: los giros de los nudos 3 quedan sujetos", 0, 1},
        {"lectura de nudos OK Num Nudos = 4", 0, 0},
        {"Error: la estructura de /m.txt no se puede resolver", 0, 0},
        {"  Advertencia: sangrada", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const AvisosDeLectura a = avisosDeLectura({c.linea});
        EXPECT_EQ(a.advertencias.size(), static_cast<std::size_t>(c.advertencia));
        EXPECT_EQ(a.notas.size(), static_cast<std::size_t>(c.nota));
    }
    EXPECT_EQ(cuentaDeAvisos(avisosDeLectura({})), "");
    EXPECT_EQ(cuentaDeAvisos(avisosDeLectura({"Advertencia: a"})),
              "1 advertencia al leer el archivo: escriba avisos");
    EXPECT_EQ(cuentaDeAvisos(avisosDeLectura({"Advertencia: a", "Nota: n", "Advertencia: b",
                                              "Advertencia: c"})),
              "3 advertencias al leer el archivo: escriba avisos");
}

// A file read for real: the mistyped tag is the one warning the window counts,
// while the terminal still gets the eleven lines about the display settings, as
// the reader prints them.
TEST(AvisosDeLectura, EtiquetaMalEscritaSeCuentaYLosAjustesNo) {
    nudo.clear();
    barra.clear();
    nombreArchivo = (std::filesystem::temp_directory_path() /
                     ("avisos" + std::to_string(::getpid()) + ".txt")).string();
    std::ofstream(nombreArchivo) << kPorticoMalEscrito;
    testing::internal::CaptureStdout();
    mostrarAnalisis(analisisDePrueba() = leerYResolver());
    const std::string salida = testing::internal::GetCapturedStdout();
    std::filesystem::remove(nombreArchivo);

    const AvisosDeLectura a = avisosDeLectura(analisisDePrueba().lineas);
    ASSERT_EQ(a.advertencias.size(), 1u) << salida;
    EXPECT_NE(a.advertencias[0].find("distribuidaLoclY:"), std::string::npos);
    EXPECT_EQ(cuentaDeAvisos(a), "1 advertencia al leer el archivo: escriba avisos");
    EXPECT_NE(salida.find("Advertencia: no se encontró ningún entero con etiqueta precision:\n"
                          "Advertencia: no se encontró ningún real con etiqueta escalaTexto:\n"),
              std::string::npos)
        << salida;
    EXPECT_NE(salida.find("Advertencia: no se encontró ningún real con etiqueta escalaCarga:\n"),
              std::string::npos);
}

// The list: heading, warnings, then notes, split to the width; when they do not
// all fit, as many whole items as leave room for the line that says how many more
// there are.
TEST(AvisosDeLectura, ListaCortadaAlEspacioQueTiene) {
    AvisosDeLectura a;
    a.advertencias = {"Advertencia: uno", "Advertencia: dos es una advertencia larga de verdad",
                      "Advertencia: tres"};
    a.notas = {"Nota: n"};
    const std::vector<std::string> titulo = {"3 advertencias al leer el archivo (avisos cierra",
                                             "esta lista):"};
    struct Caso {
        std::size_t maximo;
        std::vector<std::string> renglones;
    } casos[] = {
        {20, {"Advertencia: uno", "Advertencia: dos es una advertencia larga de", "verdad",
              "Advertencia: tres", "Nota: n"}},
        {7, {"Advertencia: uno", "Advertencia: dos es una advertencia larga de", "verdad",
             "Advertencia: tres", "Nota: n"}},
        {6, {"Advertencia: uno", "Advertencia: dos es una advertencia larga de", "verdad",
             "... y 2 más: la terminal tiene la lista completa."}},
        {5, {"Advertencia: uno", "... y 3 más: la terminal tiene la lista completa."}},
        {3, {"... y 4 más: la terminal tiene la lista completa."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.maximo);
        const ListaDeAvisos l = listaDeAvisos(a, 50, c.maximo, porBytes);
        EXPECT_EQ(l.titulo, titulo);
        EXPECT_EQ(l.renglones, c.renglones);
        EXPECT_LE(l.titulo.size() + l.renglones.size(), c.maximo);
    }
    const ListaDeAvisos vacia = listaDeAvisos({}, 100, 5, porBytes);
    const std::vector<std::string> sinAdvertencias = {
        "Sin advertencias al leer el archivo (avisos cierra esta lista):"};
    EXPECT_EQ(vacia.titulo, sinAdvertencias);
    EXPECT_TRUE(vacia.renglones.empty());
}

// Lines split at the last space that fits, inside a word only when it alone is
// wider, never inside a UTF-8 character; the text's own breaks are kept.
TEST(PartirTexto, RenglonesQueCaben) {
    struct Caso {
        std::string texto;
        double ancho;
        std::vector<std::string> renglones;
    } casos[] = {
        {"corto", 10, {"corto"}},
        {"", 10, {""}},
        {"una linea que no cabe", 10, {"una linea", "que no", "cabe"}},
        {"abcdefghijklmno xy", 6, {"abcdef", "ghijkl", "mno xy"}},
        {"dos  espacios", 5, {"dos", "espac", "ios"}},
        {"a\nb c d", 3, {"a", "b c", "d"}},
        // "ñ" is two bytes: the split comes before it, not between its bytes.
        {"añoñoño", 4, {"año", "ño", "ño"}},
        {"x", 0, {"x"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(partirEnRenglones(c.texto, c.ancho, porBytes), c.renglones);
    }
}
