// Words of the input file that look like a mistyped tag.
#pragma once

#include <string_view>

#include "modelo/claseLeerArchivo.h"

// Number of single-character insertions, deletions and substitutions that
// turn a into b (Levenshtein distance).
int distanciaDeEdicion(std::string_view a, std::string_view b);

// Reports each distinct word ending in ':' that is not a tag but is within two
// edits of one, naming the word and the closest tag ("¿quiso decir
// seccionRectangular:?"); the word is still read as free text. Words that start
// with a capital letter are headings (every tag starts in lower case).
void avisarEtiquetasParecidas(claseLeerArchivo& lector);
