// The console's "plotModo" and "plotPandeo" commands: each asks for a mode
// number and animates that natural mode, or that buckling mode of the first
// active combination that has buckling modes (of the first combination that
// has them when none is active), or stops it when it is the one
// already animated. The animation is one of the result drawings: turning it
// on turns the others off, and any of them turns it off. Window-free, like the
// rest of the command chain.
#pragma once

#include <string>

extern const std::string dialogoModo;        // the mode-number prompts
extern const std::string dialogoModoPandeo;
extern const std::string comandoPlotModo;    // "plotModo"
extern const std::string comandoPlotPandeo;  // "plotPandeo"

// Enlargement of the animated mode, changed by '+' and '-' while it is shown.
extern double escalaModo;

// Number (from 1) of the mode being animated; 0 when the switch is off or the
// mode no longer exists (the model was reloaded with fewer modes).
int modoAnimado();

// The buckling mode being animated: its combination (from 0) and number (from
// 1); modo 0 when none is (a natural mode, the switch off, or a model
// reloaded without it).
struct ModoPandeo {
    int combinacion = -1;
    int modo = 0;
};
ModoPandeo modoPandeoAnimado();

// The chain's rows for the prompt and for "plotModo" itself; whether one of
// them took the line.
bool ejecutarComandoModo();
