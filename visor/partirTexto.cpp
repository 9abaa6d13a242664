/*
 * Splits text at its own line breaks, then splits each line by width with the caller's measure.
 * prefijoQueCabe finds how many bytes fit, and partirLinea moves that cut back to a space and
 * drops the spaces around it.
 */
#include "visor/partirTexto.h"

namespace {

bool esContinuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the longest start of `linea` (whole characters, at least one) no
// wider than `ancho`.
std::size_t prefijoQueCabe(const std::string& linea, double ancho, const MedidaDeTexto& medir) {
    std::size_t cabe = 0;
    for (std::size_t n = 1; n <= linea.size(); ++n) {
        // Only ends on a character boundary are measured.
        if (n < linea.size() && esContinuacion(linea[n])) continue;
        // The first character is kept even when alone it is too wide, so a cut is never zero.
        if (cabe > 0 && medir(linea.substr(0, n)) > ancho) break;
        cabe = n;
    }
    return cabe;
}

void partirLinea(std::string linea, double ancho, const MedidaDeTexto& medir,
                 std::vector<std::string>& renglones) {
    while (medir(linea) > ancho) {
        std::size_t corte = prefijoQueCabe(linea, ancho, medir);
        // When the whole line fits by this count, nothing more can be split off.
        if (corte >= linea.size()) break;
        // Back to the last space that fits, unless the first word alone overflows.
        const std::size_t espacio = linea.rfind(' ', corte);
        // The space must follow some non-space text, so leading spaces never make an empty line.
        if (espacio != std::string::npos && espacio > 0 && linea.find_first_not_of(' ') < espacio)
            corte = espacio;
        std::string resto = linea.substr(corte);
        linea.erase(corte);
        linea.erase(linea.find_last_not_of(' ') + 1);
        renglones.push_back(linea);
        const std::size_t inicio = resto.find_first_not_of(' ');
        linea = inicio == std::string::npos ? std::string() : resto.substr(inicio);
        // Only spaces remained after the cut.
        if (linea.empty()) return;
    }
    renglones.push_back(linea);
}

}  // namespace

std::vector<std::string> partirEnRenglones(const std::string& texto, double ancho,
                                           const MedidaDeTexto& medir) {
    std::vector<std::string> renglones;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fin = texto.find('\n', inicio);
        // Example: a final newline gives an empty last line, since the text after it is empty.
        const std::size_t largo = fin == std::string::npos ? std::string::npos : fin - inicio;
        partirLinea(texto.substr(inicio, largo), ancho, medir, renglones);
        if (fin == std::string::npos) return renglones;
        inicio = fin + 1;
    }
}
