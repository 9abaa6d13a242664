// Load combinations ("combo:", and "comboSegundoOrden:" for one solved in
// second order): named lists of (factor, load case) pairs that every node and
// every member combines into one column per combination.
#pragma once

#include <string>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/datosSismicos.h"

struct BloqueCarga;

struct Combinacion {
    std::string nombre;
    std::vector<double> factores;
    std::vector<std::string> casos;  // casos[j] goes with factores[j]
    bool segundoOrden = false;       // written by "comboSegundoOrden:"
};

// Name of combination j (zero-based, file order) of the table; "" for a j
// outside it.
std::string nombreCombinacion(const std::vector<Combinacion>& combinaciones, int j);

// The distinct combinations of the blocks of both tags, in order of first
// appearance; their count is noCombos. Repeated names and blocks without
// pairs are reported, and so is a number left without its case at the end of
// a block (read up to the next tag or the end of the file), which is dropped.
// A repeated name adds its pairs to the first block of that name, which is
// solved in second order when either block asks for it.
std::vector<Combinacion> leerCombinaciones(claseLeerArchivo& lector);

// "casos: 1" in the file, or pedidas (the command line's --casos): one
// combination per load case that a load block names, with factor 1 and the
// case's name, in the order the cases first appear in the file, before the
// file's own combinations. A combination of the file with the name of a case
// stays, in place of the case's, and is reported. A "casos:" value other
// than 0 and 1 is reported and asks for nothing.
void agregarCombinacionesDeCasos(claseLeerArchivo& lector, bool pedidas,
                                 std::vector<Combinacion>& combinaciones);

// Checks the case names of the combinations against the load blocks of the
// file (every tag of etiquetasDeCarga) and those applied: a case that no
// block names is an error (a misspelt case would leave the combination
// without its loads), naming the cases there are and the likely one; a case
// whose blocks were all rejected before is reported and adds nothing. The
// seismic cases of sismo are cases with content.
void revisarCasosDeCombinaciones(claseLeerArchivo& lector,
                                 const std::vector<Combinacion>& combinaciones,
                                 const std::vector<BloqueCarga>& aplicados,
                                 const DatosSismicos& sismo, ErroresEntrada& errores);

// Every combination on every node, in combination order.
void aplicarCombosANudos(const std::vector<Combinacion>& combinaciones);

// The same on every member. A member without section or material stays out of
// the analysis with its loads: it gets every combination, without loads, and
// is reported (naming the cases of the loads it drops, from aplicados).
void aplicarCombosABarras(const std::vector<Combinacion>& combinaciones,
                          const std::vector<BloqueCarga>& aplicados);
