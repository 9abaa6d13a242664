// The node and member tables of the input file ("nudos:", "barras:") and the
// nodes and members built from them.
#pragma once

#include <Eigen/Dense>

#include "elementos/avisos.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/numeracion.h"

// Rows user number, X, Y, Z; rows with an invalid user number are reported and
// left out.
Eigen::MatrixXd leerTablaNudos(claseLeerArchivo& lector);

// Rows user number, start node, end node; rows with an invalid user number or
// an end node that is not in the node table are reported and left out.
Eigen::MatrixXd leerTablaBarras(claseLeerArchivo& lector, const Numeracion& nudos);

// Fills nudo (empty on entry) with one node per row of the node table.
void crearNudos(const Eigen::MatrixXd& tablaNudos);

// Fills barra (empty on entry) with one member per row of a member table whose
// end nodes all exist. A member of zero length (one node twice, or two nodes
// at the same point) is an error: it can carry neither stiffness nor loads, so
// leaving it out would change what the model means.
void crearBarras(const Eigen::MatrixXd& tablaBarras, const Numeracion& nudos,
                 ErroresEntrada& errores);
