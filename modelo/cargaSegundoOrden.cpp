#include "modelo/cargaSegundoOrden.h"

#include <iostream>
#include <string>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

const std::string etiqueta = "segundoOrden:";

}  // namespace

bool leerSegundoOrden(claseLeerArchivo& lector) {
    const int total = lector.getNoEtiquetas(etiqueta);
    if (total == 0) return false;
    const std::vector<double> numeros = lector.getMatrizEtiquetaRepetida(etiqueta, total, 0);
    if (numeros.empty()) {
        avisar(nombreArchivo,
               etiqueta +
                   " le falta su valor (1 para el análisis de segundo orden, 0 para el de "
                   "primer orden); el análisis queda de primer orden");
        return false;
    }
    if (numeros[0] != 0 && numeros[0] != 1) {
        avisar(nombreArchivo, etiqueta + " el valor " + textoNumero(numeros[0]) +
                                  " no es 0 ni 1; el análisis queda de primer orden");
        return false;
    }
    const bool segundoOrden = numeros[0] == 1;
    if (segundoOrden) std::cout << "análisis de segundo orden OK" << std::endl;
    return segundoOrden;
}
