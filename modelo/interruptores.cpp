/*
 * Reads an on/off switch from the last occurrence of its tag, accepting only exactly 0 or 1,
 * reporting any other or missing value through avisar and printing the switch's progress line when
 * it turns on.
 */
#include "modelo/interruptores.h"

#include <iostream>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

bool leerInterruptor(claseLeerArchivo& lector, const Interruptor& interruptor) {
    const std::string& etiqueta = interruptor.etiqueta;
    const int total = lector.getNoEtiquetas(etiqueta);
    if (total == 0) return false;
    // Only the last occurrence is read, so a later line overrides earlier ones.
    const std::vector<double> numeros = lector.getMatrizEtiquetaRepetida(etiqueta, total, 0);
    if (numeros.empty()) {
        avisar(nombreArchivo, etiqueta + " le falta su valor (" + interruptor.valores + "); " +
                                  interruptor.apagado);
        return false;
    }
    // The comparison is exact: 0.5 or 2 are refused, not rounded.
    if (numeros[0] != 0 && numeros[0] != 1) {
        avisar(nombreArchivo, etiqueta + " el valor " + textoNumero(numeros[0]) +
                                  " no es 0 ni 1; " + interruptor.apagado);
        return false;
    }
    const bool encendido = numeros[0] == 1;
    if (encendido) std::cout << interruptor.encendido << std::endl;
    return encendido;
}
