/*
 * Defines the one program-wide DatosModales; it starts with noModos 0, so no modes are asked for.
 */
#include "modelo/datosModales.h"

DatosModales datosModales;
