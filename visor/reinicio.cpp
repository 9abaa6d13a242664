#include "visor/reinicio.h"

#include <iostream>

#include "analisis/leerYResolver.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/aislamiento.h"
#include "visor/combos.h"
#include "visor/encuadre.h"

void reiniciarAnalisis() {
    std::cout << "\n\n\n------------------------Reinicio del programa------------------\n";
    nudo.clear();
    barra.clear();
    // With the command line's options of the first reading.
    const OpcionesLectura opciones = analisisMostrado().modelo.opciones;
    mostrarAnalisis(leerYResolver(EntregaResultados::completa, opciones));
    // The file may now have more or fewer nodes and members than the lists.
    ajustarListasVisibles();
    avisarCombosNoMostrables();
    reencuadrarSiCrecio();
    std::cout.flush();
}
