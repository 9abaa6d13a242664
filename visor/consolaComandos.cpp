#include "visor/consolaComandos.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "modelo/globales.h"
#include "visor/cadenaComandos.h"
#include "visor/combos.h"
#include "visor/comandoModo.h"
#include "visor/estadoVisor.h"
#include "visor/nombresTecleados.h"
#include "visor/paneles.h"

const std::string dialogoInicial = "Comando:";
const std::string dialogoComando = "Ingrese Comando:";
const std::string dialogoCombo = "Escriba el nombre del Combo y presione ENTER:";
const std::string dialogoAislar = "Escriba lista de barras a aislar separadas por espacios:";

namespace {

constexpr unsigned char teclaTab = 9;

// The lines entered, oldest first. Up and Down stand at `posicion`; at the end
// (lineas.size()) the line being written shows, kept in `borrador` while they walk.
struct Historial {
    std::vector<std::string> lineas;
    std::size_t posicion = 0;
    std::string borrador;
};

Historial historial;

// The names the last Tab left to choose from, shown as the reply until the next key.
std::string opcionesDeTab;
constexpr std::size_t maximoDeOpciones = 12;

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

// Alt+T, Alt+F, Alt+N, Alt+P: numeric values, ordinate lines, node spheres, panels.
void conmutarConAlt(unsigned char tecla) {
    switch (tecla) {
        case 't': case 'T': flags[verValores] += 1; break;
        case 'f': case 'F': flags[verOrdenadas] += 1; break;
        case 'n': case 'N': flags[verEsferas] += 1; break;
        case 'p': case 'P': conmutarPaneles(); break;
        default: break;
    }
}

// A line entered joins the history, unless it is empty or repeats the last one.
void guardarEnHistorial(const std::string& linea) {
    if (!linea.empty() && (historial.lineas.empty() || historial.lineas.back() != linea)) {
        historial.lineas.push_back(linea);
    }
    historial.posicion = historial.lineas.size();
    historial.borrador.clear();
}

// Enter: the line, read as a command, ends the program or goes to the chain.
bool entrarLinea() {
    guardarEnHistorial(comando);
    comando = lineaComoComando(comando);
    if (std::find(std::begin(comandosDeSalida), std::end(comandosDeSalida), comando) !=
        std::end(comandosDeSalida)) {
        return true;
    }
    ejecutarCadenaComandos();
    comando.clear();
    return false;
}

// A typed character at the end of the line: freeglut's Latin-1 byte, in UTF-8.
void anadirCaracter(unsigned char tecla) {
    if (tecla >= 0x80) {
        comando.push_back(static_cast<char>(0xC0 | (tecla >> 6)));
        tecla = static_cast<unsigned char>(0x80 | (tecla & 0x3F));
    }
    comando.push_back(static_cast<char>(tecla));
}

// Backspace: the line's last character, every byte of it.
void borrarCaracter() {
    while (!comando.empty() && (static_cast<unsigned char>(comando.back()) & 0xC0) == 0x80) {
        comando.pop_back();
    }
    if (!comando.empty()) {
        comando.pop_back();
    }
}

// Tab: the line completed among the combinations' names at their prompt, among
// the commands elsewhere; when several names remain, the reply lists them.
void completarLinea() {
    const Completado c =
        completar(comando, dialogo == dialogoCombo ? nombresDeCombos() : nombresDeComandos());
    comando = c.linea;
    if (c.nombres.size() > 1) {
        opcionesDeTab = "Opciones: " + listaDeNombres(c.nombres, maximoDeOpciones);
    }
}

}  // namespace

bool procesarTecla(unsigned char tecla, int modificadores) {
    if (tecla != teclaTab) {
        opcionesDeTab.clear();
    }
    switch (tecla) {
        case 27:
            return true;
        case 13:
            return entrarLinea();
        case 8:
            borrarCaracter();
            break;
        case teclaTab:
            completarLinea();
            break;
        case '+':
        case '-':
            cambiarEscalas(tecla == '+', modificadores);
            break;
        default:
            if (modificadores == modificadorAlt) {
                conmutarConAlt(tecla);
            } else {
                anadirCaracter(tecla);
            }
    }
    return false;
}

void lineaAnterior() {
    opcionesDeTab.clear();
    if (historial.posicion == 0) return;
    if (historial.posicion == historial.lineas.size()) historial.borrador = comando;
    comando = historial.lineas[--historial.posicion];
}

void lineaSiguiente() {
    opcionesDeTab.clear();
    if (historial.posicion >= historial.lineas.size()) return;
    ++historial.posicion;
    comando = historial.posicion == historial.lineas.size() ? historial.borrador
                                                            : historial.lineas[historial.posicion];
}

void iniciarInterruptores() {
    historial = Historial{};
    opcionesDeTab.clear();
    apagarCombosPasadaLaTabla();
    for (int& f : flags) {
        f = 0;
    }
    // Supports, axes, numeric values, ordinate lines and node spheres start on.
    for (int e : {verApoyos, verEjes, verValores, verOrdenadas, verEsferas}) {
        flags[e] = 1;
    }
}

std::string respuestaVisible() {
    if (!opcionesDeTab.empty()) return opcionesDeTab;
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
