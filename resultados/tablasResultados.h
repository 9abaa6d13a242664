// The result tables of the batch mode, written into a folder. Rows go by
// combination in file order, then by internal index; nodes and members are
// named by their user numbers and combinations by their names.
#pragma once

#include <string>
#include <vector>

#include "resultados/residuo.h"
#include "analisis/resultadoAnalisis.h"

// desplazamientos.csv  combo,nudo,Ux,Uy,Uz,Gx,Gy,Gz          global axes, every node
// reacciones.csv       combo,nudo,Rx,Ry,Rz,Mx,My,Mz          global axes, nodes with a support
//                                                             or a spring
// fuerzasExtremos.csv  combo,barra,Fx1,...,Mz2               local axes, what the nodes apply
//                                                             to the member ends
// solicitaciones.csv   combo,barra,x,N,Vy,My,Vz,Mz           `estaciones` regular stations from
//                                                             the start node, and two rows at
//                                                             each point load (before, after)
// enlaces.csv          combo,nodoA,nodoB,Fx,Fy,Fz,Mx,My,Mz   only for a model with links: global
//                                                             axes, the force the link exerts on
//                                                             node B, K (u_A - u_B); on node A
//                                                             the opposite
// When the model mixes first- and second-order combinations, a column "orden"
// follows "combo" in all of them, with "primer orden" or "segundo orden".
// A value below the residue of its kind in its combination (escalas, one per
// combination) is written 0.
// Returns the name of the first table that could not be written, or "" when
// all were written.
std::string escribirTablas(const std::string& carpeta, const ResultadoAnalisis& analisis,
                           int estaciones, const std::vector<EscalasResultados>& escalas);

// Regular stations per member in solicitaciones.csv unless asked otherwise
// (20 equal intervals, as the viewer draws the diagrams).
constexpr int estacionesPorBarra = 21;
// The most that can be asked for: every station is a row per member and
// combination.
constexpr int maxEstaciones = 10000;
