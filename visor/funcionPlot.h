// The viewer window: creation, the event loop and the display callback.
#pragma once

#include <vector>

struct ResultadoAnalisis;  // analisis/resultadoAnalisis.h
struct Rotulo;             // visor/rotulos.h

// True when an X display can be opened (the window needs one).
bool hayPantalla();

// Opens the window on the analysis the program made (F5 replaces it), sets the
// switches, visibility lists and camera, registers the callbacks and runs the
// event loop; never returns.
void funcionPlot(int argc, char** argv, ResultadoAnalisis analisis);

// One frame, the display callback: the model and the result drawing that is on
// (once for every active combination), each replayed from its kept pass, which is
// drawn again only when what it shows has changed; then the animated mode, the
// labels placed on the screen, the overlay and the panels. The window draws only
// when something asks for a frame.
void draw();

// The labels of the result drawings as the last frame drew them (before they
// are placed on the screen, rotulos.h): every value the window shows.
const std::vector<Rotulo>& rotulosDeResultados();

// After F5 found no model (the file vanished, or holds no node): the window goes
// on showing the drawing of the model it had, without its results, until a good F5.
bool mostrandoModeloAnterior();
