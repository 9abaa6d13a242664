// Warnings of the loader: one line on standard output that names the input
// file, then the tag, the element and the offending value.
#pragma once

#include <string>

// Prints "Advertencia: <file>: <texto>".
void avisar(const std::string& texto);
