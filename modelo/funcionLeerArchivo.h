// Builds the whole model (nodes, members, supports, sections, rotations, loads,
// combinations, display settings) from the file named by nombreArchivo.
// Requires nudo and barra to be empty. The options are kept in the result.
#pragma once

#include "modelo/modeloLeido.h"

ModeloLeido funcionLeerArchivo(OpcionesLectura opciones = {});
