/*
 * Runs the DXF conversion end to end: reads the group pairs, extracts points and lines, connects
 * lines into members, prints tables and notes, then writes the data file. Every failure before the
 * final step returns 1 without opening the output file, so an earlier output is left untouched.
 */
#include "lectorNudosBarras3DV2.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "conexionBarras.h"
#include "entidadesDxf.h"
#include "paresDxf.h"
#include "salidaDxf.h"

namespace {

// A drawing that cannot be read must not leave behind an empty skeleton in place of
// the user's earlier output.
int avisarDibujoIlegible(const std::string& rutaDxf, const std::string& motivo) {
    std::cout << "Error: el archivo DXF \"" << rutaDxf << "\" " << motivo << "; "
              << archivoSalida << " no se modifica.\n";
    return 1;
}

int escribirSalida(const std::string& texto) {
    std::ofstream salida(archivoSalida, std::ios::binary);
    salida << texto;
    salida.close();
    // Checked after close so that a failure while flushing the text is also reported.
    if (!salida) {
        std::cout << "Error: no se puede escribir " << archivoSalida
                  << " en la carpeta de trabajo.\n";
        return 1;
    }
    return 0;
}

}  // namespace

int lectorNudosBarras3DV2(const std::string& rutaDxf) {
    std::error_code error;
    std::ifstream entrada(rutaDxf, std::ios::binary);
    // is_directory catches a path that opens as a stream yet is a folder. The error_code overload
    // reports problems instead of throwing.
    if (!entrada || std::filesystem::is_directory(rutaDxf, error)) {
        return avisarDibujoIlegible(rutaDxf, "no se puede leer");
    }
    const std::vector<ParDxf> pares = leerParesDxf(entrada, rutaDxf, std::cout);
    // Only bad() signals a read error here. Reaching end of file sets eofbit and failbit, which is
    // expected once every pair has been read.
    if (entrada.bad()) {
        return avisarDibujoIlegible(rutaDxf, "no se puede leer");
    }
    const std::optional<DibujoDxf> dibujo = extraerEntidades(pares, rutaDxf, std::cout);
    if (!dibujo) {
        return avisarDibujoIlegible(rutaDxf, "no tiene sección ENTITIES: no es un dibujo DXF");
    }
    const BarrasDxf barras = conectarLineas(*dibujo);
    const std::vector<std::string> capas = listaDeCapas(barras.capasBarras);
    std::cout << textoConsola(*dibujo, barras, capas) << textoNotas(barras, capas);
    return escribirSalida(textoDatosVelmora(dibujo->puntos, barras, capas));
}
