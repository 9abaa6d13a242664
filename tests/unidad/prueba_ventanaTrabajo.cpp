// The window's work aids that need no window: failures kept for the overlay,
// replies to unknown commands and result commands without a combination, the
// commands added to the chain, pan under the cursor, fitting and standard views,
// picking a member on screen, and the texts the overlay and labels show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analisis/funcionSolve.h"
#include "analisis/leerYResolver.h"
#include "visor/analisisMostrado.h"
#include "cargarModelo.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/camara.h"
#include "visor/captura.h"
#include "visor/consolaComandos.h"
#include "visor/dialogo.h"
#include "visor/encuadre.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"
#include "visor/reinicio.h"
#include "visor/rotulos.h"
#include "visor/seleccion.h"
#include "tests/unidad/modelosVentana.h"

namespace {

std::string rutaTemporal(const std::string& nombre) {
    return (std::filesystem::temp_directory_path() /
            (nombre + std::to_string(::getpid()) + ".txt"))
        .string();
}

// Runs leerYResolver on `contenido` (nullptr: no file) and returns what it printed.
std::string analizar(const char* contenido) {
    nudo.clear();
    barra.clear();
    nombreArchivo = rutaTemporal("ventanaTrabajo");
    std::filesystem::remove(nombreArchivo);
    if (contenido) std::ofstream(nombreArchivo) << contenido;
    testing::internal::CaptureStdout();
    mostrarAnalisis(analisisDePrueba() = leerYResolver());
    const std::string salida = testing::internal::GetCapturedStdout();
    std::filesystem::remove(nombreArchivo);
    return salida;
}

void linea(const std::string& texto) {
    for (unsigned char c : texto) procesarTecla(c, 0);
    procesarTecla(13, 0);
}

}  // namespace

// What leerYResolver prints is what the loader and the solver print, and the
// lines that explain a failure are kept: the solver's error for a mechanism, the
// loader's line for a missing file, nothing for a good model.
TEST(FallosVisibles, ElMensajeDelFalloQuedaParaLaVentana) {
    const std::string mecanismo = std::string(VELMORA_MODELOS_PRUEBA) + "/solver_mecanismo.txt";
    std::ifstream f(mecanismo);
    const std::string textoMecanismo((std::istreambuf_iterator<char>(f)), {});

    struct Caso {
        const char* nombre;
        const char* contenido;
        bool fallido;
        const char* primeraLinea;  // beginning of the first line of the message
    };
    const std::string conCasoDesconocido = kPorticoUnCombo + "combo: ELS 1.0 d\n";
    const std::vector<Caso> casos = {
        {"mecanismo", textoMecanismo.c_str(), true, "Error: la estructura de"},
        // An error of input: the loader's line, and nothing solved.
        {"caso desconocido", conCasoDesconocido.c_str(), true, "Error: "},
        {"sin archivo", nullptr, true, "No se puede leer el archivo de datos"},
        {"portico", kPorticoUnCombo.c_str(), false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string salida = analizar(c.contenido);
        const ResultadoAnalisis& r = analisisDePrueba();
        EXPECT_EQ(analisisFallido(r), c.fallido);
        const std::vector<std::string> m = mensajeDeFallo(r, 6);
        if (!c.fallido) {
            EXPECT_TRUE(m.empty());
            continue;
        }
        ASSERT_FALSE(m.empty());
        EXPECT_LE(m.size(), 6u);
        EXPECT_EQ(m[0].rfind(c.primeraLinea, 0), 0u) << m[0];
        EXPECT_EQ(r.admitido(), salida.find("combo: la combinación ELS nombra el caso d") ==
                                  std::string::npos)
            << salida;
        // Every kept line was printed as it is.
        for (const std::string& l : m) EXPECT_NE(salida.find(l), std::string::npos) << l;
    }

    // Printed exactly as the two steps print on their own.
    nudo.clear();
    barra.clear();
    nombreArchivo = mecanismo;
    testing::internal::CaptureStdout();
    funcionSolve(funcionLeerArchivo());
    const std::string porSeparado = testing::internal::GetCapturedStdout();
    nudo.clear();
    barra.clear();
    testing::internal::CaptureStdout();
    mostrarAnalisis(analisisDePrueba() = leerYResolver());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), porSeparado);
}

