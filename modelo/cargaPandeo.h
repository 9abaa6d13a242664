// "pandeo:" n asks for the n lowest buckling modes of every combination: the
// critical load factors of its first-order axial forces.
#pragma once

#include "modelo/claseLeerArchivo.h"

// The number of buckling modes the last "pandeo:" block asks for; 0 without
// the tag, and after a value that cannot be a number of modes (reported).
int leerPandeo(claseLeerArchivo& lector);
