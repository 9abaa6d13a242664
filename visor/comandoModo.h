// The console's "plotModo" command: it asks for a mode number and animates that
// mode (or stops it when it is the one already animated). The animation is one
// of the result drawings: turning it on turns the others off, and any of them
// turns it off. Window-free, like the rest of the command chain.
#pragma once

#include <string>

extern const std::string dialogoModo;  // the mode-number prompt

// Enlargement of the animated mode, changed by '+' and '-' while it is shown.
extern double escalaModo;

// Number (from 1) of the mode being animated; 0 when the switch is off or the
// mode no longer exists (the model was reloaded with fewer modes).
int modoAnimado();

// The chain's rows for the prompt and for "plotModo" itself; whether one of
// them took the line.
bool ejecutarComandoModo();
