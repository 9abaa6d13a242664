// Load combinations ("combo:"): named lists of (factor, load case) pairs that
// every node and every member combines into one column per combination.
#pragma once

#include <string>
#include <vector>

#include "modelo/claseLeerArchivo.h"

struct Combinacion {
    std::string nombre;
    std::vector<double> factores;
    std::vector<std::string> casos;  // casos[j] goes with factores[j]
};

// The distinct combinations in order of first appearance; their count is
// noCombos. Repeated names and blocks without pairs are reported.
std::vector<Combinacion> leerCombinaciones(claseLeerArchivo& lector);

// Every combination on every node, and on every member, in combination order.
void aplicarCombosANudos(const std::vector<Combinacion>& combinaciones);
void aplicarCombosABarras(const std::vector<Combinacion>& combinaciones);
