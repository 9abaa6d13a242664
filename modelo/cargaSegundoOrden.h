// "segundoOrden:" 1 asks for a second-order (P-Delta) analysis of every
// combination; 0, the default, for the first-order one.
#pragma once

#include "modelo/claseLeerArchivo.h"

// Whether the last "segundoOrden:" of the file asks for it. A missing value
// or one other than 0 and 1 is reported, naming it, and the analysis stays
// first order.
bool leerSegundoOrden(claseLeerArchivo& lector);
