// Fuzz target: the whole load of a model file followed by the analysis.
#include <cstddef>
#include <cstdint>

#include "analisis/analisisModal.h"
#include "analisis/analisisSismico.h"
#include "analisis/funcionSolve.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "objetivoComun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    silenciarSalida();
    nombreArchivo = escribirEntrada(datos, tamano, ".txt");
    nudo.clear();
    barra.clear();
    const ModeloLeido modelo = funcionLeerArchivo();
    funcionSolve(modelo);
    const ResultadosModales modos = funcionModal(modelo.modales);
    if (modelo.resolvible()) calcularSismo(modelo.sismo, modos);
    return 0;
}
