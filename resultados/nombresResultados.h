// What the result files need to know of the model beyond its tables: which
// nodes have reactions to show, and the model's size.
#pragma once

#include <string>

#include "modelo/objNudo3d.h"

// A node with at least one support code other than 0 or a spring: one with
// reactions.
bool tieneApoyo(const objNudo3d& n);

// Largest distance between two nodes (the diagonal of their bounding box); 0
// without nodes or with every node at one point.
double tamanoModelo();
