#include "modelo/ajustesVisor.h"

#include "modelo/globales.h"

namespace {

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

constexpr int precisionPorDefecto = 3;

}  // namespace

void leerAjustesVisor(claseLeerArchivo& lector) {
    precision = precisionPorDefecto;
    for (const Escala& e : escalas) *e.global = e.porDefecto;

    const int p = lector.getEntero("precision:");
    if (p != -1) precision = p;
    for (const Escala& e : escalas) {
        const double v = lector.getReal(e.etiqueta);
        if (v > 0.0) *e.global = v;
    }
}
