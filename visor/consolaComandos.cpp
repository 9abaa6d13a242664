#include "visor/consolaComandos.h"

#include "modelo/globales.h"
#include "visor/cadenaComandos.h"
#include "visor/comandoModo.h"
#include "visor/estadoVisor.h"

const std::string dialogoInicial = "Comando:";
const std::string dialogoComando = "Ingrese Comando:";
const std::string dialogoCombo = "Escriba el nombre del Combo y presione ENTER:";
const std::string dialogoAislar = "Escriba lista de barras a aislar separadas por espacios:";

namespace {

struct EscalaDeResultado {
    int interruptor;
    double* escala;
};

// The diagrams whose scale '+' and '-' change while they are on.
const EscalaDeResultado escalasDeResultado[] = {
    {3, &escalaDef},   {4, &escalaN},   {5, &escalaVy}, {6, &escalaMy},
    {7, &escalaCarga}, {10, &escalaVz}, {11, &escalaMz}, {interruptorModo, &escalaModo},
};

// '+' (factor 1.1) and '-' (1 / 1.1): the text with Shift, otherwise every shown diagram.
void cambiarEscalas(bool agrandar, int modificadores) {
    auto cambiar = [agrandar](double& e) { e = agrandar ? e * 1.1 : e / 1.1; };
    if (modificadores == modificadorShift) {
        cambiar(escalaTexto);
        return;
    }
    for (const EscalaDeResultado& r : escalasDeResultado) {
        if (flags[r.interruptor] % 2 != 0) {
            cambiar(*r.escala);
        }
    }
}

// Alt+T, Alt+F, Alt+N: numeric values, ordinate lines, node spheres.
void conmutarConAlt(unsigned char tecla) {
    switch (tecla) {
        case 't': case 'T': flags[14] += 1; break;
        case 'f': case 'F': flags[15] += 1; break;
        case 'n': case 'N': flags[16] += 1; break;
        default: break;
    }
}

}  // namespace

bool procesarTecla(unsigned char tecla, int modificadores) {
    switch (tecla) {
        case 27:
            return true;
        case 13:
            if (comando == "exit" || comando == "salir") {
                return true;
            }
            ejecutarCadenaComandos();
            comando.clear();
            break;
        case 8:
            if (!comando.empty()) {
                comando.pop_back();
            }
            break;
        case '+':
        case '-':
            cambiarEscalas(tecla == '+', modificadores);
            break;
        default:
            if (modificadores == modificadorAlt) {
                conmutarConAlt(tecla);
            } else {
                comando.push_back(static_cast<char>(tecla));
            }
    }
    return false;
}

void iniciarInterruptores() {
    for (int& f : flags) {
        f = 0;
    }
    // Supports, axes, numeric values, ordinate lines and node spheres start on.
    for (int e : {9, 12, 14, 15, 16}) {
        flags[e] = 1;
    }
}
