// Summary of the solved model on standard output, per combination: largest
// translation and rotation with their nodes, resultant of the applied loads
// and of the reactions (forces and moments about the origin) with the residual
// of global equilibrium, and the members with the largest internal forces.
#pragma once

// The internal forces are read at the stations of solicitaciones.csv.
void imprimirResumen(int estaciones);
