#include "visor/consolaComandos.h"

#include "modelo/globales.h"
#include "visor/cadenaComandos.h"
#include "visor/combos.h"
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
    {verDeformada, &escalaDef}, {verAxial, &escalaN},       {verCortanteY, &escalaVy},
    {verMomentoY, &escalaMy},   {verCargas, &escalaCarga},  {verCortanteZ, &escalaVz},
    {verMomentoZ, &escalaMz},   {verTorsion, &escalaT},     {verModo, &escalaModo},
};

// '+' (factor 1.1) and '-' (1 / 1.1): the text with Shift, otherwise every shown diagram.
void cambiarEscalas(bool agrandar, int modificadores) {
    auto cambiar = [agrandar](double& e) { e = agrandar ? e * 1.1 : e / 1.1; };
    if (modificadores == modificadorShift) {
        cambiar(escalaTexto);
        return;
    }
    for (const EscalaDeResultado& r : escalasDeResultado) {
        if (interruptorEncendido(r.interruptor)) {
            cambiar(*r.escala);
        }
    }
}

// Alt+T, Alt+F, Alt+N: numeric values, ordinate lines, node spheres.
void conmutarConAlt(unsigned char tecla) {
    switch (tecla) {
        case 't': case 'T': flags[verValores] += 1; break;
        case 'f': case 'F': flags[verOrdenadas] += 1; break;
        case 'n': case 'N': flags[verEsferas] += 1; break;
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
    for (int e : {verApoyos, verEjes, verValores, verOrdenadas, verEsferas}) {
        flags[e] = 1;
    }
}

std::string respuestaVisible() {
    return respuestaDesconocido().empty() ? dialogo : respuestaDesconocido();
}

std::string pistaCombo() {
    bool resultado = false;
    // The mode animation needs no combination.
    for (int e : interruptoresDeResultado)
        resultado = resultado || (e != verModo && interruptorEncendido(e));
    if (!resultado) return "";
    bool activo = false;
    for (int j = 0; j < combosDibujables(); ++j) {
        if (comboDibujado(j)) return "";
        activo = activo || comboActivo(j);
    }
    if (combosDibujables() == 0) return "El modelo no tiene combos: no hay resultados que mostrar.";
    if (activo) {
        return "Los combos activos no tienen resultados: escriba combo y el nombre de otro.";
    }
    return "Ningún combo activo: escriba combo y el nombre de uno para ver el resultado.";
}
