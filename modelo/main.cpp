// velmora3d: linear static analysis of 3D rigid-jointed frames and an
// interactive 3D view of the results.
//
//   velmora3d [MODELO.txt] [--resultados CARPETA [--estaciones N]]
//
// Sequence: take the input path, clear the console, load, solve, natural
// modes, then view (or, with --resultados, write the result tables and end).

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "analisis/leerYResolver.h"
#include "resultados/resultados.h"
#include "resultados/tablasResultados.h"
#include "modelo/codigosSalida.h"
#include "modelo/terminal.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"
#include "modelo/paginasGrandes.h"
#include "visor/funcionPlot.h"

namespace {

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
        << "  --help                muestra esta ayuda\n"
        << "  --version             muestra la versión\n";
}

struct Opciones {
    bool ayuda = false;
    bool version = false;
    bool lotes = false;
    std::string carpeta;
    int estaciones = estacionesPorBarra;
    std::string error;
};

// The value after an option that takes one (argv[i]), or an error naming the
// option and its value: its symbol in the usage line and its name in a sentence.
bool valorDeOpcion(int argc, char** argv, int& i, const char* simbolo, const char* nombre,
                   Opciones& op, std::string& valor) {
    const std::string opcion = argv[i];
    if (i == 1) {
        op.error = "La primera opción debe ser la ruta del modelo: velmora3d MODELO.txt " + opcion +
                   " " + simbolo;
        return false;
    }
    if (i + 1 >= argc) {
        op.error = "Falta " + std::string(nombre) + " después de " + opcion;
        return false;
    }
    valor = argv[++i];
    return true;
}

void leerEstaciones(const std::string& valor, Opciones& op) {
    int n = 0;
    if (leerEntero(valor, n) && std::to_string(n) == valor && n >= 2 && n <= maxEstaciones) {
        op.estaciones = n;
        return;
    }
    op.error = "--estaciones necesita un número entero de 2 a " + std::to_string(maxEstaciones) +
               ", no " + valor;
}

Opciones leerOpciones(int argc, char** argv) {
    Opciones op;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            op.ayuda = true;
        } else if (a == "--version") {
            op.version = true;
        } else if (a == "--resultados") {
            op.lotes = valorDeOpcion(argc, argv, i, "CARPETA", "la carpeta", op, op.carpeta);
        } else if (a == "--estaciones") {
            std::string valor;
            if (valorDeOpcion(argc, argv, i, "N", "el número", op, valor)) leerEstaciones(valor, op);
        } else if (i > 1 && a.rfind("--", 0) == 0) {
            op.error = "Opción desconocida: " + a + " (vea velmora3d --help)";
        }
    }
    return op;
}

}  // namespace

int main(int argc, char** argv) {
    reiniciarConPaginasGrandes(argv);
    const Opciones op = leerOpciones(argc, argv);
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

    nombreArchivo = argc > 1 ? argv[1] : "ingresoDatos.txt";
    limpiarConsola();
    leerYResolver();
    if (op.lotes) {
        return funcionResultados(op.carpeta, op.estaciones);
    }
    if (!hayPantalla()) {
        std::cout << "No se puede abrir una pantalla gráfica (DISPLAY). Para obtener los resultados "
                     "sin ventana use: velmora3d "
                  << nombreArchivo << " --resultados CARPETA\n";
        return salidaSinPantalla;
    }
    funcionPlot(argc, argv);
    return salidaCorrecta;
}
