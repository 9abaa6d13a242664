// F5: the model is read again from the same file and solved again; the camera,
// switches, console and the visibility entries of existing elements are kept.
// A model that no longer fits the box the camera was set for is fitted again;
// a failure to read or solve it is kept for the window to show.
#pragma once

void reiniciarAnalisis();
