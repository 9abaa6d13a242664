// Switches of the input file: a tag followed by 1 (on) or 0 (off, the
// default), such as "segundoOrden:" and "casos:".
#pragma once

#include <string>

#include "modelo/claseLeerArchivo.h"

struct Interruptor {
    std::string etiqueta;    // "segundoOrden:"
    std::string valores;     // what 1 and 0 mean, said when the value is missing
    std::string apagado;     // what stays when the switch is not on
    std::string encendido;   // progress line printed when it is on
};

// Whether the last occurrence of the tag turns the switch on. A missing value
// or one other than 0 and 1 is reported, naming it, and leaves the switch off.
bool leerInterruptor(claseLeerArchivo& lector, const Interruptor& interruptor);
