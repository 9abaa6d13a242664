// Linear static analysis of the loaded model for every load combination at once
// (direct stiffness method); results are handed to the nodes and members.
#pragma once

void funcionSolve();
