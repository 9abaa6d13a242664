/*
 * Splits a DXF text stream into group-code/value pairs. All lines are read first; a leading
 * byte-order mark and trailing blank lines are dropped. The lines are then taken two at a time:
 * the first is parsed as an integer code and the second is trimmed as its value. Reading stops at
 * a 0/"EOF" pair, at a code line that is not an integer, or at a code with no value line. The last
 * two cases print a warning, and the pairs read so far are returned.
 */
#include "paresDxf.h"

#include <charconv>

namespace {

// Trims spaces, tabs, CR and LF from both ends, and a line of blanks alone gives "". Removing the
// CR, which getline leaves in place, is what lets CR LF files parse.
std::string recortar(const std::string& texto) {
    const char* blancos = " \t\r\n";
    const auto primero = texto.find_first_not_of(blancos);
    if (primero == std::string::npos) {
        return "";
    }
    const auto ultimo = texto.find_last_not_of(blancos);
    return texto.substr(primero, ultimo - primero + 1);
}

// Some editors put a byte-order mark in front of the first line.
void quitarMarcaBom(std::string& linea) {
    const std::string bom = "\xEF\xBB\xBF";
    if (linea.compare(0, bom.size(), bom) == 0) {
        linea.erase(0, bom.size());
    }
}

// Lines of the file, without the blank lines that some programs leave at its end.
std::vector<std::string> leerLineas(std::istream& entrada) {
    std::vector<std::string> lineas;
    std::string linea;
    while (std::getline(entrada, linea)) {
        lineas.push_back(linea);
    }
    if (!lineas.empty()) {
        quitarMarcaBom(lineas.front());
    }
    while (!lineas.empty() && recortar(lineas.back()).empty()) {
        lineas.pop_back();
    }
    return lineas;
}

// The whole text must be the integer: "10" passes, while "10a" fails because from_chars stops
// before fin, and "" fails.
bool convertirCodigo(const std::string& texto, int& codigo) {
    const char* fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fin, codigo);
    return !texto.empty() && r.ec == std::errc() && r.ptr == fin;
}

// Long garbage (a binary file, say) is cut so that the message stays readable.
std::string muestra(const std::string& texto) {
    const std::size_t largo = 40;
    return texto.size() <= largo ? texto : texto.substr(0, largo) + "...";
}

}  // namespace

std::vector<ParDxf> leerParesDxf(std::istream& entrada, const std::string& ruta,
                                 std::ostream& avisos) {
    const std::vector<std::string> lineas = leerLineas(entrada);
    std::vector<ParDxf> pares;
    for (std::size_t i = 0; i < lineas.size(); i += 2) {
        const int noLinea = static_cast<int>(i) + 1;
        const std::string textoCodigo = recortar(lineas[i]);
        int codigo = 0;
        if (!convertirCodigo(textoCodigo, codigo)) {
            avisos << "Advertencia: " << ruta << ", línea " << noLinea
                   << ": se esperaba un código de grupo DXF (un entero) y se encontró \""
                   << muestra(textoCodigo) << "\"; el resto del archivo no se lee.\n";
            break;
        }
        // A code on the last kept line has no value after it. With five kept lines, i = 4 reaches
        // this.
        if (i + 1 == lineas.size()) {
            avisos << "Advertencia: " << ruta << ", línea " << noLinea
                   << ": el archivo termina tras el código de grupo " << codigo
                   << ", sin su valor.\n";
            break;
        }
        pares.push_back({codigo, recortar(lineas[i + 1]), noLinea + 1});
        // Nothing after the marker is parsed, so trailing data cannot produce warnings.
        if (codigo == 0 && pares.back().valor == "EOF") {
            break;
        }
    }
    return pares;
}
