/*
 * Applies the modelling blocks of the input file to the members and nodes already built, one kind
 * of block at a time in a fixed order, each only when its tag occurs at least once. Shear moduli
 * go into eco.modulosCortante, imposed displacements and self-weight are appended to eco.cargas,
 * and each kind applied prints one progress line.
 */
#include "modelo/cargaModelado.h"

#include <iostream>

#include "modelo/cargaApoyosElasticos.h"
#include "modelo/cargaAreasCortante.h"
#include "modelo/cargaLiberaciones.h"
#include "modelo/cargaModuloCortante.h"
#include "modelo/cargaPesoPropio.h"

namespace {

// True when the tag occurs anywhere in the file as a word, so a file without a block calls no
// applier for it and prints no progress line.
bool hay(claseLeerArchivo& lector, const char* etiqueta) {
    return lector.getNoEtiquetas(etiqueta) > 0;
}

void progreso(const char* linea) { std::cout << linea << std::endl; }

}  // namespace

void aplicarModelado(claseLeerArchivo& lector, const Numeracion& nudos, const Numeracion& barras,
                     const std::vector<Combinacion>& combinaciones, EcoEntrada& eco,
                     ErroresEntrada& errores) {
    if (hay(lector, "liberacion:")) {
        aplicarLiberaciones(lector, barras);
        progreso("transferencia de liberaciones a barra[i] OK");
    }
    if (hay(lector, "areasCortante:")) {
        aplicarAreasCortante(lector, barras);
        progreso("transferencia de áreas de cortante a barra[i] OK");
    }
    if (hay(lector, "moduloCortante:")) {
        eco.modulosCortante = aplicarModuloCortante(lector, barras, errores);
        progreso("transferencia de módulos de cortante a barra[i] OK");
    }
    if (hay(lector, "resorte:")) {
        aplicarResortes(lector, nudos);
        progreso("transferencia de resortes a nudo[i] OK");
    }
    if (hay(lector, "desplazamientoImpuesto:")) {
        aplicarDesplazamientosImpuestos(lector, nudos, combinaciones, eco.cargas);
        progreso("transferencia de desplazamientos impuestos a nudo[i] OK");
    }
    if (hay(lector, "pesoPropio:")) {
        aplicarPesoPropio(lector, barras, eco.cargas);
        progreso("transferencia de peso propio a barra[i] OK");
    }
}
