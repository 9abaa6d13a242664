#include "resultados/resultados.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "analisis/funcionSolve.h"
#include "resultados/resumenResultados.h"
#include "resultados/tablasResultados.h"
#include "modelo/codigosSalida.h"
#include "modelo/globales.h"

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
    if (!getSolucionValida()) {
        std::cout << "No se escriben tablas de resultados: la estructura no se pudo resolver."
                  << std::endl;
        return salidaSinSolucion;
    }
    std::error_code error;
    std::filesystem::create_directories(directorio, error);
    if (error || !std::filesystem::is_directory(directorio)) {
        std::cout << "Error: no se puede crear la carpeta de resultados " << directorio
                  << std::endl;
        return salidaSinEscritura;
    }
    const std::string fallida = escribirTablas(directorio, estaciones);
    if (!fallida.empty()) {
        std::cout << "Error: no se puede escribir " << fallida << " en la carpeta " << directorio
                  << std::endl;
        return salidaSinEscritura;
    }
    std::cout << "Tablas de resultados escritas en " << directorio
              << ": desplazamientos.csv, reacciones.csv, fuerzasExtremos.csv, solicitaciones.csv"
              << std::endl;
    imprimirResumen(estaciones);
    return salidaCorrecta;
}
