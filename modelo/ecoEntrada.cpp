/*
 * Defines the one program-wide EcoEntrada, starting empty.
 */
#include "modelo/ecoEntrada.h"

EcoEntrada ecoEntrada;
