/*
 * Tests leerParesDxf on short texts. leer gathers the pairs and the warnings written for
 * "dibujo.dxf". esperarPares then checks the code, value and line number of each pair. The cases
 * cover line endings, a byte-order mark, padding, the EOF mark, and the errors that stop reading.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "paresDxf.h"

namespace {

struct Lectura {
    std::vector<ParDxf> pares;
    std::string avisos;
};

Lectura leer(const std::string& texto) {
    std::istringstream entrada(texto);
    std::ostringstream avisos;
    Lectura l;
    l.pares = leerParesDxf(entrada, "dibujo.dxf", avisos);
    l.avisos = avisos.str();
    return l;
}

void esperarPares(const Lectura& l, const std::vector<ParDxf>& esperados) {
    // A count mismatch ends the helper here, so the loop never indexes beyond the pairs that were
    // read.
    ASSERT_EQ(l.pares.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(l.pares[i].codigo, esperados[i].codigo) << "par " << i;
        EXPECT_EQ(l.pares[i].valor, esperados[i].valor) << "par " << i;
        EXPECT_EQ(l.pares[i].linea, esperados[i].linea) << "par " << i;
    }
}

}  // namespace

// Windows writers end lines with CR LF, some editors add a byte-order mark, codes are
// right-aligned with blanks and files may end with blank lines: all read alike.
TEST(ParesDxf, FinesDeLineaMarcaBomYBlancosDanLosMismosPares) {
    const std::vector<ParDxf> esperados = {{0, "SECTION", 2}, {2, "ENTITIES", 4}};
    // The third text has no final newline; the fourth has padded values and blank trailing lines,
    // with and without CR.
    for (const std::string texto : {"  0\nSECTION\n  2\nENTITIES\n",
                                    "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n",
                                    "\xEF\xBB\xBF  0\nSECTION\n  2\nENTITIES",
                                    "0\nSECTION \n2\n  ENTITIES\n\n\r\n"}) {
        SCOPED_TRACE(texto);
        const Lectura l = leer(texto);
        esperarPares(l, esperados);
        EXPECT_EQ(l.avisos, "");
    }
}

TEST(ParesDxf, LaMarcaEofTerminaLaLectura) {
    const Lectura l = leer("  0\nEOF\nbasura tras el final\n");
    esperarPares(l, {{0, "EOF", 2}});
    EXPECT_EQ(l.avisos, "");
}

TEST(ParesDxf, UnCodigoIlegibleOSinValorDetieneLaLecturaConAviso) {
    const Lectura ilegible = leer("  0\nSECTION\nBYLAYER\nENTITIES\n  0\nPOINT\n");
    esperarPares(ilegible, {{0, "SECTION", 2}});
    EXPECT_EQ(ilegible.avisos,
              "Advertencia: dibujo.dxf, línea 3: se esperaba un código de grupo DXF (un "
              "entero) y se encontró \"BYLAYER\"; el resto del archivo no se lee.\n");

    const Lectura sinValor = leer("  0\nSECTION\n 30\n");
    esperarPares(sinValor, {{0, "SECTION", 2}});
    EXPECT_EQ(sinValor.avisos,
              "Advertencia: dibujo.dxf, línea 3: el archivo termina tras el código de grupo "
              "30, sin su valor.\n");
}
