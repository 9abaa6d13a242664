#include "visor/combos.h"

#include <algorithm>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/estadoVisor.h"

int combosDibujables() { return std::clamp(noCombos, 0, maxCombosVisor); }

int combosListados() {
    return nudo.empty() ? 0 : std::clamp(nudo.front().getCantidadDeCombos(), 0, maxCombosVisor);
}

std::vector<std::string> nombresDeCombos() {
    std::vector<std::string> nombres;
    const int n = nudo.empty() ? 0 : nudo.front().getCantidadDeCombos();
    for (int j = 0; j < n; ++j) nombres.push_back(nudo.front().getNombreCombo(j));
    return nombres;
}

bool comboActivo(int j) { return j >= 0 && j < maxCombosVisor && interruptorEncendido(primerCombo + j); }

bool comboDibujado(int j) { return comboActivo(j) && analisisMostrado().conResultados(j); }

void avisarCombosNoMostrables() {
    if (noCombos > maxCombosVisor) {
        // A limit of the window, not a fault of the file: no file is named.
        avisar("", "el modelo tiene " + std::to_string(noCombos) +
                       " combos; el visor solo puede mostrar los primeros " +
                       std::to_string(maxCombosVisor) + ".");
    }
}
