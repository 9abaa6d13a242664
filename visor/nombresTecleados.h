// Names typed at the console against the names it knows (its commands, the
// combinations): found with or without regard to letter case, the nearest one
// suggested for a mistyped name, a beginning completed by Tab. Text is UTF-8
// throughout, as the input file and the console line are; the letter case of
// ASCII and Latin-1 letters is folded (SÍSMICO and sísmico are alike).
#pragma once

#include <string>
#include <vector>

// The text with every ASCII and Latin-1 capital in lower case, other characters
// as they are.
std::string enMinusculasLatin1(const std::string& utf8);

// Which of the names the typed text names. A name written exactly so wins (the
// last of them when the list repeats it); otherwise the name that differs from
// it only in letter case. When different names do (SISMO and Sismo, for sismo),
// none is chosen and they are listed, so that the user can write the one meant.
struct NombreHallado {
    int indice = -1;                   // in the list; -1 when none is chosen
    std::vector<std::string> dudosos;  // the names alike but for letter case, when several
};
NombreHallado hallarNombre(const std::string& tecleado, const std::vector<std::string>& nombres);

// Index of the name the typed text most likely misspells (nombreParecido with
// letter case folded, at most two edits away); -1 when none is that near.
int nombreSugerido(const std::string& tecleado, const std::vector<std::string>& nombres);

// Tab: the names that begin as the typed text, letter case aside, and the line
// completed to the longest beginning they share, written as the first of them
// writes it; the line is left as it is when no name begins so.
struct Completado {
    std::string linea;
    std::vector<std::string> nombres;
};
Completado completar(const std::string& tecleado, const std::vector<std::string>& nombres);

// The names separated by commas, at most maximo of them, then how many more there are.
std::string listaDeNombres(const std::vector<std::string>& nombres, std::size_t maximo);
