// Display settings of the input file ("precision:", "escalaTexto:", ...):
// defaults first, then the file's values.
#pragma once

#include <string>

#include "modelo/claseLeerArchivo.h"

// A missing tag keeps the default (the reader warns); so do a precision of -1
// and a scale that is not greater than 0.
void leerAjustesVisor(claseLeerArchivo& lector);

// Whether a printed line is the reader's warning for a display setting the file
// leaves out ("Advertencia: no se encontró ningún real con etiqueta escalaMy:").
// A file may leave them all out: the window neither counts nor lists these lines,
// which would bury the real warnings.
bool esAvisoDeAjusteOmitido(const std::string& linea);
