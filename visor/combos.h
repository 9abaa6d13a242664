// Load combinations as the viewer sees them. Combination j < maxCombosVisor is
// switched by entry primerCombo + j of flags (the "combo" command); the ones
// after those have a switch of their own, which the combinations panel turns
// over. The names come from the first node, and a model without nodes has none.
#pragma once

#include <string>
#include <vector>

constexpr int maxCombosVisor = 100;

// Combinations draw() loops over: noCombos.
int combosDibujables();

// Combinations listed in the overlay: those of the first node, at most maxCombosVisor.
int combosListados();

// The combinations' names, in order (those of the first node; none without nodes).
std::vector<std::string> nombresDeCombos();

// Combination j is active: entry primerCombo + j of flags is odd, or, past the
// table, its own switch is on.
bool comboActivo(int j);

// Turns combination j's switch over (any j below combosDibujables()).
void conmutarCombo(int j);

// Switches off every combination past the switch table (viewer start).
void apagarCombosPasadaLaTabla();

// Combination j is drawn: active and with results. One that buckled or did not
// converge in second order has none: it is left out of every drawing (its loads
// too) and listed as inactive, but its switch is kept, so that it is drawn again
// after an F5 that solves it.
bool comboDibujado(int j);

// Writes a note when the model has more combinations than the switch table
// holds: those are switched on in the combinations panel.
void avisarCombosNoMostrables();
