// Placeholder body, replaced by the real implementation.
#include "analisis/funcionSolve.h"

void funcionSolve() {}
