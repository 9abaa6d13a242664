// The steps of an analysis run, each working on the data the previous one
// left. The linear static analysis (funcionSolve) runs them in order; another
// sequence (an iteration, a modal analysis) reuses the steps it shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include "analisis/ensamblaje.h"
#include "analisis/factorizacion.h"
#include "analisis/resumenAnalisis.h"
#include "elementos/enlace.h"
#include "modelo/cargaCombos.h"

// What one run hands from step to step. The structure tables themselves are
// the globals of analisis/tablasEstructura.h.
struct SistemaEstructura {
    int n = 0;   // DOFs: six per node
    int nc = 0;  // load combinations
    EntregaResultados entrega = EntregaResultados::completa;
    BarrasAnalizadas barras;
    // Truss joints that a moment leaves free: causes for the report of a
    // structure that cannot be solved.
    std::vector<std::string> articulacionesConMomento;
    // Spring stiffness per DOF, already in kEstructura's diagonal; 0 at held DOFs.
    Eigen::VectorXd resortes;
    // The model's links, already in kEstructura: a second-order assembly adds
    // them again. Their forces are internal, so the reactions need no term of them.
    std::vector<Enlace> enlaces;
    // Imposed displacements per DOF and combination; non-zero only at held
    // DOFs, and empty when the model imposes none.
    Eigen::MatrixXd desplazamientosImpuestos;
    std::vector<int> libres;        // zero-based rows of the free DOFs
    Eigen::SparseMatrix<double> S;  // reduced stiffness, lower triangle
    std::unique_ptr<Factorizacion> factorizacion;
    Eigen::MatrixXd X;  // reduced solution, one column per combination
};

// Columns j .. j + m - 1 of the imposed displacements, or an empty table when
// the model imposes none.
Eigen::Ref<const Eigen::MatrixXd> impuestosDe(const SistemaEstructura& s, Eigen::Index j,
                                              Eigen::Index m = 1);

// Assembly of the structure tables from the model (springs added to
// kEstructura's diagonal, and kept in resortes; the links the loader returned
// added to kEstructura, and kept in enlaces), the
// rotations of truss joints held, and supports by partitioning: fills S. The
// combination table names the combinations in its messages. With a deferred
// hand-over the members do not keep their equivalent loads.
void ensamblarYParticionar(SistemaEstructura& s, const std::vector<Combinacion>& combinaciones,
                           const std::vector<Enlace>& enlaces);

// Supports by partitioning the structure tables as they stand (springs in
// kEstructura, truss joints held in restriccionesEstructura): fills libres and S.
void particionarRigidez(SistemaEstructura& s);

// Diagnosis and factorisation of S, once for every combination. False, after
// saying why, when the structure cannot carry its loads.
bool factorizarRigidez(SistemaEstructura& s);

// X for every combination with the one factorisation, a block of combinations
// at a time: their reduced loads (with what the imposed displacements do to
// the free DOFs) are formed for the block and dropped once solved. False,
// after saying why, when X is not finite.
bool resolverCombinaciones(SistemaEstructura& s);

// Displacements (the imposed ones at the held DOFs) and reactions (spring
// forces included) into the structure tables, X spent, and to the nodes and
// members unless the hand-over is deferred; all zero when the run did not solve.
void entregarResultados(SistemaEstructura& s, bool resuelto);
