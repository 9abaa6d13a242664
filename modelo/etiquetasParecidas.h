// Words of the input file that look like a mistyped tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modelo/claseLeerArchivo.h"

// Number of single-character insertions, deletions and substitutions that
// turn a into b (Levenshtein distance).
int distanciaDeEdicion(std::string_view a, std::string_view b);

// The candidate that palabra most likely misspells: one that differs from it
// only in letter case (a tag or load case written "distribuidaLocaly:" or
// "viva"), otherwise the first at the smallest number of edits when that is
// at most maximo; among as many edits, the one closest when letter case is
// ignored. Empty when no candidate is close enough.
std::string nombreParecido(std::string_view palabra, const std::vector<std::string_view>& candidatos,
                           int maximo);

// Reports each distinct word ending in ':' that is not a tag but is within two
// edits of one, naming the word and the closest tag ("¿quiso decir
// seccionRectangular:?"); the word is still read as free text. Words that start
// with a capital letter are headings (every tag starts in lower case).
void avisarEtiquetasParecidas(claseLeerArchivo& lector);
