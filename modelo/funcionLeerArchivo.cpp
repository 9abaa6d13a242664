// Placeholder body, replaced by the real implementation.
#include "modelo/funcionLeerArchivo.h"

void funcionLeerArchivo() {}
