// The viewer window: creation, projection, display callback.
#pragma once

// True when an X display can be opened (the window needs one).
bool hayPantalla();

// Opens the window and runs the event loop; never returns.
void funcionPlot(int argc, char** argv);
void changeSize(int ancho, int alto);
void draw();
