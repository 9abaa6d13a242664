/*
 * Reads the whole input file once, splits it into blank-separated tokens and answers every tagged
 * query from that list. Tokens are views into contenido; word tokens are indexed by position when
 * the file is set, numeric-looking tags only when first asked for. Each query finds the n-th
 * occurrence of a tag and reads a word or a run of numeric tokens at an offset after it. An
 * unusable value is reported once per token position, whichever query reaches it.
 */
#include "modelo/claseLeerArchivo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "modelo/numeros.h"
#include "elementos/avisos.h"

namespace {

// Returned by reference for a tag that never occurs, so it has to outlive every call.
const std::vector<std::size_t> sinOcurrencias;

std::string entreComillas(std::string_view texto) { return "\"" + std::string(texto) + "\""; }

// The separators of formatted stream input in the classic locale.
bool esBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The whole file, read in blocks; false when it cannot be opened or a read
// fails (what was read before the failure is kept).
bool leerContenido(const std::string& ruta, std::vector<char>& contenido) {
    std::error_code error;
    if (std::filesystem::is_directory(ruta, error)) return false;
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) return false;
    // Blocks of 64 KiB; gcount keeps the short last block. End of file sets eof and fail but not
    // bad, so a complete read returns true.
    std::vector<char> bloque(1 << 16);
    do {
        archivo.read(bloque.data(), static_cast<std::streamsize>(bloque.size()));
        contenido.insert(contenido.end(), bloque.data(), bloque.data() + archivo.gcount());
    } while (archivo);
    return !archivo.bad();
}

std::size_t contarTokens(const std::vector<char>& texto) {
    std::size_t n = 0;
    bool dentro = false;
    for (const char c : texto) {
        const bool blanco = esBlanco(c);
        if (!blanco && !dentro) ++n;
        dentro = !blanco;
    }
    return n;
}

// Maximal runs of non-blank characters, as views into texto. The list is
// allocated once at its final size: a large file has hundreds of thousands
// of tokens, and growing the list would touch about twice that memory.
std::vector<std::string_view> separarTokens(const std::vector<char>& texto) {
    std::vector<std::string_view> tokens;
    tokens.reserve(contarTokens(texto));
    const char* const fin = texto.data() + texto.size();
    for (const char* p = texto.data(); p != fin;) {
        while (p != fin && esBlanco(*p)) ++p;
        const char* const inicio = p;
        while (p != fin && !esBlanco(*p)) ++p;
        if (p != inicio) tokens.emplace_back(inicio, static_cast<std::size_t>(p - inicio));
    }
    return tokens;
}

}  // namespace

void claseLeerArchivo::setNombreArchivo(std::string nombre) {
    rutaArchivo = std::move(nombre);
    // Everything from a previous file is cleared, the warned positions too, so a second file
    // reports its own bad values. Tokens are built only after contenido holds the whole file,
    // since they point into it.
    tokens.clear();
    indice.clear();
    indiceNumeros.clear();
    avisados.clear();
    contenido.clear();
    legible = leerContenido(rutaArchivo, contenido);
    tokens = separarTokens(contenido);
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (!esNumero(tokens[i])) indice[tokens[i]].push_back(i);
}

bool claseLeerArchivo::getArchivoLegible() const { return legible; }

// A title may hold a word ending in a colon ("Obra: Torre Norte"); a tag is
// followed by its numbers, after at most a name.
std::string claseLeerArchivo::getEncabezado() const {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // In "Obra: Torre Norte nudos: 1 0 0 0", "Obra:" has two words after it and is skipped;
        // "nudos:" has 1 right after it, so the header is "Obra: Torre Norte". Looking two tokens
        // on covers a tag followed by a name.
        const bool numeroCerca = (i + 1 < tokens.size() && esNumero(tokens[i + 1])) ||
                                 (i + 2 < tokens.size() && esNumero(tokens[i + 2]));
        if (tokens[i].back() != ':' || !numeroCerca) continue;
        const char* const inicio = contenido.data();
        std::string_view texto(inicio, static_cast<std::size_t>(tokens[i].data() - inicio));
        while (!texto.empty() && esBlanco(texto.back())) texto.remove_suffix(1);
        while (!texto.empty() && esBlanco(texto.front())) texto.remove_prefix(1);
        return std::string(texto);
    }
    return "";
}

