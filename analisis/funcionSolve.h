// Linear static analysis of the loaded model for every load combination at once
// (direct stiffness method); results are handed to the nodes and members and
// the structure tables stay in the globals of analisis/tablasEstructura.h.
#pragma once

// A structure that cannot be solved (reduced stiffness not positive definite,
// results not finite) is reported on standard output with its likely causes;
// every node and member then receives zero displacements and reactions, so
// the viewer still opens.
void funcionSolve();

// Whether the last run of funcionSolve solved every combination.
bool getSolucionValida();
