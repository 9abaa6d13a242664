// The animation of the mode chosen with "plotModo": the shape swings as
// amplitude x sin(2 pi t / period of the animation), whatever the mode's own
// frequency, so that every mode can be followed by eye.
#pragma once

// One swing lasts this long on screen.
constexpr double segundosPorOscilacion = 2.0;

// Amplitude in model units at the given time since the program started: a
// tenth of the model's diagonal at the peak, times escalaModo.
double amplitudModo(int milisegundos);

// Draws the animated mode, if there is one, and asks for the next frame:
// frames follow one another only while a mode is animated. The overlay names
// the mode (see dialogo.h).
void dibujarModoAnimado();
