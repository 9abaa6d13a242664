/*
 * Switches the load combinations on and off. The first maxCombosVisor combinations use flags
 * entries from primerCombo onward; later ones use pasadaLaTabla, which grows on demand.
 * comboActivo and conmutarCombo hide that split, and comboDibujado also requires the analysis
 * shown to have results for the combination. Names and counts come from the first node.
 */
#include "visor/combos.h"

#include <algorithm>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/estadoVisor.h"

namespace {

// Entry k: combination maxCombosVisor + k is switched on.
std::vector<bool> pasadaLaTabla;

}  // namespace

// A negative noCombos counts as 0.
int combosDibujables() { return std::max(noCombos, 0); }

int combosListados() {
    return nudo.empty() ? 0 : std::clamp(nudo.front().getCantidadDeCombos(), 0, maxCombosVisor);
}

// Not capped at maxCombosVisor, so names past the switch table are included. That lets the
// combination prompt recognise them and point to the panel.
std::vector<std::string> nombresDeCombos() {
    std::vector<std::string> nombres;
    const int n = nudo.empty() ? 0 : nudo.front().getCantidadDeCombos();
    for (int j = 0; j < n; ++j) nombres.push_back(nudo.front().getNombreCombo(j));
    return nombres;
}

bool comboActivo(int j) {
    if (j < 0) return false;
    if (j < maxCombosVisor) return interruptorEncendido(primerCombo + j);
    const std::size_t k = static_cast<std::size_t>(j - maxCombosVisor);
    return k < pasadaLaTabla.size() && pasadaLaTabla[k];
}

// Indices outside 0 to noCombos − 1 are ignored. Example: j = maxCombosVisor + 3 with an empty
// vector resizes it to 4 entries, and entry 3 flips to true.
void conmutarCombo(int j) {
    if (j < 0 || j >= combosDibujables()) return;
    if (j < maxCombosVisor) {
        flags[primerCombo + j] += 1;
        return;
    }
    const std::size_t k = static_cast<std::size_t>(j - maxCombosVisor);
    if (pasadaLaTabla.size() <= k) pasadaLaTabla.resize(k + 1, false);
    pasadaLaTabla[k] = !pasadaLaTabla[k];
}

// Clearing the vector switches off every combination past the table at once.
void apagarCombosPasadaLaTabla() { pasadaLaTabla.clear(); }

bool comboDibujado(int j) { return comboActivo(j) && analisisMostrado().conResultados(j); }

// Warns only when some combination cannot be switched by the combo command.
void avisarCombosNoMostrables() {
    if (noCombos > maxCombosVisor) {
        // A limit of the window, not a fault of the file: no file is named.
        avisar("", "el modelo tiene " + std::to_string(noCombos) + " combos; el comando combo "
                   "activa los primeros " + std::to_string(maxCombosVisor) +
                       ", los demás se activan en el panel Combos.");
    }
}
