// Kept apart from the rest of the viewer: Xlib's macros (Success, ...) clash with Eigen.
#include <X11/Xlib.h>

#include "visor/funcionPlot.h"

bool hayPantalla() {
    Display* pantalla = XOpenDisplay(nullptr);
    if (pantalla == nullptr) {
        return false;
    }
    XCloseDisplay(pantalla);
    return true;
}
