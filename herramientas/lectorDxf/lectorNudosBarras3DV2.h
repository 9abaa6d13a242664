// Converts the POINT and LINE entities of a DXF drawing into the node block, the
// member block and one section block per layer of a velmora3d input file.
#pragma once

#include <string>

// Runs the conversion of the DXF file at rutaDxf, printing the tables to standard
// output and writing "datosVelmora3d.txt" in the working directory.
// Returns the program's exit status.
int lectorNudosBarras3DV2(const std::string& rutaDxf);
