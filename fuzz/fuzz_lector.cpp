// Fuzz target: every query of the tagged-file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "modelo/claseLeerArchivo.h"
#include "objetivoComun.h"

// Every query runs on the same file and all return values are discarded, so a run fails only if
// the reader crashes or hangs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    silenciarSalida();
    claseLeerArchivo lector;
    lector.setNombreArchivo(escribirEntrada(datos, tamano, ".txt"));
    for (const char* etiqueta : {"nudos:", "barras:", "apoyo:", "combo:", "puntual:"}) {
        const int n = lector.getNoEtiquetas(etiqueta);
        lector.getMatriz(etiqueta, 4);
        lector.getMatriz(etiqueta, 3);
        // k goes from 1 to one past the count reported for the tag, capped at 8, so each query is
        // also tried on an occurrence that is not there; a count of 0 still tries k = 1.
        for (int k = 1; k <= n + 1 && k <= 8; ++k) {
            lector.getString(etiqueta, k);
            lector.getMatrizEtiquetaRepetida(etiqueta, k, 0);
            lector.getMatrizEtiquetaRepetida(etiqueta, k, 1);
            lector.getFactoresEtiqueta(etiqueta, k, 1);
            lector.getNombresDeFactores(etiqueta, k, 1);
        }
    }
    lector.getEntero("precision:");
    lector.getReal("escalaN:");
    return 0;
}
