// The analysis the window shows, part of the state its callbacks share: the
// one the program opened the window with, replaced by each F5. Whatever the
// window writes or draws about second order, modes or combination names comes
// from here.
#pragma once

#include "analisis/resultadoAnalisis.h"

const ResultadoAnalisis& analisisMostrado();
void mostrarAnalisis(ResultadoAnalisis analisis);

// How many analyses the window has been given: a drawing kept from an earlier
// one is known to be stale.
int generacionMostrada();
