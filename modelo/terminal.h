// Console helpers of the driver.
#pragma once

// Clears the terminal with its own escape sequence, only when standard output is a terminal.
void limpiarConsola();
