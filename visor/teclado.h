// freeglut keyboard callbacks of the window; the mouse position is not used.
#pragma once

// A key goes to the panels while one of their text fields has the focus
// (paneles.h), otherwise to the console.
void teclado(unsigned char tecla, int x, int y);
void tecladoSoltado(unsigned char tecla, int x, int y);

// F5 reloads and solves again, Home fits the whole model in the window, Up and
// Down walk the console's history; freeglut also reports the modifier keys here,
// and they are ignored.
void tecladoEspecial(int tecla, int x, int y);
void tecladoEspecialSoltado(int tecla, int x, int y);
