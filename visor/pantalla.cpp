// Kept apart from the rest of the viewer: Xlib's macros (Success, ...) clash with Eigen.
#include <X11/Xlib.h>

#include "visor/funcionPlot.h"

// The test connection stays open for the program's life: closing it would leave a
// server such as Xvfb without clients, and such a server resets itself, refusing
// the window's own connection for a moment.
bool hayPantalla() {
    static Display* pantalla = XOpenDisplay(nullptr);
    return pantalla != nullptr;
}
