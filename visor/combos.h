// Load combinations as the viewer sees them. Combination j is switched by entry
// primerCombo + j of flags, so only the first maxCombosVisor combinations can be shown;
// the names come from the first node, and a model without nodes has none.
#pragma once

#include <string>
#include <vector>

constexpr int maxCombosVisor = 100;

// Combinations draw() loops over: noCombos, at most maxCombosVisor.
int combosDibujables();

// Combinations listed in the overlay: those of the first node, at most maxCombosVisor.
int combosListados();

// The combinations' names, in order (those of the first node; none without nodes).
std::vector<std::string> nombresDeCombos();

// Combination j is active when entry primerCombo + j of flags is odd.
bool comboActivo(int j);

// Combination j is drawn: active and with results. One that buckled or did not
// converge in second order has none: it is left out of every drawing (its loads
// too) and listed as inactive, but its switch is kept, so that it is drawn again
// after an F5 that solves it.
bool comboDibujado(int j);

// Writes a warning line when the model has more combinations than the viewer can show.
void avisarCombosNoMostrables();
