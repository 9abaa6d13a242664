// freeglut keyboard callbacks of the window; the mouse position is not used.
#pragma once

void teclado(unsigned char tecla, int x, int y);

// Only F5 (reload and solve again) does something; freeglut also reports the
// modifier keys here, and they are ignored.
void tecladoEspecial(int tecla, int x, int y);
