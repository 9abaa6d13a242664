/*
 * Formats every warning, error and note through escribir, which writes the tag, then the file name
 * and ": " when a name is given, then the text, to standard output. ErroresEntrada also counts its
 * errors, and textoLista builds the number lists that messages quote.
 */
#include "elementos/avisos.h"

#include <iostream>

namespace {

void escribir(const char* clase, const std::string& archivo, const std::string& texto) {
    std::cout << clase;
    if (!archivo.empty()) std::cout << archivo << ": ";
    std::cout << texto << std::endl;
}

}  // namespace

void avisar(const std::string& archivo, const std::string& texto) {
    escribir("Advertencia: ", archivo, texto);
}

void ErroresEntrada::error(const std::string& texto) {
    escribir("Error: ", archivo_, texto);
    ++cantidad_;
}

void anotar(const std::string& archivo, const std::string& texto) {
    escribir("Nota: ", archivo, texto);
}

std::string textoLista(const std::vector<int>& numeros) {
    constexpr std::size_t maximo = 20;
    std::string texto;
    for (std::size_t k = 0; k < numeros.size() && k < maximo; ++k)
        texto += (k == 0 ? "" : ", ") + std::to_string(numeros[k]);
    // With 25 numbers, the first 20 are joined by ", " and " y 5 más" follows.
    if (numeros.size() > maximo) texto += " y " + std::to_string(numeros.size() - maximo) + " más";
    return texto;
}
