#include "visor/comandoModo.h"

#include <string>

#include "modelo/numeros.h"
#include "visor/analisisMostrado.h"
#include "visor/cadenaComandos.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"

const std::string dialogoModo = "Escriba el número del modo y presione ENTER:";

double escalaModo = 1.0;

namespace {

int modoElegido = 0;

// Only a plain run of digits names a mode: "2b" or "1.5" are not "2" and "1".
const ResultadosModales& modosMostrados() { return analisisMostrado().modos; }

bool numeroDeModo(const std::string& texto, int& modo) {
    if (texto.empty() || texto.size() > 9) return false;
    for (const char c : texto)
        if (c < '0' || c > '9') return false;
    return leerEntero(texto, modo);
}

std::string elegirModo(const std::string& texto) {
    int modo = 0;
    if (!numeroDeModo(texto, modo) || modo < 1 || modo > modosMostrados().noModos()) {
        return "el modo " + texto + " no existe (hay " +
               std::to_string(modosMostrados().noModos()) + "). " + dialogoComando;
    }
    if (modo == modoAnimado()) {
        flags[verModo] = 0;
        return "Animación del modo " + texto + " desactivada. " + dialogoComando;
    }
    apagarResultadosExcepto(verModo);
    flags[verModo] = 1;
    modoElegido = modo;
    return "Modo " + texto + " animado. " + dialogoComando;
}

}  // namespace

int modoAnimado() {
    const bool encendido = interruptorEncendido(verModo);
    const ResultadosModales& modos = modosMostrados();
    const bool existe = modos.calculados && modoElegido <= modos.noModos();
    return encendido && existe ? modoElegido : 0;
}

bool ejecutarComandoModo() {
    bool conocido = false;
    if (dialogo == dialogoModo) {
        dialogo = elegirModo(comando);
        conocido = true;
    }
    if (comando == "plotModo") {
        dialogo = modosMostrados().calculados
                      ? dialogoModo
                      : "El modelo no tiene modos calculados (agregue modos: al archivo). " +
                            dialogoComando;
        conocido = true;
    }
    return conocido;
}
