// The text overlay, drawn last, over the model, on dark bands that keep it
// readable at any window size: the last reply (and a hint when a result is on
// with no combination to show) above the command line at the bottom left, the
// contact lines at the bottom right, the combinations at the top right (each
// one drawn in the colour of its drawings), and at the top left, in lines cut to
// the room left of that list: the failure of the last reading or solve in red,
// the count of the reading's warnings in orange (or their list, while "avisos"
// has it open), the animated mode (number, frequency and period) and the member
// picked with the right button.
#pragma once

#include <string>

void plotDialogo();

// The bitmap fonts draw Latin-1 bytes: UTF-8 text is converted to them, and a
// character outside Latin-1 becomes '?'.
std::string aLatin1(const std::string& utf8);
