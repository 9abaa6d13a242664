// The response-spectrum part of the input file: "espectro:" NAME, then pairs
// of period and spectral acceleration; "sismo:" CASE NAME dx dy dz zeta.
#pragma once

#include "elementos/avisos.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/datosModales.h"
#include "modelo/datosSismicos.h"
#include "modelo/ecoEntrada.h"

// Every spectrum and seismic case of the file. A seismic case that cannot be
// used as written is an error, not a warning: leaving it out would leave the
// earthquake out of every combination that names it.
DatosSismicos leerDatosSismicos(claseLeerArchivo& lector, ErroresEntrada& errores);

// The seismic cases are made of the natural modes: without "modos:" (or with
// one that asks for none) they are an error.
void exigirModos(const DatosSismicos& sismo, const DatosModales& modales, ErroresEntrada& errores);

// A case is either seismic or static: a load block of a seismic case's name
// is an error (its loads and the spectrum cannot share one name).
void revisarCasosSismicos(const DatosSismicos& sismo, const std::vector<BloqueCarga>& aplicados,
                          ErroresEntrada& errores);
