/*
 * Reads the number of buckling modes from the last "pandeo:" block. A missing or unusable value
 * gives a warning and 0, which asks for no buckling factors.
 */
#include "modelo/cargaPandeo.h"

#include <iostream>
#include <string>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

const std::string etiqueta = "pandeo:";
const std::string pie = "; no se calculan factores de pandeo";

}  // namespace

// The last block holds, like every single-valued setting.
int leerPandeo(claseLeerArchivo& lector) {
    const int bloques = lector.getNoEtiquetas(etiqueta);
    if (bloques == 0) return 0;
    // Offset 0 of the last block: the tokens right after its tag.
    const std::vector<double> v = lector.getMatrizEtiquetaRepetida(etiqueta, bloques, 0);
    int modos = 0;
    if (v.empty()) {
        avisar(nombreArchivo, etiqueta + " le falta el número de modos de pandeo" + pie);
        return 0;
    }
    // The value must be an exact integer: 2.5 fails because the truncated 2 differs from it, and 0
    // or -3 fail on modos < 1.
    if (!truncarEntero(v[0], modos) || modos < 1 || static_cast<double>(modos) != v[0]) {
        avisar(nombreArchivo, etiqueta + " el número de modos " + textoNumero(v[0]) +
                                  " debe ser un entero >= 1" + pie);
        return 0;
    }
    if (v.size() > 1)
        avisar(nombreArchivo, etiqueta + " sobran " + std::to_string(v.size() - 1) +
                                  " números después del número de modos; se ignoran");
    std::cout << "lectura de pandeo OK Num Modos = " << modos << std::endl;
    return modos;
}
