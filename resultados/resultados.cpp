#include "resultados/resultados.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "analisis/funcionSolve.h"
#include "modelo/codigosSalida.h"
#include "modelo/globales.h"
#include "resultados/archivoVtk.h"
#include "resultados/envolventes.h"
#include "resultados/informeHtml.h"
#include "resultados/resumenResultados.h"
#include "resultados/tablasEnvolventes.h"
#include "resultados/tablasResultados.h"

namespace {

// The model could be read and solved; otherwise says why and gives the status.
int revisarModelo() {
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
    return salidaCorrecta;
}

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

bool escritas(const std::string& fallida, const std::string& directorio) {
    if (fallida.empty()) return true;
    std::cout << "Error: no se puede escribir " << fallida << " en la carpeta " << directorio
              << std::endl;
    return false;
}

}  // namespace

int funcionResultados(const OpcionesResultados& op) {
    const int estado = revisarModelo();
    if (estado != salidaCorrecta) return estado;
    const std::string& directorio = op.carpeta;
    if (!crearCarpeta(directorio)) return salidaSinEscritura;

    if (op.tablas == TablasResultados::completas) {
        if (!escritas(escribirTablas(directorio, op.estaciones), directorio)) return salidaSinEscritura;
        std::cout << "Tablas de resultados escritas en " << directorio
                  << ": desplazamientos.csv, reacciones.csv, fuerzasExtremos.csv, "
                     "solicitaciones.csv"
                  << std::endl;
    }
    // The per-station tables are the only results that need no envelope.
    const bool conEnvolventes = op.tablas != TablasResultados::completas || op.informe;
    const EnvolventesModelo envolventes = conEnvolventes ? calcularEnvolventes()
                                                         : EnvolventesModelo{};
    if (op.tablas == TablasResultados::envolventes) {
        if (!escritas(escribirEnvolventes(directorio, envolventes), directorio))
            return salidaSinEscritura;
        std::cout << "Tablas de resultados escritas en " << directorio
                  << ": envolventes.csv, envolventeNudos.csv, envolventeReacciones.csv"
                  << std::endl;
    }
    if (!op.vtk.empty()) {
        if (!escribirVtk(op.vtk)) {
            std::cout << "Error: no se puede escribir el archivo de ParaView " << op.vtk
                      << std::endl;
            return salidaSinEscritura;
        }
        std::cout << "Archivo de ParaView escrito en " << op.vtk << std::endl;
    }
    if (op.informe) {
        const std::string ruta = (std::filesystem::path(directorio) / "informe.html").string();
        if (!escritas(escribirInforme(ruta, envolventes) ? "" : "informe.html", directorio))
            return salidaSinEscritura;
        std::cout << "Informe escrito en " << ruta << std::endl;
    }
    // The largest internal forces agree with the tables written: at the stations
    // of solicitaciones.csv, or exact like envolventes.csv.
    if (op.tablas == TablasResultados::completas)
        imprimirResumen(op.estaciones);
    else
        imprimirResumen(envolventes.barras.porCombo);
    return salidaCorrecta;
}
