// Display settings of the input file ("precision:", "escalaTexto:", ...):
// defaults first, then the file's values.
#pragma once

#include "modelo/claseLeerArchivo.h"

// A missing tag keeps the default (the reader warns); so do a precision of -1
// and a scale that is not greater than 0.
void leerAjustesVisor(claseLeerArchivo& lector);
