#include "visor/cadenaComandos.h"

#include <string>

#include "visor/aislamiento.h"
#include "visor/combos.h"
#include "visor/comandoModo.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"

namespace {

struct Interruptor {
    const char* comando;
    int entrada;
    const char* activado;    // reply when the switch is now on
    const char* desactivado; // reply when it is now off
};

// Switches turned over by one command; their replies are chosen after the change.
const Interruptor interruptores[] = {
    {"plotEjes", 12, "Ingrese Comando:", "Ingrese Comando:"},
    {"tagNudos", 0, "Ingrese Comando:", "Ingrese Comando:"},
    {"tagBarras", 1, "Ingrese Comando:", "Ingrese Comando:"},
    {"secciones", 2, "Ingrese Comando:", "Ingrese Comando:"},
    {"plotDef", 3, "Deformaciones Activadas. Ingrese Comando:",
     "Deformaciones Desactivadas. Ingrese Comando:"},
    {"plotN", 4, "Fuerzas Axiales Activadas. Ingrese Comando:",
     "Fuerzas Axiales Desactivadas. Ingrese Comando:"},
    {"plotVy", 5, "Fuerzas Cortantes Y Activadas. Ingrese Comando:",
     "Fuerzas Cortantes Y Desactivadas. Ingrese Comando:"},
    {"plotMy", 6, "Momentos Flectores Y Activados. Ingrese Comando:",
     "Momentos Flectores Y Desactivados. Ingrese Comando:"},
    {"plotCarga", 7, "Graficacion de Cargas Activada. Ingrese Comando:",
     "Graficacion de Cargas Desactivada. Ingrese Comando:"},
    {"plotR", 8, "Graficacion de Reacciones Activada. Ingrese Comando:",
     "Graficacion de Reacciones Desactivada. Ingrese Comando:"},
    {"plotVz", 10, "Fuerzas Cortantes Z Activadas. Ingrese Comando:",
     "Fuerzas Cortantes Z Desactivadas. Ingrese Comando:"},
    {"plotMz", 11, "Momentos Flectores Z Activados. Ingrese Comando:",
     "Momentos Flectores Z Desactivados. Ingrese Comando:"},
    {"plotApoyos", 9, "Graficacion de Apoyos Activada. Ingrese Comando:",
     "Graficacion de Apoyos Desactivada. Ingrese Comando:"},
};

// Only one result drawing is shown at a time: turning one over clears the others.
const int interruptoresDeResultado[] = {3, 4, 5, 6, 7, 8, 10, 11, interruptorModo};

bool esDeResultado(int entrada) {
    for (int e : interruptoresDeResultado) {
        if (e == entrada) return true;
    }
    return false;
}

void conmutar(const Interruptor& s) {
    if (esDeResultado(s.entrada)) {
        apagarResultadosExcepto(s.entrada);
    }
    flags[s.entrada] += 1;
    dialogo = flags[s.entrada] % 2 != 0 ? s.activado : s.desactivado;
}

// Rows 1 to 14: the switch commands and "noTags".
void comandosDeInterruptor() {
    for (const Interruptor& s : interruptores) {
        if (comando == s.comando) conmutar(s);
    }
    if (comando == "noTags") {
        flags[0] = flags[1] = flags[2] = 0;
        dialogo = dialogoComando;
    }
}

// Turns the named combination over. Combinations past the switch table cannot be
// shown, and the reply says so.
void conmutarComboPorNombre() {
    numeroComboCoincidente = buscarCombo(comando);
    if (numeroComboCoincidente == -1) {
        dialogo = "el combo no existe. Ingrese Comando:";
    } else if (numeroComboCoincidente >= maxCombosVisor) {
        dialogo = "El visor solo muestra los primeros " + std::to_string(maxCombosVisor) +
                  " combos; " + comando + " no se puede activar. Ingrese Comando:";
    } else {
        flags[100 + numeroComboCoincidente] += 1;
        dialogo = "Combo Activado/Desactivado, OK. Ingrese Comando:";
    }
}

}  // namespace

void apagarResultadosExcepto(int entrada) {
    for (int e : interruptoresDeResultado) {
        if (e != entrada) flags[e] = 0;
    }
}

void ejecutarCadenaComandos() {
    comandosDeInterruptor();
    if (dialogo == dialogoCombo) {
        conmutarComboPorNombre();
    }
    if (comando == "combo") {
        dialogo = dialogoCombo;
    }
    ejecutarComandoModo();
    if (comando == "noAislar") {
        dialogo = dialogoComando;
        mostrarTodo();
    }
    if (dialogo == dialogoAislar) {
        dialogo = aislarBarras(comando);
    }
    if (comando == "aislar") {
        dialogo = dialogoAislar;
    }
}
