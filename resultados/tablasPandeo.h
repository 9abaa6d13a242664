// The three tables of the buckling analysis ("pandeo:"), written into a
// folder. Combinations by name in file order, those that have buckling modes
// only; modes numbered from 1, lowest critical factor first; nodes and
// members by their user numbers.
#pragma once

#include <string>
#include <vector>

#include "analisis/resultadoAnalisis.h"
#include "elementos/objBarra3d.h"
#include "resultados/residuo.h"

// pandeo.csv           combo,modo,factorCritico
// formasPandeo.csv     combo,modo,nudo,Ux,Uy,Uz,Gx,Gy,Gz
//                      global axes, every node, as the shapes are normalised
//                      (the largest translation component 1)
// longitudesPandeo.csv combo,barra,N,Lky,Lkz
//                      every compressed member: N its largest compression
//                      along it (negative), and the effective lengths
//                      Lk = pi sqrt(E I / (alpha_cr |N|)) with the
//                      combination's lowest factor alpha_cr, Iz for Lky
//                      (buckling in the local x-y plane), Iy for Lkz
// Returns the name of the first table that could not be written, or "".
std::string escribirTablasPandeo(const std::string& carpeta, const ResultadoAnalisis& analisis,
                                 const std::vector<EscalasResultados>& escalas);

// pi sqrt(EI / (alfa |N|)): the length of the pin-ended member of the same
// section whose Euler load is alfa |N|.
double longitudEfectiva(double EI, double alfa, double N);

// The largest compression of member b along it in combination j (negative),
// or 0 when the member is not compressed beyond the combination's residue.
double compresionMayor(objBarra3d& b, int j, const EscalasResultados& escala);
