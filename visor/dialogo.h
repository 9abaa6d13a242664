// The text overlay: last reply and command line at the bottom left, contact lines at
// the bottom right, the combinations at the top right (active ones bright).
#pragma once

void plotDialogo();
