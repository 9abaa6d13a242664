// F5: the model is read again from the same file and solved again; the camera,
// switches, console and the visibility entries of existing elements are kept.
#pragma once

void reiniciarAnalisis();