// A word ending in ':' is never a number, so the index of words holds them all.
std::vector<std::string> claseLeerArchivo::getPalabrasConDosPuntos() const {
    std::vector<std::pair<std::size_t, std::string_view>> palabras;
    // Each tag is placed at its first occurrence, so after sorting the list follows the order in
    // which tags first appear; a lone ":" is left out.
    for (const auto& [palabra, posiciones] : indice)
        if (palabra.size() > 1 && palabra.back() == ':')
            palabras.emplace_back(posiciones.front(), palabra);
    std::sort(palabras.begin(), palabras.end());
    std::vector<std::string> resultado;
    resultado.reserve(palabras.size());
    for (const auto& p : palabras) resultado.emplace_back(p.second);
    return resultado;
}

const claseLeerArchivo::Posiciones& claseLeerArchivo::ocurrencias(const std::string& etiqueta) {
    if (!esNumero(etiqueta)) {
        const auto encontrada = indice.find(etiqueta);
        return encontrada == indice.end() ? sinOcurrencias : encontrada->second;
    }
    // A numeric-looking tag is found by one scan of all tokens, and its positions are kept in
    // indiceNumeros for later calls.
    const auto [entrada, nueva] = indiceNumeros.try_emplace(etiqueta);
    if (nueva)
        for (std::size_t i = 0; i < tokens.size(); ++i)
            if (tokens[i] == etiqueta) entrada->second.push_back(i);
    return entrada->second;
}

bool claseLeerArchivo::inicioGrupo(const std::string& etiqueta, int n, int k,
                                   std::size_t& inicio) {
    const Posiciones& pos = ocurrencias(etiqueta);
    if (n < 1 || static_cast<std::size_t>(n) > pos.size() || k < 0) return false;
    // n counts occurrences from 1 and k counts tokens after the tag: a tag at token 10 with k = 2
    // gives 13. The position may lie past the end; callers check.
    inicio = pos[n - 1] + 1 + static_cast<std::size_t>(k);
    return true;
}

std::size_t claseLeerArchivo::finDeNumeros(std::size_t inicio) const {
    std::size_t fin = inicio;
    while (fin < tokens.size() && esNumero(tokens[fin])) ++fin;
    return fin;
}

void claseLeerArchivo::avisarUnaVez(std::size_t pos, const std::string& texto) {
    if (avisados.insert(pos).second)
        avisar(rutaArchivo, texto);
}

double claseLeerArchivo::valorEnBloque(std::size_t pos, const std::string& etiqueta) {
    double valor = 0.0;
    // The token passed esNumero but may still not convert; it is reported once for its position
    // and taken as 0.
    if (!leerReal(tokens[pos], valor)) {
        avisarUnaVez(pos, "el valor " + entreComillas(tokens[pos]) + " después de la etiqueta " +
                              etiqueta + " no es un número utilizable; se toma 0");
        valor = 0.0;
    }
    return valor;
}

template <typename T>
bool claseLeerArchivo::ultimoValor(const std::string& etiqueta,
                                   bool (*convertir)(std::string_view, T&), T& valor) {
    bool hayValor = false;
    std::size_t consumido = 0;  // tokens before this position were read as values
    // Occurrences are read in file order and the last usable value wins: "x: 1 x: 2" gives 2. An
    // occurrence that was itself the value of the previous one is skipped.
    for (const std::size_t p : ocurrencias(etiqueta)) {
        if (p < consumido) continue;
        if (p + 1 >= tokens.size()) {
            avisarUnaVez(p, "la etiqueta " + etiqueta +
                                " es el último dato del archivo y le falta su valor");
            break;
        }
        consumido = p + 2;
        T leido{};
        if (convertir(tokens[p + 1], leido)) {
            valor = leido;
            hayValor = true;
        } else {
            avisarUnaVez(p + 1, "el valor " + entreComillas(tokens[p + 1]) + " de la etiqueta " +
                                    etiqueta + " no es un número utilizable; se ignora");
        }
    }
    return hayValor;
}

int claseLeerArchivo::getNoEtiquetas(std::string etiqueta) {
    return static_cast<int>(ocurrencias(etiqueta).size());
}

std::size_t claseLeerArchivo::getPosicion(std::string etiqueta, int n) {
    std::size_t inicio = 0;
    return inicioGrupo(etiqueta, n, 0, inicio) ? inicio - 1 : tokens.size();
}

int claseLeerArchivo::getEntero(std::string etiqueta) {
    int valor = -1;
    if (ultimoValor<int>(etiqueta, leerEntero, valor)) return valor;
    // The "not found" warning is only for a tag that never occurs; otherwise ultimoValor has
    // already warned about each unusable value.
    if (ocurrencias(etiqueta).empty())
        avisar("", "no se encontró ningún entero con etiqueta " + etiqueta);
    return -1;
}