// A line no row knows gets a reply that says so, without changing the prompt
// state held in dialogo; a known command or an empty line clears it.
TEST(ConsolaTrabajo, ComandoDesconocidoYPistaDeCombo) {
    cargarTexto(kPorticoUnCombo);
    consolaNueva();
    linea("hola");
    EXPECT_EQ(respuestaVisible(), "Comando desconocido: hola. Ingrese Comando:");
    EXPECT_EQ(dialogo, dialogoInicial);
    linea("");
    EXPECT_EQ(respuestaVisible(), dialogoInicial);
    linea("plotm");
    linea("tagNudos");
    EXPECT_EQ(respuestaVisible(), "Ingrese Comando:");

    // A result on and no combination to show: the hint says what to do.
    EXPECT_EQ(pistaCombo(), "");
    linea("plotMy");
    EXPECT_EQ(dialogo, "Momentos Flectores Y Activados. Ingrese Comando:");
    EXPECT_NE(pistaCombo().find("escriba combo"), std::string::npos);
    linea("combo");
    linea("ELU");
    EXPECT_EQ(pistaCombo(), "");
    linea("plotMy");  // off again: nothing to hint
    linea("combo");
    linea("ELU");
    EXPECT_EQ(pistaCombo(), "");
}

// The commands added to the chain: their switch, their reply, and that a result
// switch still clears the others.
TEST(ConsolaTrabajo, ComandosNuevos) {
    cargarTexto(kPorticoUnCombo);
    struct Caso {
        std::vector<std::string> lineas;
        std::vector<int> encendidos;  // of the switches checked below, those on
        std::string respuesta;
    };
    const std::vector<Caso> casos = {
        {{"plotT"}, {verTorsion}, "Momentos Torsores Activados. Ingrese Comando:"},
        {{"plotT", "plotT"}, {}, "Momentos Torsores Desactivados. Ingrese Comando:"},
        {{"plotT", "plotMy"}, {verMomentoY}, "Momentos Flectores Y Activados. Ingrese Comando:"},
        {{"plotMy", "plotT"}, {verTorsion}, "Momentos Torsores Activados. Ingrese Comando:"},
        {{"ejesLocales"}, {verEjesLocales}, "Ejes Locales Activados. Ingrese Comando:"},
        {{"combo", "plotT"}, {verTorsion}, "Momentos Torsores Activados. Ingrese Comando:"},
        {{"aislar", "vistaIso"}, {}, "Ingrese Comando:"},
        {{"captura"}, {},
         "Escriba captura y el nombre del archivo, por ejemplo captura vista.png (captura "
         "completa vista.png incluye la consola y los paneles). Ingrese Comando:"},
        {{"captura completa"}, {},
         "Escriba captura y el nombre del archivo, por ejemplo captura vista.png (captura "
         "completa vista.png incluye la consola y los paneles). Ingrese Comando:"},
        {{"captura completa  todo.png "}, {}, "Guardando todo.png... Ingrese Comando:"},
        {{"captura  vista.png"}, {}, "Guardando vista.png... Ingrese Comando:"},
        // Shown, hidden and shown again: the panels end as they began.
        {{"paneles", "paneles"}, {}, "Paneles visibles (Alt+P los oculta). Ingrese Comando:"},
        {{"avisos"}, {verAvisos}, "Avisos de la lectura arriba a la izquierda. Ingrese Comando:"},
        {{"avisos", "avisos"}, {}, "Lista de avisos cerrada. Ingrese Comando:"},
        // It ends the combination prompt; it is no result drawing, and a result
        // command leaves it open.
        {{"combo", "avisos", "plotT"}, {verAvisos, verTorsion},
         "Momentos Torsores Activados. Ingrese Comando:"},
    };
    for (const Caso& c : casos) {
        std::string nombre;
        for (const auto& l : c.lineas) nombre += "[" + l + "]";
        SCOPED_TRACE(nombre);
        consolaNueva();
        for (const auto& l : c.lineas) linea(l);
        EXPECT_EQ(respuestaVisible(), c.respuesta);
        for (int e : {+verTorsion, +verMomentoY, +verEjesLocales, +verAvisos}) {
            const bool esperado =
                std::find(c.encendidos.begin(), c.encendidos.end(), e) != c.encendidos.end();
            EXPECT_EQ(interruptorEncendido(e), esperado) << e;
        }
    }
    EXPECT_TRUE(capturaPendiente());

    // '+' scales the torque diagram while it is on.
    consolaNueva();
    escalaT = 1.0;
    linea("plotT");
    procesarTecla('+', 0);
    EXPECT_DOUBLE_EQ(escalaT, 1.1);
}

