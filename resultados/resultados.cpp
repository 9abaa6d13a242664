#include "resultados/resultados.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "analisis/funcionSolve.h"
#include "analisis/resultadosModales.h"
#include "resultados/resumenModal.h"
#include "resultados/resumenResultados.h"
#include "resultados/tablasModales.h"
#include "resultados/tablasResultados.h"
#include "modelo/codigosSalida.h"
#include "modelo/datosModales.h"
#include "modelo/globales.h"

namespace {

bool crearCarpeta(const std::string& directorio) {
    std::error_code error;
    std::filesystem::create_directories(directorio, error);
    if (error || !std::filesystem::is_directory(directorio)) {
        std::cout << "Error: no se puede crear la carpeta de resultados " << directorio
                  << std::endl;
        return false;
    }
    return true;
}

// The tables of one analysis; false, after saying which, when one cannot be written.
bool escribir(const std::string& directorio, const std::string& fallida, const char* nombres) {
    if (!fallida.empty()) {
        std::cout << "Error: no se puede escribir " << fallida << " en la carpeta " << directorio
                  << std::endl;
        return false;
    }
    std::cout << "Tablas de resultados escritas en " << directorio << ": " << nombres
              << std::endl;
    return true;
}

// A structure that cannot take loads (one without supports, say) may still
// have modes; only combinations to solve make it a failure of the run.
int salidaSegunAnalisis(bool estatica, bool modal) {
    if (!estatica && (noCombos > 0 || !modal)) return salidaSinSolucion;
    if (datosModales.pedidos() && !modal) return salidaSinModos;
    return salidaCorrecta;
}

}  // namespace

int funcionResultados(const std::string& directorio, int estaciones) {
    if (!std::ifstream(nombreArchivo)) {
        std::cout << "Error: no se puede leer el archivo " << nombreArchivo << std::endl;
        return salidaModeloIlegible;
    }
    if (noNudos == 0) {
        std::cout << "Error: el modelo " << nombreArchivo
                  << " no tiene nudos (falta la etiqueta nudos: o sus datos están incompletos)"
                  << std::endl;
        return salidaModeloIlegible;
    }
    const bool estatica = getSolucionValida();
    const bool modal = resultadosModales.calculados;
    if (!estatica) {
        std::cout << (modal ? "No se escriben las tablas de cargas: la estructura no se pudo "
                              "resolver."
                            : "No se escriben tablas de resultados: la estructura no se pudo "
                              "resolver.")
                  << std::endl;
        if (!modal) return salidaSinSolucion;
    }
    if (!crearCarpeta(directorio)) return salidaSinEscritura;
    if (estatica && !escribir(directorio, escribirTablas(directorio, estaciones),
                              "desplazamientos.csv, reacciones.csv, fuerzasExtremos.csv, "
                              "solicitaciones.csv")) {
        return salidaSinEscritura;
    }
    if (modal && !escribir(directorio, escribirTablasModales(directorio),
                           "modos.csv, formasModales.csv")) {
        return salidaSinEscritura;
    }
    if (estatica) imprimirResumen(estaciones);
    if (modal) imprimirResumenModal();
    return salidaSegunAnalisis(estatica, modal);
}
