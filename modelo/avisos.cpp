#include "modelo/avisos.h"

#include <iostream>

#include "modelo/globales.h"

void avisarEn(const std::string& archivo, const std::string& texto) {
    std::cout << "Advertencia: ";
    if (!archivo.empty()) std::cout << archivo << ": ";
    std::cout << texto << std::endl;
}

void avisar(const std::string& texto) { avisarEn(nombreArchivo, texto); }

void anotar(const std::string& texto) {
    std::cout << "Nota: ";
    if (!nombreArchivo.empty()) std::cout << nombreArchivo << ": ";
    std::cout << texto << std::endl;
}
