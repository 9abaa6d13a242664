// What a user sees for damaged or wrong input files: every row loads and solves
// without a crash or a hang, prints a message naming the tag and the value, and
// keeps the rest of the file loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analisis/analisisModal.h"
#include "analisis/funcionSolve.h"
#include "analisis/leerYResolver.h"
#include "visor/analisisMostrado.h"
#include "cargarModelo.h"

namespace {

// A sound frame: a fixed column 1-2 and a beam 2-3, pinned at 3.
const std::string kMarco =
    "nudos: 1 0 0 0  2 0 0 3  3 4 0 3\n"
    "barras: 1 1 2  2 2 3\n"
    "apoyo: 1 1 1 1 1 1  1\n"
    "apoyo: 1 1 1 0 0 0  3\n"
    "seccionRectangular: C30 0.3 0.3 2.1e7 0.2 24  1 2\n"
    "puntual: L 10 0 -5 0 0 0  2\n"
    "combo: C1 1.0 L\n";

// Natural modes for the seismic cases.
const std::string kModos = "modos: 2 9.81 1\n";

struct CasoMalo {
    const char* nombre;
    std::string contenido;
    std::vector<std::string> mensajes;  // texts the output must contain
    int nudos;                          // nodes still loaded
    int barras;                         // members still loaded
    bool solucionValida;  // an empty model counts as solved: there is nothing to solve
    // Defaults to false, so rows that give only five values are loaded and reported but not
    // rejected; the rows that end in "false, true" are the rejected ones.
    bool rechazado = false;  // an error of input: loaded, reported, and not solved
};

// Builds a single "nudos:" line holding n nodes, node i at (i, 0, 0); for n = 2 it gives "nudos: 1
// 1 0 0 2 2 0 0\n". No member joins them.
std::string nudosEnUnaLinea(int n) {
    std::string r = "nudos:";
    for (int i = 1; i <= n; ++i) {
        r += " " + std::to_string(i) + " " + std::to_string(i) + " 0 0";
    }
    return r + "\n";
}

// Writes n combinations named K0 to K(n-1), each with factor 1.0 on case L. Every name is
// distinct, so no repetition message is expected. Appended to kMarco, which defines L, n = 120
// gives the "MasDeCienCombos" row.
std::string combosNumerados(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += "combo: K" + std::to_string(i) + " 1.0 L\n";
    return r;
}

// The table is a function-local static, so it is built once, on the first call, and then returned
// by reference. Each nombre becomes a test name through the generator lambda of
// INSTANTIATE_TEST_SUITE_P, so names must be unique and contain only letters, digits or
// underscores.
const std::vector<CasoMalo>& casos() {
    static const std::vector<CasoMalo> c = {
        {"ArchivoVacio", "", {"nudos:"}, 0, 0, true},
        {"BasuraBinaria", std::string("\x00\x01\xff\xfe nudos:\x7f\x80 \x00", 14), {"nudos:"}, 0, 0, true},
        {"SoloEtiquetas", "nudos: barras: apoyo: combo: puntual: precision:", {"nudos:", "precision:"}, 0, 0, true},
        {"EtiquetaAlFinal", kMarco + "escalaN:", {"escalaN:"}, 3, 2, true},
        {"ValoresNoNumericos", kMarco + "precision: tres escalaN: mucho\n", {"precision:", "tres", "escalaN:", "mucho"}, 3, 2, true},
        {"NumerosSinCifras", "nudos: 1 0 0 0  2 e 0 3  3 4 0 3\n" + kMarco.substr(kMarco.find("barras:")),
         {"nudos:", "e"}, 3, 2, true},
        {"NumeroDeNudoEnorme", kMarco + "nudos: 2000000000 0 0 0\n", {"nudos:", "2000000000"}, 3, 2, true},
        {"NumeroDeNudoNegativo", kMarco + "puntual: L 1 0 0 0 0 0 -4\n", {"puntual:", "-4"}, 3, 2, true},
        {"NudoRepetido", "nudos: 1 0 0 0  2 0 0 3  3 4 0 3  3 4 0 9\n" + kMarco.substr(kMarco.find("barras:")),
         {"nudos: el número 3 está en 2 filas, «3 4 0 3» y «3 4 0 9»"}, 4, 2, false, true},
        {"BarraRepetida", kMarco + "barras: 2 1 3\n",
         {"barras: el número 2 está en 2 filas, «2 2 3» y «2 1 3»"}, 3, 3, false, true},
        // A second "barras:" block continues the member table.
        {"BarraDeLongitudCero", kMarco + "barras: 3 3 3\n",
         {"barras: la barra 3 une el nudo 3 consigo mismo: tiene longitud 0"}, 3, 3, false, true},
        {"BarraEntreNudosEnElMismoPunto", kMarco + "nudos: 4 4 0 3\nbarras: 3 3 4\n",
         {"la barra 3 va del nudo 3 al nudo 4, que están en el mismo punto (4, 0, 3): tiene longitud 0"},
         4, 3, false, true},
        {"ApoyoConCodigoNoBinario", kMarco + "apoyo: 2 0 0 -1 0 0  2\n",
         {"el 3.º bloque apoyo: (nudo 2) tiene el código 2 en el desplazamiento X, el código -1 en el giro X",
          "1 (fijo) o 0 (libre)"}, 3, 2, false, true},
        {"ComboConCasoDesconocido", kMarco + "puntual: VIVA 0 0 -1 0 0 0  3\ncombo: C2 1.6 VIBA\n",
         {"combo: la combinación C2 nombra el caso VIBA, que ningún bloque de carga define",
          "los casos son L, VIVA", "¿quiso decir VIVA?"}, 3, 2, false, true},
        {"ComboConCasoEnOtraMayuscula", kMarco + "combo: C2 1.6 l\n", {"el caso l", "¿quiso decir L?"},
         3, 2, false, true},
        {"ComboSinBloquesDeCarga", kMarco.substr(0, kMarco.find("puntual:")) + "combo: C1 1.0 L\n",
         {"el caso L", "el archivo no tiene bloques de carga"}, 3, 2, false, true},
        // Every load tag defines its case, also when none of its loads acts.
        {"CasosDeCadaEtiquetaDeCarga",
         kMarco + "pesoPropio: PP 0 0 -1\ntemperatura: T 1e-5 0.3 0.3 10 10 10 10  2\n"
                  "desplazamientoImpuesto: S 0 0 -0.01 0 0 0  1\ndistribuidaParcial: Q 1 2 0 -1 0 0 -1 0  2\n"
                  "combo: C2 1 PP 1 T 1 S 1 Q\n",
         {}, 3, 2, true},
        {"ComboConCasoDeBloquesRechazados", kMarco + "puntual: MALO 1 2\ncombo: C2 1.0 MALO\n",
         {"Advertencia:", "la combinación C2 nombra el caso MALO, cuyos bloques de carga no se aplicaron"},
         3, 2, true},
        {"ComboConNumeroSueltoAntesDeOtraEtiqueta", kMarco + "combo: C2 1.2 L 1.5\ncombo: C3 2 L\n",
         {"combo: la combinación C2 termina en el número 1.5, que no tiene caso de carga"}, 3, 2, true},
        {"ComboConNumeroSueltoAlFinal", kMarco + "combo: C2 1.2 L 1.5",
         {"la combinación C2 termina en el número 1.5"}, 3, 2, true},
        // A combination in second order is read as "combo:" is, and named by its tag.
        {"ComboSegundoOrdenConNombreRepetido", kMarco + "comboSegundoOrden: C1 0.5 L\n",
         {"comboSegundoOrden: la combinación C1 está repetida; sus pares se suman a la primera del "
          "mismo nombre, que se resuelve en segundo orden"}, 3, 2, true},
        {"ComboSegundoOrdenConNumeroSuelto", kMarco + "comboSegundoOrden: C2 1.2 L 1.5\ncombo: C3 2 L\n",
         {"comboSegundoOrden: la combinación C2 termina en el número 1.5, que no tiene caso de carga"},
         3, 2, true},
        {"ComboSegundoOrdenConNumeroSueltoAlFinal", kMarco + "comboSegundoOrden: C2 1.2 L 1.5",
         {"comboSegundoOrden: la combinación C2 termina en el número 1.5"}, 3, 2, true},
        {"ComboSegundoOrdenConCasoDesconocido", kMarco + "comboSegundoOrden: C2 1.6 VIBA\n",
         {"comboSegundoOrden: la combinación C2 nombra el caso VIBA, que ningún bloque de carga "
          "define", "los casos son L"}, 3, 2, false, true},
        {"ComboSegundoOrdenSinPares", kMarco + "comboSegundoOrden: C2\n",
         {"comboSegundoOrden: la combinación C2 no tiene pares factor-caso"}, 3, 2, true},
        {"BarraCargadaSinSeccion", kMarco + "barras: 3 1 3\ndistribuidaLocalY: L -5 -5  3\n",
         {"Advertencia:", "barras: la barra 3 no tiene sección o material (E y poisson): queda fuera del "
                          "análisis con sus cargas (casos L)"}, 3, 3, true},
        {"EtiquetaConOtraMayuscula", kMarco + "distribuidaLocaly: L -2 -2  2\n",
         {"¿quiso decir distribuidaLocalY:?"}, 3, 2, true},
        {"BarraConNudoInexistente", kMarco + "barras: 3 2 9\n", {"barras:", "9"}, 3, 2, true},
        {"CargaEnBarraInexistente", kMarco + "distribuidaLocalY: L -2 -2 7\n", {"distribuidaLocalY:", "7"}, 3, 2, true},
        {"ComboRepetidoYVacio", kMarco + "combo: C1 0.5 L\ncombo: VACIO fin\n", {"C1", "VACIO"}, 3, 2, true},
        {"MasDeCienCombos", kMarco + combosNumerados(120), {}, 3, 2, true},
        {"CargaGlobalSinDireccion", kMarco + "distribuidaGlobal: L -2 -2 0 0 0 2\n", {"L"}, 3, 2, true},
        {"SeccionConValoresImposibles", kMarco + "seccionGenerica: MALA -1 0 0 0 0 0.7 0  2\n", {"MALA"}, 3, 2, false},
        {"Mecanismo", "nudos: 1 0 0 0  2 4 0 0\nbarras: 1 1 2\napoyo: 1 1 1 0 0 0 1\n"
                      "seccionRectangular: C30 0.3 0.3 2.1e7 0.2 24 1\npuntual: L 0 0 -5 0 0 0 2\ncombo: C1 1 L\n",
         {"no se puede resolver"}, 2, 1, false},
        {"NudoSinBarras", "nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 9 9 9\n" + kMarco.substr(kMarco.find("barras:")),
         {"El nudo 4 no está unido a ninguna barra"}, 4, 2, false},
        // Loads on part of a member (member 2 runs 4 m from node 2 to node 3).
        {"PuntualFueraDeLaBarra", kMarco + "puntualBarra: L 7 0 -5 0 0 0 0  2\n",
         {"puntualBarra:", "barra 2", "L", "a = 7"}, 3, 2, true},
        {"PuntualGlobalAntesDelInicio", kMarco + "puntualBarraGlobal: L -1 0 0 -5 0 0 0  2\n",
         {"puntualBarraGlobal:", "barra 2", "a = -1"}, 3, 2, true},
        {"TramoAlReves", kMarco + "distribuidaParcial: L 3 1 0 -2 0 0 -2 0  2\n",
         {"distribuidaParcial:", "barra 2", "b = 1", "a = 3"}, 3, 2, true},
        {"TramoMasLargoQueLaBarra", kMarco + "distribuidaParcial: L 1 9 0 -2 0 0 -2 0  2\n",
         {"distribuidaParcial:", "b = 9"}, 3, 2, true},
        {"TramoSinDireccion", kMarco + "distribuidaParcialGlobal: L 0 2 -2 -2 0 0 0  2\n",
         {"distribuidaParcialGlobal:", "barra 2", "dirección"}, 3, 2, true},
        {"DistribuidaGlobalSinDireccion", kMarco + "distribuidaGlobal: L -2 -2 0 0 0  1 2\n",
         {"Advertencia: ", "distribuidaGlobal: el bloque 1", "caso \"L\"", "(0, 0, 0)",
          "no se aplica"}, 3, 2, true},
        {"TemperaturaSinCanto", kMarco + "temperatura: L 1e-5 0 0.3 30 10 20 20  2\n",
         {"temperatura:", "barra 2", "hy = 0"}, 3, 2, true},
        {"CargaDeTramoEnBarraInexistente", kMarco + "puntualBarra: L 1 0 -5 0 0 0 0  9\n",
         {"puntualBarra:", "9"}, 3, 2, true},
        {"CargaDeTramoIncompleta", kMarco + "distribuidaParcial: L 1 2 3\n",
         {"distribuidaParcial:", "necesita 8"}, 3, 2, true},
        // Natural modes.
        {"ModosConPocosValores", kMarco + "modos: 3 9.81\n", {"modos:", "necesita 3 valores", "tiene 2"}, 3, 2, true},
        {"ModosAlFinal", kMarco + "modos:", {"modos:", "tiene 0"}, 3, 2, true},
        {"ModosConValoresImposibles", kMarco + "modos: 0 -9.81 2\n",
         {"modos:", "número de modos 0", "g = -9.81", "tipo de masa 2"}, 3, 2, true},
        {"ModosConNumerosDeMas", kMarco + "modos: 2 9.81 1 7\n", {"modos:", "sobran 1"}, 3, 2, true},
        // Buckling factors.
        {"PandeoSinModos", kMarco + "pandeo: 0\n", {"pandeo:", "número de modos 0", "no se calculan"}, 3, 2, true},
        {"PandeoFraccionario", kMarco + "pandeo: 2.5\n", {"pandeo:", "número de modos 2.5"}, 3, 2, true},
        {"PandeoAlFinal", kMarco + "pandeo:", {"pandeo:", "le falta el número de modos"}, 3, 2, true},
        {"PandeoConNumerosDeMas", kMarco + "pandeo: 2 7\n", {"pandeo:", "sobran 1"}, 3, 2, true},
        // Response spectra: any mistake leaves the earthquake out of its
        // combinations, so each one is an error and the model is not solved.
        {"SismoSinModos", kMarco + "espectro: S 0 1 2 1\nsismo: E S 1 0 0 0.05\n",
         {"sismo:", "no pide modos"}, 3, 2, false, true},
        {"SismoEspectroDesconocido", kMarco + kModos + "espectro: NCh 0 1 2 1\nsismo: E NCH 1 0 0 0.05\n",
         {"sismo:", "el caso E", "espectro NCH", "¿quiso decir NCh?"}, 3, 2, false, true},
        {"EspectroPeriodosNoCrecientes", kMarco + kModos + "espectro: S 0 1 2 1 1.5 1\n",
         {"espectro:", "el espectro S", "1.5 sigue a 2"}, 3, 2, false, true},
        {"EspectroAceleracionNegativa", kMarco + kModos + "espectro: S 0 1 2 -1\n",
         {"espectro:", "aceleración -1"}, 3, 2, false, true},
        {"EspectroImpar", kMarco + kModos + "espectro: S 0 1 2\n", {"espectro:", "tiene 3 números"}, 3, 2, false, true},
        {"EspectroRepetido", kMarco + kModos + "espectro: S 0 1\nespectro: S 0 2\n",
         {"espectro:", "el espectro S está repetido"}, 3, 2, false, true},
        {"SismoAmortiguamientoImposible", kMarco + kModos + "espectro: S 0 1\nsismo: E S 1 0 0 0\nsismo: F S 0 1 0 1\n",
         {"sismo:", "el caso E", "ζ = 0 debe", "el caso F", "ζ = 1 debe"}, 3, 2, false, true},
        {"SismoDireccionNula", kMarco + kModos + "espectro: S 0 1\nsismo: E S 0 0 0 0.05\n",
         {"sismo:", "dirección (0, 0, 0) es nula"}, 3, 2, false, true},
        {"SismoIncompleto", kMarco + kModos + "espectro: S 0 1\nsismo: E S 1 0\n",
         {"sismo:", "necesita 4 números", "tiene 2"}, 3, 2, false, true},
        {"SismoConCargas", kMarco + kModos + "espectro: S 0 1\nsismo: L S 1 0 0 0.05\n",
         {"sismo:", "el caso L es sísmico y también tiene cargas (puntual:)"}, 3, 2, false, true},
        {"SismoRepetido", kMarco + kModos + "espectro: S 0 1\nsismo: E S 1 0 0 0.05\nsismo: E S 0 1 0 0.05\n",
         {"sismo:", "el caso E está repetido"}, 3, 2, false, true},
        {"MasaNudoNegativa", kMarco + "masaNudo: -5 0 1e-3 -2  2\nmodos: 2 9.81 1\n",
         {"masaNudo:", "m = -5", "Izz = -2"}, 3, 2, true},
        {"MasaNudoEnNudoInexistente", kMarco + "masaNudo: 5 0 0 0  9\n", {"masaNudo:", "9"}, 3, 2, true},
        {"MasaNudoIncompleta", kMarco + "masaNudo: 5 0 0\n", {"masaNudo:", "tiene 3 números"}, 3, 2, true},
        {"SinCombinacionesConCargas",
         "nudos: 1 0 0 0 2 6 0 0\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1 1\n"
         "seccionRectangular: R 0.3 0.3 2.1e7 0.2 24 1\npuntual: L 0 0 -5 0 0 0 2\n",
         {}, 2, 1, true},
        {"EtiquetasMalEscritas", kMarco + "seccionRectangulr: C30 0.3 0.3 2.1e7 0.2 24 1\nliberaciones: 1 2\n",
         {"seccionRectangulr: no es una etiqueta", "¿quiso decir seccionRectangular:?", "¿quiso decir liberacion:?"},
         3, 2, true},
        {"LiberacionConCodigoNoBinario", kMarco + "liberacion: 0 0 0 0 2 1  0 0 0 0 0 0.5  2\n",
         {"liberacion:", "barras 2", "giro y del inicio = 2", "giro z del final = 0.5"}, 3, 2, true},
        {"LiberacionEnBarraInexistente", kMarco + "liberacion: 0 0 0 0 1 1  0 0 0 0 0 0  9\n",
         {"liberacion:", "barra 9 no existe"}, 3, 2, true},
        {"LiberacionQueDejaUnMecanismo", kMarco + "liberacion: 0 0 0 1 0 0  0 0 0 1 0 0  2\n",
         {"La barra 2 se mueve sin deformarse", "giro x del inicio y giro x del final"}, 3, 2, false},
        {"ResorteNegativo", kMarco + "resorte: 0 -5 0 0 0 0  3\n", {"resorte:", "ky = -5"}, 3, 2, true},
        {"ResorteEnGradoConApoyo", kMarco + "resorte: 100 0 0 0 0 0  1\n",
         {"resorte:", "el nudo 1", "desplazamiento X", "kx = 100"}, 3, 2, true},
        {"ResorteEnNudoInexistente", kMarco + "resorte: 100 0 0 0 0 0  8\n", {"resorte:", "nudo 8 no existe"}, 3, 2, true},
        {"AsientoEnNudoSinApoyos", kMarco + "desplazamientoImpuesto: L 0 0 -0.01 0 0 0  2\n",
         {"desplazamientoImpuesto:", "el nudo 2 no tiene apoyos"}, 3, 2, true},
        {"ImpuestoEnGradoLibre", kMarco + "desplazamientoImpuesto: L 0 0 -0.01 0.002 0 0  3\n",
         {"desplazamientoImpuesto:", "el nudo 3 tiene libre el giro X", "0.002"}, 3, 2, true},
        {"ImpuestoEnNudoInexistente", kMarco + "desplazamientoImpuesto: L 0 0 -0.01 0 0 0  7\n",
         {"desplazamientoImpuesto:", "nudo 7 no existe"}, 3, 2, true},
        {"PesoPropioSinSeccionOSinPeso",
         kMarco + "barras: 3 1 3\nseccionGenerica: LIVIANA 0.09 7e-4 7e-4 1e-3 2.1e7 0.2 0  2\n"
                  "pesoPropio: L 0 0 -1  1 2 3 9\n",
         {"pesoPropio:", "las barras 3 no tienen sección", "las barras 2 tienen peso específico 0",
          "barra 9 no existe"}, 3, 3, true},
        {"PesoPropioSinDireccion", kMarco + "pesoPropio: L 0 0 0\n", {"pesoPropio:", "(0, 0, 0)"}, 3, 2, true},
        {"PesoPropioIncompleto", kMarco + "pesoPropio: L 0 0\n", {"pesoPropio:", "necesita gx gy gz"}, 3, 2, true},
        {"PesoPropioConLaGravedad", kMarco + "pesoPropio: PP 0 0 -9.81\ncombo: C2 1 PP\n",
         {"Nota:", "pesoPropio: el bloque PP tiene |(gx, gy, gz)| = 9.81", "multiplican el peso específico"},
         3, 2, true},
        {"SegundoOrdenConValorDesconocido", kMarco + "segundoOrden: 2\n",
         {"segundoOrden:", "el valor 2 no es 0 ni 1", "primer orden"}, 3, 2, true},
        {"SegundoOrdenSinValor", kMarco + "segundoOrden: si\n",
         {"segundoOrden:", "le falta su valor"}, 3, 2, true},
        {"CasosConValorDesconocido", kMarco + "casos: 2\n",
         {"casos:", "el valor 2 no es 0 ni 1", "no se añaden combinaciones por caso"}, 3, 2, true},
        {"CasosSinValor", kMarco + "casos: todos\n", {"casos:", "le falta su valor"}, 3, 2, true},
        {"CasosAlFinal", kMarco + "casos:", {"casos:", "le falta su valor"}, 3, 2, true},
        {"CasosConUnaCombinacionDelMismoNombre", kMarco + "casos: 1\ncombo: L 2 L\n",
         {"combo: la combinación L tiene el nombre de un caso de carga", "queda la del archivo"},
         3, 2, true},
        {"AreasCortanteNoPositivas", kMarco + "areasCortante: 0 -0.075  2\n",
         {"areasCortante:", "Asy = 0", "Asz = -0.075"}, 3, 2, true},
        {"AreasCortanteNoNumericas", kMarco + "areasCortante: mucha 0.075  2\n",
         {"areasCortante:", "mucha"}, 3, 2, true},
        {"AreasCortanteEnBarraInexistente", kMarco + "areasCortante: 0.075 0.075  9\n",
         {"areasCortante:", "barra 9 no existe"}, 3, 2, true},
        {"ModuloCortanteNoPositivo", kMarco + "moduloCortante: 0  1\nmoduloCortante: -8e6  2\n",
         {"moduloCortante: el bloque 1 tiene G = 0",
          "moduloCortante: el bloque 2 tiene G = -8000000", "debe ser positivo"},
         3, 2, false, true},
        {"ModuloCortanteNoNumerico", kMarco + "moduloCortante: mucho  2\n",
         {"moduloCortante: el bloque 1 tiene \"mucho\" donde va el módulo de cortante G"}, 3, 2,
         false, true},
        {"ModuloCortanteEnBarraInexistente", kMarco + "moduloCortante: 8e6  9\n",
         {"moduloCortante:", "barra 9 no existe"}, 3, 2, true},
        // Node 4 is at node 3's point, with no member: only a link holds it.
        {"EnlaceConRigidezNegativa", kMarco + "nudos: 4 4 0 3\nenlace: 0 -5 0 0 0 0  3 4\n",
         {"enlace: el bloque 1 tiene rigideces negativas: ky = -5"}, 4, 2, false, true},
        {"EnlaceConRigidezNoNumerica", kMarco + "nudos: 4 4 0 3\nenlace: 1e6 mucha 0 0 0 0  3 4\n",
         {"enlace: el bloque 1 tiene \"mucha\" donde va una rigidez"}, 4, 2, false, true},
        {"EnlaceIncompleto", kMarco + "enlace: 1e6 1e6 1e6\n",
         {"enlace: el bloque 1 tiene 3 números y necesita kx ky kz kθx kθy kθz"},
         3, 2, false, true},
        {"EnlaceSinPareja", kMarco + "nudos: 4 4 0 3\nenlace: 1e6 1e6 1e6 0 0 0  3 4  2\n",
         {"enlace: el bloque 1 termina con el nudo 2 sin su pareja"}, 4, 2, false, true},
        {"EnlaceConNudoInexistente", kMarco + "enlace: 1e6 1e6 1e6 0 0 0  3 9\n",
         {"enlace: el bloque 1: el nudo 9 no existe"}, 3, 2, false, true},
        {"EnlaceDeUnNudoConsigoMismo", kMarco + "enlace: 1e6 1e6 1e6 0 0 0  3 3\n",
         {"enlace: el bloque 1: el par 3 3 une el nudo 3 consigo mismo"}, 3, 2, false, true},
        {"EnlaceEntreNudosDistantes", kMarco + "enlace: 1e6 1e6 1e6 0 0 0  2 3\n",
         {"enlace: el bloque 1: el par 2 3 une dos puntos distintos, (0, 0, 3) y (4, 0, 3), a 4",
          "sus nudos deben coincidir"}, 3, 2, false, true},
        {"EnlaceSinRigideces",
         kMarco + "nudos: 4 4 0 3\napoyo: 1 1 1 1 1 1  4\nenlace: 0 0 0 0 0 0  3 4\n",
         {"enlace: el bloque 1 tiene sus seis rigideces en 0"}, 4, 2, true},
    };
    return c;
}

// An empty fixture: TestWithParam only supplies GetParam() to each instance of SeInformaYSeSigue.
class EntradaMala : public testing::TestWithParam<CasoMalo> {};

// Loads and solves the model as the program does, and returns what it printed.
std::string leerYResolverTexto(const std::string& contenido) {
    // The text goes to a temporary file because leerYResolver takes no arguments and reads the
    // file named by the global nombreArchivo.
    const std::filesystem::path ruta = escribirTemporal(contenido);
    // Empties the global node and member tables, so the loader starts from nothing and no node or
    // member of an earlier case is left over.
    nudo.clear();
    barra.clear();
    // Set before loading; it stays set after the file is removed, so callers can build the
    // expected "Error: <path>: " and "Nota: <path>: " prefixes from it.
    nombreArchivo = ruta.string();
    // Capture begins before loading, so the returned text holds the loader's messages, the
    // solver's and those of mostrarAnalisis.
    testing::internal::CaptureStdout();
    // The result is stored in analisisDePrueba() first, so later checks of resuelto() and
    // admitido() see this run; it is then printed through mostrarAnalisis.
    mostrarAnalisis(analisisDePrueba() = leerYResolver());
    const std::string salida = testing::internal::GetCapturedStdout();
    std::filesystem::remove(ruta);
    return salida;
}

// For every row: load and solve the text, check each expected message, then check the node and
// member counts and whether the model was solved and admitted.
TEST_P(EntradaMala, SeInformaYSeSigue) {
    const CasoMalo& caso = GetParam();
    const std::string salida = leerYResolverTexto(caso.contenido);

    // A row with an empty message list checks only the counts and the flags. An example is
    // CasosDeCadaEtiquetaDeCarga, where every load tag must define its case without any complaint.
    for (const std::string& m : caso.mensajes) {
        EXPECT_NE(salida.find(m), std::string::npos) << "falta \"" << m << "\" en:\n" << salida;
    }
    // noNudos and noBarras count what was loaded, rejected rows included. In NudoRepetido, for
    // instance, both rows of node 3 count, which gives 4 nodes.
    EXPECT_EQ(noNudos, caso.nudos) << salida;
    EXPECT_EQ(noBarras, caso.barras) << salida;
    EXPECT_EQ(analisisDePrueba().resuelto(), caso.solucionValida) << salida;
    // An error of input is the loader's "Error:" line, and the solver, which
    // does not run, says nothing after it.
    EXPECT_EQ(analisisDePrueba().admitido(), !caso.rechazado) << salida;
    // The loader's "Error: " line with the file's path must appear exactly when the row is
    // rejected; warnings and notes carry other prefixes.
    EXPECT_EQ(salida.find("Error: " + nombreArchivo + ": ") != std::string::npos, caso.rechazado)
        << salida;
    // A rejected model never reaches the solver, so the solver's "no se puede resolver" must not
    // appear after the error.
    if (caso.rechazado) {
        EXPECT_EQ(salida.find("no se puede resolver"), std::string::npos) << salida;
    }
}

// Names each instance after its row's nombre, so a failure reports the case, e.g.
// Tabla/EntradaMala.Mecanismo.
INSTANTIATE_TEST_SUITE_P(Tabla, EntradaMala, testing::ValuesIn(casos()),
                         [](const testing::TestParamInfo<CasoMalo>& i) { return std::string(i.param.nombre); });

// A member without section or material leaves the analysis with its loads:
// the frame moves exactly as without the member's load, its own internal
// forces are zero everywhere, and one warning says so (not the member's own
// unprefixed line).
TEST(BarraSinSeccion, SusCargasNoLleganALosNudosNiASusDiagramas) {
    // Adds member 3 from node 1 to node 3. The section line of kMarco lists only members 1 and 2,
    // so member 3 has no section or material.
    const std::string sinCarga = kMarco + "barras: 3 1 3\n";
    // The first solve carries no load on member 3 and gives the reference displacements the loaded
    // run must reproduce.
    leerYResolverTexto(sinCarga);
    ASSERT_TRUE(analisisDePrueba().resuelto());
    // One column per node (indexes 0 to 2 for nodes 1 to 3), with rows ux, uy, uz, θx, θy, θz of
    // combination 0.
    Eigen::MatrixXd esperado(6, 3);
    for (int k = 0; k < 3; ++k)
        esperado.col(k) << nudo[k].getDesplazamientoX(0), nudo[k].getDesplazamientoY(0),
            nudo[k].getDesplazamientoZ(0), nudo[k].getGiroX(0), nudo[k].getGiroY(0),
            nudo[k].getGiroZ(0);
    // The same model, now with a distributed load and a point load on member 3, both in case L,
    // which combination C1 already uses.
    const std::string salida = leerYResolverTexto(
        sinCarga + "distribuidaLocalY: L -5 -5  3\npuntualBarra: L 2 0 -7 0 0 0 0  3\n");
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    // The output must not contain the text "No están definidas".
    EXPECT_EQ(salida.find("No están definidas"), std::string::npos) << salida;
    for (int k = 0; k < 3; ++k) {
        const Eigen::VectorXd d = (Eigen::VectorXd(6) << nudo[k].getDesplazamientoX(0),
                                   nudo[k].getDesplazamientoY(0), nudo[k].getDesplazamientoZ(0),
                                   nudo[k].getGiroX(0), nudo[k].getGiroY(0), nudo[k].getGiroZ(0))
                                      .finished();
        // Exact equality, not a tolerance: the loads on member 3 must add nothing at all to the
        // nodal solution.
        EXPECT_EQ(d, esperado.col(k)) << "nudo " << k + 1;
    }
    // Index 2 is member 3, since members are stored in the order they are read.
    objBarra3d& b = barra[2];
    // All six internal forces of member 3 must be exactly zero at x = 0, 1, 2 and at its far end.
    for (const Esfuerzo e : {Esfuerzo::N, Esfuerzo::Vy, Esfuerzo::Vz, Esfuerzo::T, Esfuerzo::My,
                             Esfuerzo::Mz})
        for (const double x : {0.0, 1.0, 2.0, b.getLongitud()})
            EXPECT_EQ(b.getSolicitacion(0, e, x), 0.0) << static_cast<int>(e) << " en " << x;
}

// E in MPa with forces in kN and lengths in m: a 5 m cantilever 0.3 x 0.5
// under 10 at its tip deflects PL^3/3EI = 10 125 / (3 30000 0.003125) =
// 4.444 m, 0.889 of its length, and is solved all the same; a note names the
// combination, the node and the ratio. With E in kN/m2 (3e7) the deflection
// is a thousand times smaller and nothing is said.
TEST(UnidadesDudosas, TraslacionMayorQueUnDecimoDelModelo) {
    // I = b h³ / 12 = 0.3 · 0.125 / 12 = 0.003125 m⁴, taken about the axis that the Z load bends.
    const double P = 10, L = 5, I = 0.3 * 0.5 * 0.5 * 0.5 / 12;
    // With E = 3e4 the tip deflection is 1250 / 281.25 = 4.444, above the 0.5 threshold. With E =
    // 3e7 it is 0.00444, below it.
    for (const double E : {3e4, 3e7}) {
        SCOPED_TRACE(E);
        std::ostringstream modelo;
        modelo << "nudos: 1 0 0 0  2 5 0 0\nbarras: 1 1 2\napoyo: 1 1 1 1 1 1  1\n"
               << "seccionRectangular: V 0.3 0.5 " << E << " 0.2 0  1\n"
               << "puntual: L 0 0 -" << P << " 0 0 0  2\ncombo: SERV 1 L\n";
        // leerYResolverTexto resets the global tables on each pass, so the second E does not see
        // the first model.
        const std::string salida = leerYResolverTexto(modelo.str());
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        const double flecha = P * L * L * L / (3 * E * I);
        // The tip is node 2, stored at index 1. The load acts along −Z, so the deflection is
        // negative.
        EXPECT_NEAR(nudo[1].getDesplazamientoZ(0), -flecha, 1e-9 * flecha);
        // 4.44 is the 4.444 deflection rounded, and 0.889 is 4.444 / 5. The model's largest
        // dimension is 5 because the member runs from x = 0 to x = 5.
        const std::string nota = "Nota: " + nombreArchivo +
                                 ": la combinación SERV traslada el nudo 2 4.44, 0.889 veces la "
                                 "mayor dimensión del modelo (5)";
        // The note and its advice must appear exactly when the translation exceeds a tenth of the
        // largest dimension (0.1 · 5 = 0.5): they appear for E = 3e4 and are absent for E = 3e7.
        EXPECT_EQ(salida.find(nota) != std::string::npos, flecha > 0.1 * L) << salida;
        EXPECT_EQ(salida.find("revise las unidades") != std::string::npos, flecha > 0.1 * L);
    }
}

// A million nodes written on one line load in linear time and memory.
TEST(EntradaGrande, MillonDeNudosEnUnaLinea) {
    // cargarTexto only loads the text, with no solve, and returns what the loader printed.
    const std::string salida = cargarTexto(nudosEnUnaLinea(1000000));
    EXPECT_EQ(noNudos, 1000000);
    // The loader's own count message must report all million nodes.
    EXPECT_NE(salida.find("lectura de nudos OK Num Nudos = 1000000"), std::string::npos);
}

// Inputs that once made the fuzzer stop, kept as they were found. They are also
// seeds of the fuzz runs, where the undefined-behaviour checks are strictest.
TEST(EntradaMala, ReproductoresDelFuzzing) {
    // VELMORA_MODELOS_PRUEBA names the folder of test models. The loop picks from it only the
    // files whose names begin with "fuzz_".
    for (const auto& archivo : std::filesystem::directory_iterator(VELMORA_MODELOS_PRUEBA)) {
        const std::string nombre = archivo.path().filename().string();
        // rfind with position 0 matches only at the start of the name, so "fuzz_" must be a
        // prefix.
        if (nombre.rfind("fuzz_", 0) != 0) continue;
        SCOPED_TRACE(nombre);
        // The loader's messages are kept; the solver's output, captured next, is thrown away
        // because only a crash or a hang would fail here.
        const std::string salida = cargarArchivo(archivo.path().string());
        testing::internal::CaptureStdout();
        resolverCargado();
        testing::internal::GetCapturedStdout();
        // Each reproducer must still reach the node-reading message, whatever else in it is
        // damaged.
        EXPECT_NE(salida.find("lectura de nudos OK"), std::string::npos);
        // After the solve, every loaded node must hold one result entry per combination, noCombos
        // of them, even when the input was damaged.
        for (const objNudo3d& n : nudo) {
            EXPECT_EQ(n.getCantidadDeCombos(), noCombos);
        }
    }
}

}  // namespace
