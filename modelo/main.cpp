// velmora3d: linear static analysis of 3D rigid-jointed frames and an
// interactive 3D view of the results.
//
//   velmora3d [MODELO.txt] [--resultados CARPETA]
//
// Sequence: take the input path, clear the console, load, solve, natural
// modes, then view (or, with --resultados, write the result tables and end).

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "analisis/analisisModal.h"
#include "analisis/funcionSolve.h"
#include "resultados/resultados.h"
#include "modelo/codigosSalida.h"
#include "modelo/terminal.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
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
        << "  --help                muestra esta ayuda\n"
        << "  --version             muestra la versión\n";
}

struct Opciones {
    bool ayuda = false;
    bool version = false;
    bool lotes = false;
    std::string carpeta;
    std::string error;
};

Opciones leerOpciones(int argc, char** argv) {
    Opciones op;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            op.ayuda = true;
        } else if (a == "--version") {
            op.version = true;
        } else if (a == "--resultados") {
            if (i == 1) {
                op.error = "La primera opción debe ser la ruta del modelo: velmora3d MODELO.txt "
                           "--resultados CARPETA";
            } else if (i + 1 >= argc) {
                op.error = "Falta la carpeta después de --resultados";
            } else {
                op.lotes = true;
                op.carpeta = argv[++i];
            }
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
    funcionLeerArchivo();
    funcionSolve();
    funcionModal();
    if (op.lotes) {
        return funcionResultados(op.carpeta);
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
