// Batch mode: result tables (CSV) and a summary of the solved model.
#pragma once

#include <string>

// Writes the result tables into the folder (created if missing), with that
// many regular stations per member, and prints the summary. Returns the
// program's exit status: 0 when every combination was solved, non-zero otherwise.
int funcionResultados(const std::string& directorio, int estaciones);
