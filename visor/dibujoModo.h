// Drawing of one natural or buckling mode: the model displaced along the mode
// shape, and the overlay's line that names the mode with its frequency and
// period, or its combination and critical factor.
#pragma once

#include <string>

// Mode k (from 0) displaced so that its largest node translation measures
// amplitud model units (negative amplitudes show the other half of the
// swing). A mode that only turns nodes is scaled by its largest rotation
// times the model's diagonal instead. Members follow their cubic shape
// between the displaced nodes.
void plotModo(int k, double amplitud);
// Buckling mode k (from 0) of combination j, drawn the same way.
void plotModoPandeo(int j, int k, double amplitud);

// "Modo 1: f = 2.5 Hz, T = 0.4 s" for mode k (from 0).
std::string textoModo(int k);
// "Pandeo de ELU1, modo 1: factor crítico = 7.896" for buckling mode k of
// combination j (the window's bitmap fonts have no Greek letters).
std::string textoModoPandeo(int j, int k);
