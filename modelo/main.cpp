// velmora3d: linear static analysis of 3D rigid-jointed frames and an
// interactive 3D view of the results.
//
//   velmora3d [MODELO.txt] [--casos] [--resultados CARPETA [--estaciones N]
//             [--tablas completas|envolventes|todas|ninguna] [--informe] [--vtk ARCHIVO.vtu]]
//
// Sequence: take the input path, clear the console, load, solve, natural
// modes, then view (or, with --resultados, write the result tables and end).

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>

#include "analisis/leerYResolver.h"
#include "resultados/resultados.h"
#include "modelo/codigosSalida.h"
#include "modelo/terminal.h"
#include "resultados/tablasResultados.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"
#include "modelo/paginasGrandes.h"
#include "visor/funcionPlot.h"

namespace {

// Prints the usage; maxEstaciones is written in so the stated range matches the check in
// leerEstaciones.
void mostrarAyuda() {
    std::cout
        << "Uso:\n"
        << "  velmora3d [MODELO.txt]                       analiza el modelo y abre la ventana 3D\n"
        << "  velmora3d MODELO.txt --resultados CARPETA    analiza el modelo, escribe las tablas\n"
        << "                                               CSV en CARPETA y termina sin ventana\n"
        << "  velmora3d --help | --version\n"
        << "\n"
        << "Sin MODELO.txt se lee \"ingresoDatos.txt\" de la carpeta de trabajo.\n"
        << "Opciones:\n"
        << "  --resultados CARPETA  modo por lotes: desplazamientos.csv, reacciones.csv,\n"
        << "                        fuerzasExtremos.csv y solicitaciones.csv, y un resumen\n"
        << "  --estaciones N        con --resultados: N estaciones regulares por barra en\n"
        << "                        solicitaciones.csv (de 2 a " << maxEstaciones
        << ", 21 si no se indica)\n"
        << "  --tablas completas|envolventes|todas|ninguna\n"
        << "                        con --resultados: las tablas de cada combinación (por\n"
        << "                        omisión), solo las envolventes (envolventes.csv,\n"
        << "                        envolventeNudos.csv, envolventeReacciones.csv), unas y\n"
        << "                        otras, o ninguna\n"
        << "  --informe             con --resultados: escribe informe.html en CARPETA\n"
        << "  --casos               añade, antes de las combinaciones del archivo, una\n"
        << "                        combinación por cada caso de carga, con su nombre y\n"
        << "                        factor 1 (como casos: 1 en el archivo)\n"
        << "  --vtk ARCHIVO.vtu     con --resultados: escribe el modelo y sus resultados para\n"
        << "                        ParaView\n"
        << "  --help                muestra esta ayuda\n"
        << "  --version             muestra la versión\n";
}

// The parsed command line; any non-empty error makes main print it and end with
// salidaLineaDeOrdenes.
struct Opciones {
    bool ayuda = false;
    bool version = false;
    bool lotes = false;
    bool soloLotes = false;  // an option that only the batch mode takes
    OpcionesResultados resultados;
    OpcionesLectura lectura;
    std::string error;
};

// Accepts only the four words; any other leaves tablas unchanged and returns false.
bool leerTablas(const std::string& valor, TablasResultados& tablas) {
    if (valor == "completas") tablas = TablasResultados::completas;
    else if (valor == "envolventes") tablas = TablasResultados::envolventes;
    else if (valor == "todas") tablas = TablasResultados::todas;
    else if (valor == "ninguna") tablas = TablasResultados::ninguna;
    else return false;
    return true;
}

void leerEstaciones(const std::string& valor, Opciones& op) {
    int n = 0;
    // The round trip through std::to_string refuses text that leerEntero would read as a prefix,
    // such as "5x", "05" or "+5", because its text differs from "5".
    if (leerEntero(valor, n) && std::to_string(n) == valor && n >= 2 && n <= maxEstaciones) {
        op.resultados.estaciones = n;
        return;
    }
    op.error = "--estaciones necesita un número entero de 2 a " + std::to_string(maxEstaciones) +
               ", no " + valor;
}

// The value after option argv[i], or an error naming what is missing.
bool valorDeOpcion(int argc, char** argv, int& i, const char* falta, Opciones& op,
                   std::string& valor) {
    if (i + 1 >= argc) {
        op.error = falta;
        return false;
    }
    // Advances i past the value so the loop does not read it as an option.
    valor = argv[++i];
    return true;
}

Opciones leerOpciones(int argc, char** argv) {
    Opciones op;
    // Position 1 is the model path: only --help, --version and --resultados are read there, and an
    // unknown "--" word there is not reported.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string valor;
        if (a == "--help" || a == "-h") {
            op.ayuda = true;
        } else if (a == "--version") {
            op.version = true;
        } else if (a == "--resultados") {
            // --resultados first would leave no model path, so it is refused.
            if (i == 1) {
                op.error = "La primera opción debe ser la ruta del modelo: velmora3d MODELO.txt "
                           "--resultados CARPETA";
            } else if (valorDeOpcion(argc, argv, i, "Falta la carpeta después de --resultados",
                                     op, op.resultados.carpeta)) {
                op.lotes = true;
            }
        } else if (a == "--estaciones" && i > 1) {
            op.soloLotes = true;
            if (valorDeOpcion(argc, argv, i, "Falta el número después de --estaciones", op, valor))
                leerEstaciones(valor, op);
        } else if (a == "--tablas" && i > 1) {
            op.soloLotes = true;
            if (valorDeOpcion(argc, argv, i, "Falta el valor después de --tablas", op, valor) &&
                !leerTablas(valor, op.resultados.tablas))
                op.error = "Valor de --tablas desconocido: " + valor +
                           " (use completas, envolventes, todas o ninguna)";
        } else if (a == "--informe" && i > 1) {
            op.soloLotes = true;
            op.resultados.informe = true;
        } else if (a == "--casos" && i > 1) {
            op.lectura.casos = true;
        } else if (a == "--vtk" && i > 1) {
            op.soloLotes = true;
            // The result is not needed here: a missing file name already sets op.error inside
            // valorDeOpcion.
            valorDeOpcion(argc, argv, i, "Falta el archivo después de --vtk", op,
                          op.resultados.vtk);
        } else if (i > 1 && a.rfind("--", 0) == 0) {
            op.error = "Opción desconocida: " + a + " (vea velmora3d --help)";
        }
    }
    // Checked after the loop, so option order does not matter: --tablas may come before
    // --resultados.
    if (op.error.empty() && op.soloLotes && !op.lotes)
        op.error = "--estaciones, --tablas, --informe y --vtk acompañan a --resultados CARPETA "
                   "(vea velmora3d --help)";
    return op;
}

}  // namespace

