/*
 * Parses tokens as decimal reals or base-10 ints by measuring the leading number by hand and
 * passing only that prefix to strtod or strtoll, so trailing text is ignored and other forms those
 * functions take are excluded. truncarEntero checks range before converting, and textoNumero
 * prints with 15 significant digits.
 */
#include "modelo/numeros.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

bool esDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t saltarDigitos(std::string_view s, std::size_t i) {
    while (i < s.size() && esDigito(s[i])) ++i;
    return i;
}

std::size_t saltarSigno(std::string_view s, std::size_t i) {
    return i < s.size() && (s[i] == '+' || s[i] == '-') ? i + 1 : i;
}

// Length of the longest leading decimal number: [+-] digits [. digits] [(e|E) [+-] digits].
// Hexadecimal, "inf" and "nan", which strtod would also take, are not decimal numbers.
std::size_t largoNumeroDecimal(std::string_view s) {
    std::size_t i = saltarSigno(s, 0);
    const std::size_t inicioEntero = i;
    i = saltarDigitos(s, i);
    bool hayDigitos = i > inicioEntero;
    if (i < s.size() && s[i] == '.') {
        const std::size_t inicioDecimales = i + 1;
        const std::size_t fin = saltarDigitos(s, inicioDecimales);
        // A dot with no digit on either side is not consumed; ".5" and "5." are numbers, "." is
        // not.
        if (hayDigitos || fin > inicioDecimales) i = fin;
        hayDigitos = hayDigitos || fin > inicioDecimales;
    }
    if (!hayDigitos) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        const std::size_t inicioExponente = saltarSigno(s, i + 1);
        const std::size_t fin = saltarDigitos(s, inicioExponente);
        // The exponent counts only with digits: "3e" and "3e+" stop before the e and give 3.
        if (fin > inicioExponente) i = fin;
    }
    return i;
}

}  // namespace

bool leerReal(std::string_view token, double& valor) {
    const std::size_t largo = largoNumeroDecimal(token);
    if (largo == 0) return false;
    const double v = std::strtod(std::string(token.substr(0, largo)).c_str(), nullptr);
    // Refuses overflow such as "1e400", which strtod returns as infinity.
    if (!std::isfinite(v)) return false;
    valor = v;
    return true;
}

bool leerEntero(std::string_view token, int& valor) {
    const std::size_t inicio = saltarSigno(token, 0);
    const std::size_t fin = saltarDigitos(token, inicio);
    if (fin == inicio) return false;
    // errno is cleared first because strtoll sets it only on a range error.
    errno = 0;
    const long long v = std::strtoll(std::string(token.substr(0, fin)).c_str(), nullptr, 10);
    // Also refuses values that fit a long long but not an int, such as 3000000000.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    valor = static_cast<int>(v);
    return true;
}

bool truncarEntero(double valor, int& entero) {
    // Compared as doubles first: converting an out-of-range double is undefined.
    if (!(valor > static_cast<double>(INT_MIN) - 1.0 && valor < static_cast<double>(INT_MAX) + 1.0))
        return false;
    entero = static_cast<int>(valor);
    return true;
}

std::string textoNumero(double valor) {
    std::ostringstream texto;
    // With 15 significant digits 3.0 prints as "3" and 0.1 as "0.1".
    texto.precision(15);
    texto << valor;
    return texto.str();
}
