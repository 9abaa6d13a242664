// PNG files of pixels read from the window (libpng).
#pragma once

#include <string>
#include <vector>

// Writes ancho x alto RGB pixels, rows from the bottom up as OpenGL reads them,
// as an 8-bit RGB PNG (rows top-down). Returns an empty string, or why it failed.
std::string escribirPng(const std::string& ruta, int ancho, int alto,
                        const std::vector<unsigned char>& rgbDesdeAbajo);