int main(int argc, char** argv) {
    reiniciarConPaginasGrandes(argv);
    conservarMemoriaLiberada();
    const Opciones op = leerOpciones(argc, argv);
    // Help and version are handled before errors: "velmora3d --help --otra" prints the help and
    // ends with salidaCorrecta.
    if (op.ayuda) {
        mostrarAyuda();
        return salidaCorrecta;
    }
    if (op.version) {
        std::cout << "velmora3d " << VELMORA_VERSION << "\n";
        return salidaCorrecta;
    }
    if (!op.error.empty()) {
        std::cout << op.error << "\n";
        return salidaLineaDeOrdenes;
    }

    // argv[1] is taken as the path whenever there is one; nombreArchivo is set before loading
    // because every warning names it.
    nombreArchivo = argc > 1 ? argv[1] : "ingresoDatos.txt";
    limpiarConsola();
    // The viewer takes the complete delivery; batch mode lets entregaResultados choose from the
    // requested tables.
    ResultadoAnalisis analisis = leerYResolver(
        op.lotes ? entregaResultados(op.resultados) : EntregaResultados::completa, op.lectura);
    if (op.lotes) {
        // Batch mode ends here with funcionResultados' code and never checks for a display.
        return funcionResultados(op.resultados, analisis);
    }
    // The display is checked only after solving, so the analysis messages are printed first and
    // the message can suggest the batch form.
    if (!hayPantalla()) {
        std::cout << "No se puede abrir una pantalla gráfica (DISPLAY). Para obtener los resultados "
                     "sin ventana use: velmora3d "
                  << nombreArchivo << " --resultados CARPETA\n";
        return salidaSinPantalla;
    }
    // The analysis is moved into the viewer and not used afterwards.
    funcionPlot(argc, argv, std::move(analisis));
    return salidaCorrecta;
}
