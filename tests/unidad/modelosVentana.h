// Test helper: what the window's tests share, with and without a window — the
// portal they draw, and the console as the window starts it.
#pragma once

#include <string>

#include "visor/aislamiento.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"

// A portal: two columns fixed at the base and a beam 4 long, 3 high.
inline const std::string kMarcoPortico =
    "nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 4 0 0\n"
    "barras: 7 1 2  8 2 3  9 4 3\n"
    "seccionRectangular: V 0.3 0.5 2.0e7 0.2 24  7 8 9\n"
    "apoyo: 1 1 1 1 1 1  1 4\n";

// The portal with a load along the beam, one combination.
inline const std::string kPorticoUnCombo =
    kMarcoPortico + "distribuidaLocalY: D -10 -10  8\ncombo: ELU 1.4 D\n";

// The same with a second combination, DOBLE, that doubles every load.
inline const std::string kPorticoDosCombos = kPorticoUnCombo + "combo: DOBLE 2.8 D\nprecision: 2\n";

// The portal whose only load is written under a mistyped tag: ELU keeps no
// load, and nothing but the warning says so. No display setting is given.
inline const std::string kPorticoMalEscrito =
    kMarcoPortico + "distribuidaLoclY: D -10 -10  8\ncombo: ELU 1.4 D\n";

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
