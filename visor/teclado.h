// freeglut keyboard callbacks of the window; the mouse position is not used.
#pragma once

void teclado(unsigned char tecla, int x, int y);

// F5 reloads and solves again, Home fits the whole model in the window, Up and
// Down walk the console's history; freeglut also reports the modifier keys here,
// and they are ignored.
void tecladoEspecial(int tecla, int x, int y);
