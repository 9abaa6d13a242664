/*
 * Loads display settings into globals. Every setting is first reset to its default, then
 * overwritten when the reader returns a usable value. One table of tags drives both the reading
 * and the recognition of the reader's warnings for omitted tags. A scale added to escalas is
 * therefore filtered from the window as well.
 */
#include "modelo/ajustesVisor.h"

#include <initializer_list>

#include "modelo/globales.h"

namespace {

// One scale: its tag, the global it sets, and the value it takes when the file gives none.
struct Escala {
    const char* etiqueta;
    double* global;
    double porDefecto;
};

// In the order in which they are read (and their warnings printed).
const Escala escalas[] = {
    {"escalaTexto:", &escalaTexto, 0.15}, {"escalaDeflexion:", &escalaDef, 100.0},
    {"escalaMy:", &escalaMy, 0.02},       {"escalaMz:", &escalaMz, 0.02},
    {"escalaVy:", &escalaVy, 0.05},       {"escalaVz:", &escalaVz, 0.05},
    {"escalaN:", &escalaN, 0.01},         {"escalaT:", &escalaT, 0.01},
    {"escalaApoyo:", &escalaApoyo, 0.0},  {"escalaCarga:", &escalaCarga, 0.1},
};

const char* const etiquetaPrecision = "precision:";
constexpr int precisionPorDefecto = 3;

}  // namespace

void leerAjustesVisor(claseLeerArchivo& lector) {
    // Resetting first keeps a second file from inheriting the previous file's values.
    precision = precisionPorDefecto;
    for (const Escala& e : escalas) *e.global = e.porDefecto;

    const int p = lector.getEntero(etiquetaPrecision);
    if (p != -1) precision = p;
    for (const Escala& e : escalas) {
        const double v = lector.getReal(e.etiqueta);
        // A value of 0 or less keeps the default. So escalaApoyo, whose default is 0.0, only
        // changes when given a positive value.
        if (v > 0.0) *e.global = v;
    }
}

bool esAvisoDeAjusteOmitido(const std::string& linea) {
    // The reader's fixed lines for a missing tag (claseLeerArchivo).
    for (const char* tipo : {"entero", "real"}) {
        const std::string inicio =
            std::string("Advertencia: no se encontró ningún ") + tipo + " con etiqueta ";
        // Beyond the fixed prefix, the rest must equal a tag exactly, so warnings about other tags
        // are not hidden.
        if (linea.compare(0, inicio.size(), inicio) != 0) continue;
        const std::string etiqueta = linea.substr(inicio.size());
        if (etiqueta == etiquetaPrecision) return true;
        for (const Escala& e : escalas)
            if (etiqueta == e.etiqueta) return true;
    }
    return false;
}
