// Conversions of input-file tokens and values to numbers, without undefined
// behaviour for any text or magnitude.
#pragma once

#include <string>
#include <string_view>

// Decimal number at the start of the token ("1-2" gives 1, "3e" gives 3).
// False when the token does not start with one or the value is not finite.
bool leerReal(std::string_view token, double& valor);

// Base-10 integer at the start of the token ("4.7" gives 4). False when the
// token does not start with digits or the value does not fit in an int.
bool leerEntero(std::string_view token, int& valor);

// Truncation toward zero. False when the value does not fit in an int.
bool truncarEntero(double valor, int& entero);

// The value as the user would write it: integers without exponent or decimals.
std::string textoNumero(double valor);
