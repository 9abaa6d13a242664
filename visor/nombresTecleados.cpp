/*
 * Folds the letter case of ASCII and two-byte Latin-1 letters in UTF-8 text, and matches typed
 * names against a list by exact or folded lookup, by a nearest-name suggestion and by Tab
 * completion. Folding never changes a text's byte count, so a length found in folded text also
 * cuts the original name.
 */
#include "visor/nombresTecleados.h"

#include <algorithm>
#include <string_view>

#include "modelo/etiquetasParecidas.h"

namespace {

// A suggestion is at most this many single-byte edits away (an accent is one or two).
constexpr int maximaDistancia = 2;

bool esContinuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::vector<std::string> enMinusculas(const std::vector<std::string>& nombres) {
    std::vector<std::string> r;
    r.reserve(nombres.size());
    for (const std::string& n : nombres) r.push_back(enMinusculasLatin1(n));
    return r;
}

// Bytes at the start of every text that all of them share, cut back to a whole
// UTF-8 character.
std::size_t comienzoComun(const std::vector<std::string>& textos) {
    // Only called with a non-empty list; the shared length starts at the first text's size and
    // only shrinks.
    const std::string& primero = textos.front();
    std::size_t n = primero.size();
    for (const std::string& t : textos) {
        std::size_t k = 0;
        while (k < n && k < t.size() && t[k] == primero[k]) ++k;
        n = k;
    }
    while (n > 0 && n < primero.size() && esContinuacion(primero[n])) --n;
    return n;
}

}  // namespace

std::string enMinusculasLatin1(const std::string& utf8) {
    std::string r = utf8;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < r.size()) {
            // U+00C0 to U+00DE (C3 80 to C3 9E) are the Latin-1 capitals, but for the
            // multiplication sign U+00D7; each one's small letter is 0x20 further on.
            const unsigned char siguiente = static_cast<unsigned char>(r[++i]);
            // The read above moved i onto the second byte, which the loop's step then passes; Í
            // (C3 8D) becomes í (C3 AD).
            if (siguiente >= 0x80 && siguiente <= 0x9E && siguiente != 0x97)
                r[i] = static_cast<char>(siguiente + 0x20);
        }
    }
    return r;
}

NombreHallado hallarNombre(const std::string& tecleado, const std::vector<std::string>& nombres) {
    NombreHallado h;
    // From the end, so the last of repeated exact names wins.
    for (std::size_t i = nombres.size(); i-- > 0;) {
        if (nombres[i] == tecleado) {
            h.indice = static_cast<int>(i);
            return h;
        }
    }
    const std::string buscado = enMinusculasLatin1(tecleado);
    // indice keeps the last folded match; dudosos takes each distinct spelling once, so a repeated
    // name alone is not ambiguous.
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (enMinusculasLatin1(nombres[i]) != buscado) continue;
        h.indice = static_cast<int>(i);
        if (std::find(h.dudosos.begin(), h.dudosos.end(), nombres[i]) == h.dudosos.end())
            h.dudosos.push_back(nombres[i]);
    }
    // Example: sismo against SISMO and Sismo leaves two doubts and no index; against SISMO twice,
    // one spelling and indice 1.
    if (h.dudosos.size() > 1) {
        h.indice = -1;
    } else {
        h.dudosos.clear();
    }
    return h;
}

int nombreSugerido(const std::string& tecleado, const std::vector<std::string>& nombres) {
    const std::vector<std::string> minusculas = enMinusculas(nombres);
    const std::vector<std::string_view> candidatos(minusculas.begin(), minusculas.end());
    const std::string parecido =
        nombreParecido(enMinusculasLatin1(tecleado), candidatos, maximaDistancia);
    if (parecido.empty()) return -1;
    // The first folded name equal to the suggestion gives the index, so of names alike but for
    // case the first wins.
    return static_cast<int>(std::find(minusculas.begin(), minusculas.end(), parecido) -
                            minusculas.begin());
}

Completado completar(const std::string& tecleado, const std::vector<std::string>& nombres) {
    const std::string comienzo = enMinusculasLatin1(tecleado);
    Completado c{tecleado, {}};
    std::vector<std::string> minusculas;
    for (const std::string& n : nombres) {
        const std::string m = enMinusculasLatin1(n);
        // A name shorter than the typed text fails this compare; an empty typed text matches every
        // name.
        if (m.compare(0, comienzo.size(), comienzo) != 0) continue;
        if (std::find(c.nombres.begin(), c.nombres.end(), n) != c.nombres.end()) continue;
        c.nombres.push_back(n);
        minusculas.push_back(m);
    }
    // The folded shared length cuts the first name in its own case: sis against Sismo and SISMICO
    // gives Sism.
    if (!c.nombres.empty()) c.linea = c.nombres.front().substr(0, comienzoComun(minusculas));
    return c;
}

std::string listaDeNombres(const std::vector<std::string>& nombres, std::size_t maximo) {
    std::string t;
    for (std::size_t i = 0; i < nombres.size() && i < maximo; ++i) {
        t += (i == 0 ? "" : ", ") + nombres[i];
    }
    if (nombres.size() > maximo) t += " y " + std::to_string(nombres.size() - maximo) + " más";
    return t;
}
