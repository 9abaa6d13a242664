/*
 * The command chain that runs when Enter is pressed. ejecutarCadenaComandos tries each family of
 * rows against the globals comando and dialogo in turn: the switch table, then views, projections,
 * panels and captura, then the combination prompt, the mode commands and isolation. No row stops
 * the ones after it. dialogo also holds the prompt state: the combination and isolation prompts
 * are recognised by comparing it with dialogoCombo and dialogoAislar. When no row takes a line,
 * the reply suggests the nearest name from nombresDeComandos and nombresDeCombos. lineaComoComando
 * fixes the letter case of a typed line before the chain reads it.
 */
#include "visor/cadenaComandos.h"

#include <string>
#include <vector>

#include "visor/aislamiento.h"
#include "visor/camara.h"
#include "visor/captura.h"
#include "visor/combos.h"
#include "visor/comandoModo.h"
#include "visor/consolaComandos.h"
#include "visor/encuadre.h"
#include "visor/estadoVisor.h"
#include "visor/nombresTecleados.h"
#include "visor/paneles.h"

// Defined outside the unnamed namespace because the header declares it extern; nombresDeComandos
// appends both words at the end, so suggestions prefer every other command.
const std::string comandosDeSalida[2] = {"salir", "exit"};

namespace {

// Each row's two replies are chosen after the switch turns: the first when it is now on, the
// second when it is now off. The first four rows reply with the bare prompt either way. Row order
// is the order comandosDeInterruptor tries them and the order nombresDeComandos lists them.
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

// A whole-model camera command. The captureless lambdas in the table convert to this plain
// function pointer.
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

// A projection command and the reply it gives.
struct ComandoDeProyeccion {
    const char* comando;
    Proyeccion proyeccion;
    const char* respuesta;
};

// The projection of any view. The replies say what the README says: an orbit
// keeps the projection, as the standard views leave it.
const ComandoDeProyeccion proyecciones[] = {
    {"orto", Proyeccion::ortografica,
     "Proyección ortográfica (se mantiene al girar; perspectiva la quita). Ingrese Comando:"},
    {"perspectiva", Proyeccion::perspectiva,
     "Proyección en perspectiva (orto y las vistas de planta, frente y lateral la quitan). "
     "Ingrese Comando:"},
};

// Matched as a prefix, not as a whole line, so the file name can follow it.
const std::string prefijoCaptura = "captura";
const std::string palabraCompleta = "completa";
const std::string comandoPaneles = "paneles";
const std::string comandoNoTags = "noTags";
const std::string comandoCombo = "combo";
const std::string comandoAislar = "aislar";
const std::string comandoNoAislar = "noAislar";

// Rewritten on every run of the chain: empty when some row took the line or the line was empty.
std::string desconocido;

// s without its leading and trailing spaces.
std::string recortado(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool esDeResultado(int entrada) {
    for (int e : interruptoresDeResultado) {
        if (e == entrada) return true;
    }
    return false;
}

// Result drawings exclude one another, so the others are switched off before this one turns. The
// reply is read from interruptorEncendido after the increment, so it reports the new state.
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
    // Switches off all three label layers whatever their state was; it never turns them on.
    if (comando == comandoNoTags) {
        flags[verNumerosNudos] = flags[verNumerosBarras] = flags[verSecciones] = 0;
        dialogo = dialogoComando;
        hecho = true;
    }
    return hecho;
}

// The words after "captura": the file, or "completa" and the file.
void pedirCapturaDe(const std::string& resto) {
    std::string archivo = recortado(resto);
    AlcanceCaptura alcance = AlcanceCaptura::vista;
    if (archivo.rfind(palabraCompleta + " ", 0) == 0) {
        archivo = recortado(archivo.substr(palabraCompleta.size()));
        alcance = AlcanceCaptura::completa;
    }
    if (archivo.empty() || archivo == palabraCompleta) {
        dialogo = "Escriba captura y el nombre del archivo, por ejemplo captura vista.png "
                  "(captura completa vista.png incluye la consola y los paneles). " +
                  dialogoComando;
        return;
    }
    pedirCaptura(archivo, alcance);
    dialogo = "Guardando " + archivo + "... " + dialogoComando;
}

// Whole-model views, the panels and the picture of the window; like the switch
// commands they also end an open prompt.
bool comandosDeVentana() {
    for (const ComandoDeVista& v : vistas) {
        if (comando == v.comando) {
            v.mover();
            dialogo = dialogoComando;
            return true;
        }
    }
    for (const ComandoDeProyeccion& p : proyecciones) {
        if (comando == p.comando) {
            ponerProyeccion(p.proyeccion);
            dialogo = p.respuesta;
            return true;
        }
    }
    if (comando == comandoPaneles) {
        conmutarPaneles();
        dialogo = panelesVisibles() ? "Paneles visibles (Alt+P los oculta). Ingrese Comando:"
                                    : "Paneles ocultos (Alt+P los muestra). Ingrese Comando:";
        return true;
    }
    // rfind at position 0 is a starts-with test.
    if (comando.rfind(prefijoCaptura, 0) != 0) return false;
    const std::string resto = comando.substr(prefijoCaptura.size());
    // A bare "captura" leaves resto empty; pedirCapturaDe then answers with the usage text.
    if (!resto.empty() && resto[0] != ' ') return false;  // another word, such as "capturas"
    pedirCapturaDe(resto);
    return true;
}

// What ends a reply before the prompt: ". ", or "; ¿quiso decir NAME? " when a
// name is suggested.
std::string conSugerencia(const std::string& nombre) {
    return nombre.empty() ? ". " : "; ¿quiso decir " + nombre + "? ";
}

// The name an unknown line most likely misspells: a command, or "combo NAME"
// when a combination's name is the nearest; empty when none is near.
std::string comandoSugerido(const std::string& linea) {
    std::vector<std::string> nombres = nombresDeComandos();
    const std::size_t comandos = nombres.size();
    const std::vector<std::string> combos = nombresDeCombos();
    nombres.insert(nombres.end(), combos.begin(), combos.end());
    const int i = nombreSugerido(linea, nombres);
    if (i < 0) return "";
    const std::size_t k = static_cast<std::size_t>(i);
    return k < comandos ? nombres[k] : comandoCombo + " " + nombres[k];
}

// Turns the named combination over: the one written exactly so, otherwise the
// one written so but for letter case. Names that differ only in letter case are
// not guessed between, and combinations past the switch table are switched in
// the combinations panel; the reply says so.
void conmutarComboPorNombre() {
    const std::vector<std::string> nombres = nombresDeCombos();
    const NombreHallado hallado = hallarNombre(comando, nombres);
    numeroComboCoincidente = hallado.indice;
    if (!hallado.dudosos.empty()) {
        dialogo = "Hay combos que solo difieren en mayúsculas (" +
                  listaDeNombres(hallado.dudosos, hallado.dudosos.size()) +
                  "): escriba combo y el nombre tal cual. " + dialogoComando;
    } else if (numeroComboCoincidente == -1) {
        const int cercano = nombreSugerido(comando, nombres);
        dialogo = "el combo no existe" +
                  conSugerencia(cercano < 0 ? "" : nombres[static_cast<std::size_t>(cercano)]) +
                  dialogoComando;
    } else if (numeroComboCoincidente >= maxCombosVisor) {
        dialogo = "El comando combo activa los primeros " + std::to_string(maxCombosVisor) +
                  " combos; " + nombres[static_cast<std::size_t>(numeroComboCoincidente)] +
                  " se activa en el panel Combos. Ingrese Comando:";
    } else {
        conmutarCombo(numeroComboCoincidente);
        dialogo = "Combo Activado/Desactivado, OK. Ingrese Comando:";
    }
}

}  // namespace

