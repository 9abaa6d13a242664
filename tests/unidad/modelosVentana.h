// Test helper: what the window's tests share, with and without a window — the
// portal they draw, and the console as the window starts it.
#pragma once

#include "visor/aislamiento.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"

// A portal: two columns fixed at the base and a beam 4 long, 3 high, with a
// load along the beam; two combinations, DOBLE doubles every load.
inline const char* const kPorticoDosCombos = R"(
nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 4 0 0
barras: 7 1 2  8 2 3  9 4 3
seccionRectangular: V 0.3 0.5 2.0e7 0.2 24  7 8 9
apoyo: 1 1 1 1 1 1  1 4
distribuidaLocalY: D -10 -10  8
combo: ELU 1.4 D
combo: DOBLE 2.8 D
precision: 2
)";

// The same portal whose only load is written under a mistyped tag: ELU keeps
// no load, and nothing but the warning says so. No display setting is given.
inline const char* const kPorticoMalEscrito = R"(
nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 4 0 0
barras: 7 1 2  8 2 3  9 4 3
seccionRectangular: V 0.3 0.5 2.0e7 0.2 24  7 8 9
apoyo: 1 1 1 1 1 1  1 4
distribuidaLoclY: D -10 -10  8
combo: ELU 1.4 D
)";

// Every switch at its start value, an empty line, the first prompt, every node
// and member shown.
inline void consolaNueva() {
    iniciarInterruptores();
    comando.clear();
    dialogo = dialogoInicial;
    nudosAislados.resize(0);
    barrasAisladas.resize(0);
    ajustarListasVisibles();
}
