// The viewer window: creation, the event loop and the display callback.
#pragma once

// True when an X display can be opened (the window needs one).
bool hayPantalla();

// Opens the window, sets the switches, visibility lists and camera, registers the
// callbacks and runs the event loop; never returns.
void funcionPlot(int argc, char** argv);

// One frame: overlay, model, then the one result drawing that is on, once for every
// active combination. Also the idle callback, so frames follow one another.
void draw();
