/*
 * Writes warnings, errors and notes to standard output. Each line is prefixed with its kind and,
 * when nombreArchivo is not empty, with the input file's name. ErroresEntrada also counts the
 * errors it prints.
 */
#include "modelo/avisos.h"

#include <iostream>

#include "modelo/globales.h"

void avisarEn(const std::string& archivo, const std::string& texto) {
    std::cout << "Advertencia: ";
    if (!archivo.empty()) std::cout << archivo << ": ";
    std::cout << texto << std::endl;
}

void avisar(const std::string& texto) { avisarEn(nombreArchivo, texto); }

void ErroresEntrada::error(const std::string& texto) {
    std::cout << "Error: ";
    if (!nombreArchivo.empty()) std::cout << nombreArchivo << ": ";
    std::cout << texto << std::endl;
    // The count grows only after the line is printed, one per call.
    ++cantidad_;
}

void anotar(const std::string& texto) {
    std::cout << "Nota: ";
    if (!nombreArchivo.empty()) std::cout << nombreArchivo << ": ";
    std::cout << texto << std::endl;
}

// At most twenty numbers are written. For the numbers 1 to 23 the text ends "19, 20 y 3 más".
std::string textoLista(const std::vector<int>& numeros) {
    constexpr std::size_t maximo = 20;
    std::string texto;
    for (std::size_t k = 0; k < numeros.size() && k < maximo; ++k)
        texto += (k == 0 ? "" : ", ") + std::to_string(numeros[k]);
    if (numeros.size() > maximo) texto += " y " + std::to_string(numeros.size() - maximo) + " más";
    return texto;
}
