#include "visor/cadenaComandos.h"

#include <string>
#include <vector>

#include "visor/aislamiento.h"
#include "visor/captura.h"
#include "visor/combos.h"
#include "visor/comandoModo.h"
#include "visor/consolaComandos.h"
#include "visor/encuadre.h"
#include "visor/estadoVisor.h"

namespace {

const std::vector<ComandoDeInterruptor> interruptores = {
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
    {"plotT", verTorsion, "Momentos Torsores Activados. Ingrese Comando:",
     "Momentos Torsores Desactivados. Ingrese Comando:"},
    {"ejesLocales", verEjesLocales, "Ejes Locales Activados. Ingrese Comando:",
     "Ejes Locales Desactivados. Ingrese Comando:"},
    {"avisos", verAvisos, "Avisos de la lectura arriba a la izquierda. Ingrese Comando:",
     "Lista de avisos cerrada. Ingrese Comando:"},
};

struct ComandoDeVista {
    const char* comando;
    void (*mover)();
};

const ComandoDeVista vistas[] = {
    {"encuadrar", encuadrarModelo},
    {"vistaPlanta", [] { ponerVista(Vista::planta); }},
    {"vistaFrente", [] { ponerVista(Vista::frente); }},
    {"vistaLateral", [] { ponerVista(Vista::lateral); }},
    {"vistaIso", [] { ponerVista(Vista::isometrica); }},
};

const std::string prefijoCaptura = "captura";

std::string desconocido;

bool esDeResultado(int entrada) {
    for (int e : interruptoresDeResultado) {
        if (e == entrada) return true;
    }
    return false;
}

void conmutar(const ComandoDeInterruptor& s) {
    if (esDeResultado(s.entrada)) {
        apagarResultadosExcepto(s.entrada);
    }
    flags[s.entrada] += 1;
    dialogo = interruptorEncendido(s.entrada) ? s.activado : s.desactivado;
}

// Rows 1 to 14 and the switches added after them, and "noTags".
bool comandosDeInterruptor() {
    bool hecho = false;
    for (const ComandoDeInterruptor& s : interruptores) {
        if (comando == s.comando) {
            conmutar(s);
            hecho = true;
        }
    }
    if (comando == "noTags") {
        flags[verNumerosNudos] = flags[verNumerosBarras] = flags[verSecciones] = 0;
        dialogo = dialogoComando;
        hecho = true;
    }
    return hecho;
}

// Whole-model views and the picture of the window; like the switch commands
// they also end an open prompt.
bool comandosDeVentana() {
    for (const ComandoDeVista& v : vistas) {
        if (comando == v.comando) {
            v.mover();
            dialogo = dialogoComando;
            return true;
        }
    }
    if (comando.rfind(prefijoCaptura, 0) != 0) return false;
    const std::string resto = comando.substr(prefijoCaptura.size());
    if (!resto.empty() && resto[0] != ' ') return false;  // another word, such as "capturas"
    const std::size_t inicio = resto.find_first_not_of(' ');
    if (inicio == std::string::npos) {
        dialogo = "Escriba captura y el nombre del archivo, por ejemplo captura vista.png. " +
                  dialogoComando;
    } else {
        pedirCaptura(resto.substr(inicio));
        dialogo = "Guardando " + resto.substr(inicio) + "... " + dialogoComando;
    }
    return true;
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

void apagarResultadosExcepto(int entrada) {
    for (int e : interruptoresDeResultado) {
        if (e != entrada) flags[e] = 0;
    }
}

void ejecutarCadenaComandos() {
    bool conocido = comandosDeInterruptor();
    conocido = comandosDeVentana() || conocido;
    if (dialogo == dialogoCombo) {
        conmutarComboPorNombre();
        conocido = true;
    }
    if (comando == "combo") {
        dialogo = dialogoCombo;
        conocido = true;
    }
    conocido = ejecutarComandoModo() || conocido;
    if (comando == "noAislar") {
        dialogo = dialogoComando;
        mostrarTodo();
        conocido = true;
    }
    if (dialogo == dialogoAislar) {
        dialogo = aislarBarras(comando);
        conocido = true;
    }
    if (comando == "aislar") {
        dialogo = dialogoAislar;
        conocido = true;
    }
    // An empty line is no command: it only clears the last unknown-command reply.
    desconocido = conocido || comando.empty()
                      ? std::string()
                      : "Comando desconocido: " + comando + ". " + dialogoComando;
}

const std::string& respuestaDesconocido() { return desconocido; }

const std::vector<ComandoDeInterruptor>& comandosInterruptor() { return interruptores; }