double claseLeerArchivo::getReal(std::string etiqueta) {
    double valor = -1.0;
    if (ultimoValor<double>(etiqueta, leerReal, valor)) return valor;
    if (ocurrencias(etiqueta).empty())
        avisar("", "no se encontró ningún real con etiqueta " + etiqueta);
    return -1.0;
}

std::string claseLeerArchivo::getString(std::string etiqueta, int n) {
    std::size_t inicio = 0;
    // The token right after the tag, word or number; a tag at the very end of the file warns and
    // gives "".
    if (!inicioGrupo(etiqueta, n, 0, inicio)) return "";
    if (inicio >= tokens.size()) {
        avisarUnaVez(inicio - 1, "la etiqueta " + etiqueta +
                                     " es el último dato del archivo y le falta su nombre");
        return "";
    }
    return std::string(tokens[inicio]);
}

std::string claseLeerArchivo::getPalabra(std::string etiqueta, int n, int k) {
    std::size_t inicio = 0;
    if (!inicioGrupo(etiqueta, n, k, inicio) || inicio >= tokens.size()) return "";
    return std::string(tokens[inicio]);
}

Eigen::MatrixXd claseLeerArchivo::getMatriz(std::string etiqueta, int columnas) {
    // A run ends at its first non-numeric token, which is consumed with it: a
    // tag right after a run is not a new occurrence.
    std::vector<std::size_t> posiciones;
    std::size_t consumido = 0;
    for (const std::size_t p : ocurrencias(etiqueta)) {
        if (p < consumido) continue;
        // The runs of all occurrences are joined before the shape check: "nudos: 1 0 0 0 x nudos:
        // 2 1 0 0" with four columns gives a 2 by 4 matrix. A total not divisible by columnas
        // gives an empty matrix, not a partial one.
        const std::size_t fin = finDeNumeros(p + 1);
        for (std::size_t i = p + 1; i < fin; ++i) posiciones.push_back(i);
        consumido = fin + 1;
    }
    if (columnas < 1 || posiciones.size() % static_cast<std::size_t>(columnas) != 0) {
        std::cout << "Faltan datos para completar la matriz " << etiqueta << std::endl;
        return Eigen::MatrixXd();
    }
    const Eigen::Index filas = static_cast<Eigen::Index>(posiciones.size()) / columnas;
    Eigen::MatrixXd matriz(filas, columnas);
    for (Eigen::Index f = 0; f < filas; ++f)
        for (Eigen::Index c = 0; c < columnas; ++c)
            matriz(f, c) = valorEnBloque(posiciones[f * columnas + c], etiqueta);
    return matriz;
}

std::vector<double> claseLeerArchivo::getMatrizEtiquetaRepetida(std::string etiqueta, int n,
                                                                int k) {
    std::vector<double> valores;
    std::size_t inicio = 0;
    if (!inicioGrupo(etiqueta, n, k, inicio)) return valores;
    const std::size_t fin = finDeNumeros(inicio);
    for (std::size_t i = inicio; i < fin; ++i) valores.push_back(valorEnBloque(i, etiqueta));
    return valores;
}

std::vector<double> claseLeerArchivo::getFactoresEtiqueta(std::string etiqueta, int n, int k) {
    std::vector<double> factores;
    std::size_t i = 0;
    if (!inicioGrupo(etiqueta, n, k, i)) return factores;
    // A pair needs its name: a factor at the very end of the file is dropped.
    for (; i + 1 < tokens.size() && esNumero(tokens[i]); i += 2)
        factores.push_back(valorEnBloque(i, etiqueta));
    return factores;
}

std::vector<std::string> claseLeerArchivo::getNombresDeFactores(std::string etiqueta, int n,
                                                               int k) {
    std::vector<std::string> nombres;
    std::size_t i = 0;
    if (!inicioGrupo(etiqueta, n, k, i)) return nombres;
    for (; i + 1 < tokens.size() && esNumero(tokens[i]); i += 2)
        nombres.emplace_back(tokens[i + 1]);
    return nombres;
}

bool claseLeerArchivo::esNumero(std::string_view token) {
    // Only the character set is checked, so an empty string, "-" or "e" count as numbers here, and
    // leerReal decides whether the value is usable.
    return token.find_first_not_of("1234567890+-.e") == std::string_view::npos;
}
