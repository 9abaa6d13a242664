// Load blocks that act on part of a member: "puntualBarra:",
// "puntualBarraGlobal:", "distribuidaParcial:", "distribuidaParcialGlobal:"
// and "temperatura:". Each block belongs to the load case named after its tag;
// a, b are distances from the member's start node.
#pragma once

#include <vector>

#include "modelo/claseLeerArchivo.h"
#include "modelo/ecoEntrada.h"
#include "modelo/numeracion.h"

// All five kinds, each followed by its progress line when the file has blocks
// of that kind. A load that cannot act on a member (a position off the member,
// b not beyond a, no direction, a temperature difference over no depth) is
// reported with its tag, member, case and value and left off that member.
void aplicarCargasTramo(claseLeerArchivo& lector, const Numeracion& barras,
                        std::vector<BloqueCarga>& aplicados);
