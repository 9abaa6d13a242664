#include "visor/reinicio.h"

#include <iostream>

#include "analisis/analisisModal.h"
#include "analisis/funcionSolve.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/combos.h"

void reiniciarAnalisis() {
    std::cout << "\n\n\n------------------------Reinicio del programa------------------\n";
    nudo.clear();
    barra.clear();
    funcionLeerArchivo();
    funcionSolve();
    funcionModal();
    // The file may now have more or fewer nodes and members than the lists.
    ajustarListasVisibles();
    avisarCombosNoMostrables();
    std::cout.flush();
}