// The switch for entrada itself is left as it is; conmutar then turns it.
void apagarResultadosExcepto(int entrada) {
    for (int e : interruptoresDeResultado) {
        if (e != entrada) flags[e] = 0;
    }
}

// Order matters. Each prompt check runs before the row that opens that prompt; otherwise "combo"
// or "aislar" would open the prompt and then be read at once as its own answer. A row that changes
// dialogo before a prompt check ends that prompt, so a command typed at a prompt closes it.
// "aislar" typed at the list prompt first fails as a list and then opens the prompt again.
void ejecutarCadenaComandos() {
    bool conocido = comandosDeInterruptor();
    // The call is written before the || so that it always runs. With conocido first,
    // short-circuiting would skip the window rows whenever a switch matched.
    conocido = comandosDeVentana() || conocido;
    if (dialogo == dialogoCombo) {
        conmutarComboPorNombre();
        conocido = true;
    }
    if (comando == comandoCombo) {
        dialogo = dialogoCombo;
        conocido = true;
    }
    // Same order as above: the mode rows run even when an earlier row already knew the line.
    conocido = ejecutarComandoModo() || conocido;
    // Because this resets dialogo, "noAislar" typed at the isolation prompt is not then read as a
    // list of members by the check below.
    if (comando == comandoNoAislar) {
        dialogo = dialogoComando;
        mostrarTodo();
        conocido = true;
    }
    if (dialogo == dialogoAislar) {
        dialogo = aislarBarras(comando);
        conocido = true;
    }
    if (comando == comandoAislar) {
        dialogo = dialogoAislar;
        conocido = true;
    }
    // An empty line is no command: it only clears the last unknown-command reply.
    desconocido = conocido || comando.empty()
                      ? std::string()
                      : "Comando desconocido: " + comando +
                            conSugerencia(comandoSugerido(comando)) + dialogoComando;
}

