// How the result files name what they list: combinations by their names,
// and which nodes have reactions to show.
#pragma once

#include <string>

#include "modelo/objNudo3d.h"

// Name of combination j (zero-based, file order).
std::string nombreCombinacion(int j);

// A node with at least one support code other than 0 or a spring: one with
// reactions.
bool tieneApoyo(const objNudo3d& n);
