// The combinations panel: every combination of the model (none left out past
// the console's switch table) with its switch, the hue it is drawn in, its
// order of analysis and its state, filtered by a text typed in its field.
#pragma once

#include <string>
#include <vector>

#include "visor/dibujoComun.h"
#include "visor/paneles.h"

struct ResultadoAnalisis;

// What a combination's row says after its name.
struct FilaDeCombo {
    int indice;
    std::string nombre;
    bool activo;
    bool dibujado;      // active and with results: it is on the screen
    Color color;        // the hue it is drawn in; grey when it is not drawn
    const char* orden;  // "primer orden" or "segundo orden"
    const char* estado;
};

// The state of combination j in analysis a: "resuelto", "pandeo", "no convergió"
// or "sin resultados" (the structure could not be solved, or its seismic cases
// could not be computed).
const char* estadoDeCombo(const ResultadoAnalisis& a, int j);

// The rows of the combinations whose name holds filtro, whatever its letter
// case (every one for an empty filter), in the model's order.
std::vector<FilaDeCombo> filasDeCombos(const std::string& filtro);

// Whether the panel has anything to list (the model has combinations).
bool hayCombosEnPanel();

// Its first place: the window's left side, under the top-left lines.
PanelColocado colocacionPanelCombos(int ancho, int alto);

// The panel's contents (inside its Dear ImGui window). A switch turned here is
// the one the console turns.
void panelCombos();