// Built once, on the first call, from the same tables the chain uses. Its order is the order
// suggestions prefer: switches, noTags, views, projections, the other words, then the exit words.
const std::vector<std::string>& nombresDeComandos() {
    static const std::vector<std::string> nombres = [] {
        std::vector<std::string> n;
        for (const ComandoDeInterruptor& s : interruptores) n.push_back(s.comando);
        n.push_back(comandoNoTags);
        for (const ComandoDeVista& v : vistas) n.push_back(v.comando);
        for (const ComandoDeProyeccion& p : proyecciones) n.push_back(p.comando);
        n.insert(n.end(), {comandoPaneles, prefijoCaptura, comandoCombo, comandoPlotModo,
                           comandoPlotPandeo, comandoAislar, comandoNoAislar});
        n.insert(n.end(), std::begin(comandosDeSalida), std::end(comandosDeSalida));
        return n;
    }();
    return nombres;
}

// At the combination prompt, a line that names a combination, even one only ambiguous by letter
// case, is returned unchanged so that conmutarComboPorNombre sees it as typed. Otherwise only the
// first word is looked up. A one-word line becomes the command's own spelling. A captura line
// becomes the canonical prefix plus the rest as typed, so "CAPTURA Vista.png" gives "captura
// Vista.png". Other multi-word lines stay as they are.
std::string lineaComoComando(const std::string& linea) {
    if (dialogo == dialogoCombo) {
        const NombreHallado combo = hallarNombre(linea, nombresDeCombos());
        if (combo.indice >= 0 || !combo.dudosos.empty()) return linea;
    }
    const std::size_t espacio = linea.find(' ');
    const int i = hallarNombre(linea.substr(0, espacio), nombresDeComandos()).indice;
    if (i < 0) return linea;
    const std::string& nombre = nombresDeComandos()[static_cast<std::size_t>(i)];
    if (espacio == std::string::npos) return nombre;
    return nombre == prefijoCaptura ? nombre + linea.substr(espacio) : linea;
}

const std::string& respuestaDesconocido() { return desconocido; }

const std::vector<ComandoDeInterruptor>& comandosInterruptor() { return interruptores; }
