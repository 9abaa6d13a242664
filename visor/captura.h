// "captura ARCHIVO.png": the command only asks for the picture; the display
// callback writes the frame it has just drawn, so that the file holds exactly
// what the window shows.
#pragma once

#include <string>

// Asks for the next frame to be written to ruta.
void pedirCaptura(const std::string& ruta);

// Whether a picture is waiting for the next frame.
bool capturaPendiente();

// Called after a frame is drawn and before it is shown: writes the pending
// picture from the back buffer and answers in dialogo. Returns whether it wrote
// (or failed to write) one, so the caller can show the reply.
bool atenderCaptura();
