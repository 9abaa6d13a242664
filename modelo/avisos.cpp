#include "modelo/avisos.h"

#include <iostream>

#include "modelo/globales.h"

void avisar(const std::string& texto) {
    std::cout << "Advertencia: " << nombreArchivo << ": " << texto << std::endl;
}
