// Loads on part of a member (point forces and moments in the span, partial
// distributed loads, temperature changes) of one combination, drawn to the
// scale S of the other loads in the member's own frame: the caller has entered
// it (local x along the member from its start node).
#pragma once

#include "elementos/objBarra3d.h"

// cabeza: arrowhead length.
void plotCargasTramo(const objBarra3d& b, int j, double S, double cabeza);
