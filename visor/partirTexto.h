// Long overlay text split into lines that fit the room the overlay has for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Width of a line as it is drawn (pixels, for the overlay's bitmap font).
using MedidaDeTexto = std::function<double(const std::string&)>;

// The text's lines (its own line breaks are kept), each split where it is wider
// than `ancho`: after the last space that fits, or inside a word longer than
// the width, never inside a UTF-8 character. Spaces at a split are dropped. A
// line always keeps at least one character, however narrow the width.
std::vector<std::string> partirEnRenglones(const std::string& texto, double ancho,
                                           const MedidaDeTexto& medir);
