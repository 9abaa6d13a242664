/*
 * Keeps the mode animation state. modoElegido and combinacionPandeo remember the last mode chosen,
 * and flags[verModo] switches the animation on. modoAnimado and modoPandeoAnimado report that mode
 * only while the switch is on and the mode still exists in analisisMostrado. ejecutarComandoModo
 * opens a prompt on plotModo or plotPandeo, and elegir answers the number typed at it. The prompt
 * check runs before the commands, so "plotModo" typed at its own prompt is rejected as a number
 * and the prompt opens again.
 */
#include "visor/comandoModo.h"

#include <string>
#include <vector>

#include "modelo/numeros.h"
#include "visor/analisisMostrado.h"
#include "visor/cadenaComandos.h"
#include "visor/combos.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"

// Compared for exact equality with dialogo to tell which prompt is open.
const std::string dialogoModo = "Escriba el número del modo y presione ENTER:";
const std::string dialogoModoPandeo = "Escriba el número del modo de pandeo y presione ENTER:";
const std::string comandoPlotModo = "plotModo";
const std::string comandoPlotPandeo = "plotPandeo";

double escalaModo = 1.0;

namespace {

// 0 until a mode is chosen. It is kept when the switch turns off, which is why the getters check
// the switch.
int modoElegido = 0;
// The combination of the buckling mode chosen, -1 for a natural mode.
int combinacionPandeo = -1;

// Only a plain run of digits names a mode: "2b" or "1.5" are not "2" and "1".
const ResultadosModales& modosMostrados() { return analisisMostrado().modos; }

// At most 9 digits, so the value stays below 2^31 − 1 and fits an int. Example: "2b" fails at the
// digit loop and "" fails at once, so neither reaches leerEntero.
bool numeroDeModo(const std::string& texto, int& modo) {
    if (texto.empty() || texto.size() > 9) return false;
    for (const char c : texto)
        if (c < '0' || c > '9') return false;
    return leerEntero(texto, modo);
}

const std::vector<PandeoCombinacion>& pandeoMostrado() {
    return analisisMostrado().estatico.pandeo.combinaciones;
}

// An index out of range, including the -1 of a natural mode, counts as having no buckling modes.
int modosDePandeo(int j) {
    return j >= 0 && static_cast<std::size_t>(j) < pandeoMostrado().size()
               ? pandeoMostrado()[static_cast<std::size_t>(j)].noModos()
               : 0;
}

// The first active combination that has buckling modes (the first that has
// them when none is active), or -1.
int combinacionConPandeo() {
    const int total = static_cast<int>(pandeoMostrado().size());
    bool algunaActiva = false;
    for (int j = 0; j < total; ++j) algunaActiva = algunaActiva || comboActivo(j);
    for (int j = 0; j < total; ++j)
        if ((comboActivo(j) || !algunaActiva) && modosDePandeo(j) > 0) return j;
    return -1;
}

// Mode modo (from 1, of those there are) of combination combinacion (-1: the
// natural modes): animated, or stopped when it is the one already animated.
std::string elegir(const std::string& texto, int combinacion, int hay) {
    int modo = 0;
    const std::string nombre = combinacion < 0 ? "el modo " : "el modo de pandeo ";
    if (!numeroDeModo(texto, modo) || modo < 1 || modo > hay)
        return nombre + texto + " no existe (hay " + std::to_string(hay) + "). " + dialogoComando;
    const bool animado = combinacion < 0 ? modo == modoAnimado()
                                         : modoPandeoAnimado().modo == modo &&
                                               modoPandeoAnimado().combinacion == combinacion;
    const std::string cual = combinacion < 0 ? "Modo " : "Modo de pandeo ";
    if (animado) {
        flags[verModo] = 0;
        return "Animación del " + nombre.substr(3) + texto + " desactivada. " + dialogoComando;
    }
    apagarResultadosExcepto(verModo);
    flags[verModo] = 1;
    modoElegido = modo;
    combinacionPandeo = combinacion;
    return cual + texto + " animado. " + dialogoComando;
}

}  // namespace

int modoAnimado() {
    const bool encendido = interruptorEncendido(verModo) && combinacionPandeo < 0;
    const ResultadosModales& modos = modosMostrados();
    // A reload with fewer modes leaves modoElegido past the count, and the result is then 0.
    const bool existe = modos.calculados && modoElegido <= modos.noModos();
    return encendido && existe ? modoElegido : 0;
}

ModoPandeo modoPandeoAnimado() {
    const bool encendido = interruptorEncendido(verModo) && combinacionPandeo >= 0;
    // Returns the default, combination -1 and mode 0, when nothing is animated.
    if (!encendido || modoElegido > modosDePandeo(combinacionPandeo)) return {};
    return {combinacionPandeo, modoElegido};
}

bool ejecutarComandoModo() {
    bool conocido = false;
    if (dialogo == dialogoModo) {
        dialogo = elegir(comando, -1, modosMostrados().noModos());
        conocido = true;
    } else if (dialogo == dialogoModoPandeo) {
        const int j = combinacionConPandeo();
        dialogo = j < 0 ? "Ninguna combinación activa tiene modos de pandeo. " + dialogoComando
                        : elegir(comando, j, modosDePandeo(j));
        conocido = true;
    }
    if (comando == comandoPlotModo) {
        dialogo = modosMostrados().calculados
                      ? dialogoModo
                      : "El modelo no tiene modos calculados (agregue modos: al archivo). " +
                            dialogoComando;
        conocido = true;
    }
    // Three cases in order: no buckling analysis at all; an analysis in which no combination has
    // modes; otherwise the prompt opens.
    if (comando == comandoPlotPandeo) {
        dialogo = !analisisMostrado().estatico.pandeo.calculado()
                      ? "El modelo no tiene factores de pandeo calculados (agregue pandeo: al "
                        "archivo). " + dialogoComando
                  : combinacionConPandeo() < 0
                      ? "Ninguna combinación activa tiene modos de pandeo. " + dialogoComando
                      : dialogoModoPandeo;
        conocido = true;
    }
    return conocido;
}
