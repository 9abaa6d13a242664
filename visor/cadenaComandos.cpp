#include "visor/cadenaComandos.h"

#include <string>

#include "visor/aislamiento.h"
#include "visor/combos.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"

namespace {

struct ComandoDeInterruptor {
    const char* comando;
    int entrada;
    const char* activado;    // reply when the switch is now on
    const char* desactivado; // reply when it is now off
};

// Switches turned over by one command; their replies are chosen after the change.
const ComandoDeInterruptor interruptores[] = {
    {"plotEjes", verEjes, "Ingrese Comando:", "Ingrese Comando:"},
    {"tagNudos", verNumerosNudos, "Ingrese Comando:", "Ingrese Comando:"},
    {"tagBarras", verNumerosBarras, "Ingrese Comando:", "Ingrese Comando:"},
    {"secciones", verSecciones, "Ingrese Comando:", "Ingrese Comando:"},
    {"plotDef", verDeformada, "Deformaciones Activadas. Ingrese Comando:",
     "Deformaciones Desactivadas. Ingrese Comando:"},
    {"plotN", verAxial, "Fuerzas Axiales Activadas. Ingrese Comando:",
     "Fuerzas Axiales Desactivadas. Ingrese Comando:"},
    {"plotVy", verCortanteY, "Fuerzas Cortantes Y Activadas. Ingrese Comando:",
     "Fuerzas Cortantes Y Desactivadas. Ingrese Comando:"},
    {"plotMy", verMomentoY, "Momentos Flectores Y Activados. Ingrese Comando:",
     "Momentos Flectores Y Desactivados. Ingrese Comando:"},
    {"plotCarga", verCargas, "Graficacion de Cargas Activada. Ingrese Comando:",
     "Graficacion de Cargas Desactivada. Ingrese Comando:"},
    {"plotR", verReacciones, "Graficacion de Reacciones Activada. Ingrese Comando:",
     "Graficacion de Reacciones Desactivada. Ingrese Comando:"},
    {"plotVz", verCortanteZ, "Fuerzas Cortantes Z Activadas. Ingrese Comando:",
     "Fuerzas Cortantes Z Desactivadas. Ingrese Comando:"},
    {"plotMz", verMomentoZ, "Momentos Flectores Z Activados. Ingrese Comando:",
     "Momentos Flectores Z Desactivados. Ingrese Comando:"},
    {"plotApoyos", verApoyos, "Graficacion de Apoyos Activada. Ingrese Comando:",
     "Graficacion de Apoyos Desactivada. Ingrese Comando:"},
};

// Only one result drawing is shown at a time: turning one over clears the others.
const int interruptoresDeResultado[] = {verDeformada, verAxial,    verCortanteY,
                                         verMomentoY,  verCargas,   verReacciones,
                                         verCortanteZ, verMomentoZ};

bool esDeResultado(int entrada) {
    for (int e : interruptoresDeResultado) {
        if (e == entrada) return true;
    }
    return false;
}

void conmutar(const ComandoDeInterruptor& s) {
    if (esDeResultado(s.entrada)) {
        for (int e : interruptoresDeResultado) {
            if (e != s.entrada) flags[e] = 0;
        }
    }
    flags[s.entrada] += 1;
    dialogo = interruptorEncendido(s.entrada) ? s.activado : s.desactivado;
}

// Rows 1 to 14: the switch commands and "noTags".
void comandosDeInterruptor() {
    for (const ComandoDeInterruptor& s : interruptores) {
        if (comando == s.comando) conmutar(s);
    }
    if (comando == "noTags") {
        flags[verNumerosNudos] = flags[verNumerosBarras] = flags[verSecciones] = 0;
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
        flags[primerCombo + numeroComboCoincidente] += 1;
        dialogo = "Combo Activado/Desactivado, OK. Ingrese Comando:";
    }
}

}  // namespace

void ejecutarCadenaComandos() {
    comandosDeInterruptor();
    if (dialogo == dialogoCombo) {
        conmutarComboPorNombre();
    }
    if (comando == "combo") {
        dialogo = dialogoCombo;
    }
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
