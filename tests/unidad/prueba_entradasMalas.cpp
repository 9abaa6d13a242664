// What a user sees for damaged or wrong input files: every row loads and solves
// without a crash or a hang, prints a message naming the tag and the value, and
// keeps the rest of the file loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analisis/analisisModal.h"
#include "analisis/funcionSolve.h"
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

struct CasoMalo {
    const char* nombre;
    std::string contenido;
    std::vector<std::string> mensajes;  // texts the output must contain
    int nudos;                          // nodes still loaded
    int barras;                         // members still loaded
    bool solucionValida;  // an empty model counts as solved: there is nothing to solve
};

std::string nudosEnUnaLinea(int n) {
    std::string r = "nudos:";
    for (int i = 1; i <= n; ++i) {
        r += " " + std::to_string(i) + " " + std::to_string(i) + " 0 0";
    }
    return r + "\n";
}

std::string combosNumerados(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += "combo: K" + std::to_string(i) + " 1.0 L\n";
    return r;
}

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
        {"NudoRepetido", "nudos: 1 0 0 0  2 0 0 3  3 4 0 3  3 4 0 3\n" + kMarco.substr(kMarco.find("barras:")),
         {"3"}, 4, 2, false},
        // A second "barras:" block continues the member table.
        {"BarraDeLongitudCero", kMarco + "barras: 3 3 3\n", {"la barra 3", "longitud 0"}, 3, 3, true},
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
        {"SegundoOrdenConValorDesconocido", kMarco + "segundoOrden: 2\n",
         {"segundoOrden:", "el valor 2 no es 0 ni 1", "primer orden"}, 3, 2, true},
        {"SegundoOrdenSinValor", kMarco + "segundoOrden: si\n",
         {"segundoOrden:", "le falta su valor"}, 3, 2, true},
        {"AreasCortanteNoPositivas", kMarco + "areasCortante: 0 -0.075  2\n",
         {"areasCortante:", "Asy = 0", "Asz = -0.075"}, 3, 2, true},
        {"AreasCortanteNoNumericas", kMarco + "areasCortante: mucha 0.075  2\n",
         {"areasCortante:", "mucha"}, 3, 2, true},
        {"AreasCortanteEnBarraInexistente", kMarco + "areasCortante: 0.075 0.075  9\n",
         {"areasCortante:", "barra 9 no existe"}, 3, 2, true},
    };
    return c;
}

class EntradaMala : public testing::TestWithParam<CasoMalo> {};

TEST_P(EntradaMala, SeInformaYSeSigue) {
    const CasoMalo& caso = GetParam();
    std::string salida = cargarTexto(caso.contenido);
    testing::internal::CaptureStdout();
    funcionSolve();
    funcionModal();
    salida += testing::internal::GetCapturedStdout();

    for (const std::string& m : caso.mensajes) {
        EXPECT_NE(salida.find(m), std::string::npos) << "falta \"" << m << "\" en:\n" << salida;
    }
    EXPECT_EQ(noNudos, caso.nudos) << salida;
    EXPECT_EQ(noBarras, caso.barras) << salida;
    EXPECT_EQ(getSolucionValida(), caso.solucionValida) << salida;
}

INSTANTIATE_TEST_SUITE_P(Tabla, EntradaMala, testing::ValuesIn(casos()),
                         [](const testing::TestParamInfo<CasoMalo>& i) { return std::string(i.param.nombre); });

// A million nodes written on one line load in linear time and memory.
TEST(EntradaGrande, MillonDeNudosEnUnaLinea) {
    const std::string salida = cargarTexto(nudosEnUnaLinea(1000000));
    EXPECT_EQ(noNudos, 1000000);
    EXPECT_NE(salida.find("lectura de nudos OK Num Nudos = 1000000"), std::string::npos);
}

// Inputs that once made the fuzzer stop, kept as they were found. They are also
// seeds of the fuzz runs, where the undefined-behaviour checks are strictest.
TEST(EntradaMala, ReproductoresDelFuzzing) {
    for (const auto& archivo : std::filesystem::directory_iterator(VELMORA_MODELOS_PRUEBA)) {
        const std::string nombre = archivo.path().filename().string();
        if (nombre.rfind("fuzz_", 0) != 0) continue;
        SCOPED_TRACE(nombre);
        const std::string salida = cargarArchivo(archivo.path().string());
        testing::internal::CaptureStdout();
        funcionSolve();
        testing::internal::GetCapturedStdout();
        EXPECT_NE(salida.find("lectura de nudos OK"), std::string::npos);
        for (const objNudo3d& n : nudo) {
            EXPECT_EQ(n.getCantidadDeCombos(), noCombos);
        }
    }
}

}  // namespace
