// Supports of the nodes ("apoyo:") and sections, materials and rolls of the
// members ("seccionRectangular:", "seccionGenerica:", "rotacionBarra:").
#pragma once

#include "elementos/avisos.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/numeracion.h"

// Each block's six restraint codes go to its nodes; a later block overrides.
// A code other than 0 (free) and 1 (held) is an error: what was meant by it
// cannot be known (it is stored as held, as any code other than 0).
void aplicarApoyos(claseLeerArchivo& lector, const Numeracion& nudos, ErroresEntrada& errores);

// Later blocks of one kind override earlier ones; the caller applies the
// generic sections after the rectangular ones. Section or material values
// that cannot be right are reported, naming the section, and stored anyway.
void aplicarSeccionesRectangulares(claseLeerArchivo& lector, const Numeracion& barras);
void aplicarSeccionesGenericas(claseLeerArchivo& lector, const Numeracion& barras);

void aplicarRotaciones(claseLeerArchivo& lector, const Numeracion& barras);
