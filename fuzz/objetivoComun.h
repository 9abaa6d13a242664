// Support shared by the fuzz targets: the fuzzed bytes become a file on disk,
// because the readers work on files, and the programs' console output is
// silenced so that the fuzzer's own reports stay readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the bytes to a file private to this process and returns its path.
std::string escribirEntrada(const uint8_t* datos, size_t tamano, const char* extension);

// Sends standard output to /dev/null (once).
void silenciarSalida();
