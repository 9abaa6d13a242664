#include "visor/combos.h"

#include <algorithm>
#include <iostream>

#include "modelo/globales.h"
#include "visor/estadoVisor.h"

int combosDibujables() { return std::clamp(noCombos, 0, maxCombosVisor); }

int combosListados() {
    return nudo.empty() ? 0 : std::clamp(nudo.front().getCantidadDeCombos(), 0, maxCombosVisor);
}

std::string nombreCombo(int j) { return nudo.empty() ? std::string() : nudo.front().getNombreCombo(j); }

int buscarCombo(const std::string& nombre) {
    return nudo.empty() ? -1 : nudo.front().getNumeroDeCombo(nombre);
}

bool comboActivo(int j) { return j >= 0 && j < maxCombosVisor && flags[100 + j] % 2 != 0; }

void avisarCombosNoMostrables() {
    if (noCombos > maxCombosVisor) {
        std::cout << "Advertencia: el modelo tiene " << noCombos << " combos; el visor solo puede "
                  << "mostrar los primeros " << maxCombosVisor << ".\n";
    }
}