// A left drag keeps the point under the cursor at the centre's depth under it,
// whatever the model's size; y grows downwards in freeglut and upwards on screen.
// A wheel notch brings what lies around the centre 1 / 0.9 times farther from it
// on screen. Both alike in perspective and in the orthographic projection.
TEST(NavegacionTrabajo, ElDesplazamientoSigueAlCursor) {
    for (Proyeccion proyeccion : {Proyeccion::perspectiva, Proyeccion::ortografica}) {
        for (double unidad : {0.001, 1.0, 1000.0}) {
            SCOPED_TRACE(unidad);
            SCOPED_TRACE(static_cast<int>(proyeccion));
            cargarTexto("nudos: 1 0 0 0  2 " + std::to_string(40 * unidad) + " " +
                        std::to_string(30 * unidad) + " " + std::to_string(20 * unidad) + "\n");
            funcionFronteraGraf();
            ponerProyeccion(proyeccion);
            changeSize(1000, 800);
            const Eigen::Vector3d centro(xCentroObj, yCentroObj, zCentroObj);
            const PuntoPantalla antes = aPantalla(centro);
            clickIzq = clickCentro = -1;
            mouseButton(0, 0, 500, 400);
            mouseMove(800, 250);
            mouseButton(0, 1, 800, 250);
            const PuntoPantalla despues = aPantalla(centro);
            EXPECT_NEAR(despues.x - antes.x, 300, 1e-6);
            EXPECT_NEAR(despues.y - antes.y, 150, 1e-6);

            // A point to the right of the centre, in the plane facing the camera.
            const Eigen::Vector3d adelante =
                Eigen::Vector3d(xCentroObj - xCam, yCentroObj - yCam, zCentroObj - zCam)
                    .normalized();
            const Eigen::Vector3d alLado =
                centro + 2 * unidad * adelante.cross(Eigen::Vector3d::UnitZ()).normalized();
            const double lejos = aPantalla(alLado).x - despues.x;
            zoomIn();
            EXPECT_NEAR((aPantalla(alLado).x - aPantalla(centro).x) / lejos, 1 / 0.9, 1e-9);
        }
    }
}

