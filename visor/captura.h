// "captura ARCHIVO.png" and "captura completa ARCHIVO.png": the command only
// asks for the picture; the display callback writes the frame it is drawing,
// so that the file holds exactly what the window shows: the view (the model,
// the results and their labels) alone, or with the overlay and the panels.
#pragma once

#include <string>

enum class AlcanceCaptura { vista, completa };

// Asks for the next frame to be written to ruta.
void pedirCaptura(const std::string& ruta, AlcanceCaptura alcance);

// Whether a picture is waiting for the next frame.
bool capturaPendiente();

// Called twice in a frame: after the view is drawn (vista) and after the
// overlay and the panels (completa). Writes the pending picture of that reach
// from the back buffer and answers in dialogo. Returns whether it wrote (or
// failed to write) one, so the caller can show the reply.
bool atenderCaptura(AlcanceCaptura momento);
