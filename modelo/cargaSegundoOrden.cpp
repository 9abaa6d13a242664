/*
 * Reads the second-order switch through leerInterruptor, giving it the tag, what 1 and 0 mean, the
 * note when it falls back to first order, and its progress line.
 */
#include "modelo/cargaSegundoOrden.h"

#include "modelo/interruptores.h"

bool leerSegundoOrden(claseLeerArchivo& lector) {
    return leerInterruptor(lector, {"segundoOrden:",
                                    "1 para el análisis de segundo orden, 0 para el de primer "
                                    "orden",
                                    "el análisis queda de primer orden",
                                    "análisis de segundo orden OK"});
}