// Fitting puts every corner of the box inside the window from any direction;
// the standard views look from where they say; a reload that grows the model
// refits it, one that does not keeps the view.
TEST(NavegacionTrabajo, EncuadreVistasYRecargaQueCrece) {
    cargarTexto("nudos: 1 0 0 0  2 60 0 0  3 60 20 30\n");
    funcionFronteraGraf();
    changeSize(1000, 400);
    auto cajaVisible = [] {
        for (double x : {xMin, xMax})
            for (double y : {yMin, yMax})
                for (double z : {zMin, zMax}) {
                    const PuntoPantalla p = aPantalla({x, y, z});
                    if (p.profundidad <= 0 || p.x < 0 || p.x > 1000 || p.y < 0 || p.y > 400)
                        return false;
                }
        return true;
    };
    for (int i = 0; i < 30; ++i) zoomIn();
    EXPECT_FALSE(cajaVisible());
    encuadrarModelo();
    EXPECT_TRUE(cajaVisible());
    struct Caso {
        Vista vista;
        Eigen::Vector3d haciaLaCamara;  // expected direction from the centre
    };
    for (const Caso& c : std::vector<Caso>{{Vista::planta, {0, 0, 1}},
                                           {Vista::frente, {0, -1, 0}},
                                           {Vista::lateral, {1, 0, 0}},
                                           {Vista::isometrica, Eigen::Vector3d(-1, -1, 1).normalized()}}) {
        ponerVista(c.vista);
        const Eigen::Vector3d d =
            Eigen::Vector3d(xCam - xCentroObj, yCam - yCentroObj, zCam - zCentroObj).normalized();
        EXPECT_GT(d.dot(c.haciaLaCamara), 0.999) << d.transpose();
        EXPECT_TRUE(cajaVisible());
    }

    const Eigen::Vector3d camara(xCam, yCam, zCam);
    const std::string ruta = rutaTemporal("recarga");
    nombreArchivo = ruta;
    std::ofstream(ruta) << "nudos: 1 0 0 0  2 30 10 10\n";
    testing::internal::CaptureStdout();
    reiniciarAnalisis();
    EXPECT_EQ(Eigen::Vector3d(xCam, yCam, zCam), camara);  // inside the old box: view kept
    std::ofstream(ruta, std::ios::trunc) << "nudos: 1 0 0 0  2 200 0 0  3 200 20 30\n";
    reiniciarAnalisis();
    testing::internal::GetCapturedStdout();
    EXPECT_DOUBLE_EQ(xMax, 200);
    EXPECT_TRUE(cajaVisible());
    std::filesystem::remove(ruta);
}

// A right click on a member's drawn axis names it with its end forces; a click
// far from every member picks nothing.
TEST(SeleccionTrabajo, ElClicDerechoNombraLaBarra) {
    nombreArchivo = "portico";
    cargarTexto(kPorticoUnCombo);
    testing::internal::CaptureStdout();
    resolverCargado();
    testing::internal::GetCapturedStdout();
    consolaNueva();
    funcionFronteraGraf();
    changeSize(1000, 800);
    const PuntoPantalla medio = aPantalla({2, 0, 3});  // mid-span of member 8
    const int x = static_cast<int>(medio.x), y = 800 - static_cast<int>(medio.y);
    EXPECT_EQ(barraEnPantalla(x, y, 6), 1);
    seleccionarEn(x, y);
    EXPECT_EQ(textoSeleccion().rfind("Barra 8  sección V  L=4.00", 0), 0u) << textoSeleccion();
    EXPECT_NE(textoSeleccion().find("Active un combo"), std::string::npos);
    flags[primerCombo] = 1;
    seleccionarEn(x, y);
    EXPECT_NE(textoSeleccion().find("Combo ELU"), std::string::npos);
    EXPECT_NE(textoSeleccion().find("Fy="), std::string::npos);
    seleccionarEn(0, 0);
    EXPECT_EQ(textoSeleccion(), "");
    iniciarInterruptores();
}

// The bitmap fonts get Latin-1 bytes; labels show a value that rounds to zero as 0.
TEST(TextosTrabajo, Latin1YCerosLegibles) {
    EXPECT_EQ(aLatin1("válidos"), "v\xe1lidos");
    EXPECT_EQ(aLatin1("sección Ñ"), "secci\xf3n \xd1");
    EXPECT_EQ(aLatin1("a€b"), "a?b");
    EXPECT_EQ(aLatin1("plotMy"), "plotMy");
    struct Caso {
        const char* numero;
        const char* legible;
    };
    for (const Caso& c : std::vector<Caso>{{"-0.00", "0"},
                                           {"0.000", "0"},
                                           {"-0.00e+00", "0"},
                                           {"0.000e+00", "0"},
                                           {"-0.01", "-0.01"},
                                           {"-4.36e-18", "-4.36e-18"},
                                           {"10", "10"}}) {
        EXPECT_EQ(numeroLegible(c.numero), c.legible) << c.numero;
    }
}
