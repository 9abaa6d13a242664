// Load blocks of the input file: point loads on nodes ("puntual:") and
// distributed loads on members ("distribuidaLocalX:" ... "distribuidaGlobal:").
// Each block belongs to the load case named right after its tag.
#pragma once

#include <vector>

#include "modelo/claseLeerArchivo.h"
#include "modelo/ecoEntrada.h"
#include "modelo/numeracion.h"

void aplicarCargasPuntuales(claseLeerArchivo& lector, const Numeracion& nudos,
                            std::vector<BloqueCarga>& aplicados);

// All five kinds, in a fixed order, each followed by its progress line when
// the file has blocks of that kind. Blocks are read even without members, so
// that their references are reported.
void aplicarCargasDistribuidas(claseLeerArchivo& lector, const Numeracion& barras,
                               std::vector<BloqueCarga>& aplicados);
