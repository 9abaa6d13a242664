// The two tables of the natural modes, written into a folder. Modes are
// numbered from 1, lowest frequency first; nodes by their user numbers.
#pragma once

#include <string>

#include "analisis/resultadosModales.h"

// modos.csv          modo,frecuencia,periodo,factorX,factorY,factorZ,masaX,masaY,masaZ
//                    Hz and s (an infinite period for a rigid-body mode); the
//                    participation factors and the effective-mass fractions
//                    along global X, Y, Z
// formasModales.csv  modo,nudo,Ux,Uy,Uz,Gx,Gy,Gz
//                    global axes, every node, shapes with phi^T M phi = 1
// Factors, fractions and shapes below their residue (residuo.h) are written 0.
// Returns the name of the first table that could not be written, or "" when
// both were written.
std::string escribirTablasModales(const std::string& carpeta, const ResultadosModales& modos);
