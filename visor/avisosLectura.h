// What the reading and the solve of the model warned about, as the window
// reports it: a count on the overlay, and the list the command "avisos" shows.
// Built from the lines they printed (leerYResolver.h), which the terminal got
// unchanged.
#pragma once

#include <string>
#include <vector>

#include "visor/partirTexto.h"

struct AvisosDeLectura {
    // The "Advertencia:" lines, but for the reader's lines about display
    // settings the file leaves out (esAvisoDeAjusteOmitido).
    std::vector<std::string> advertencias;
    // The "Nota:" lines: what the program did by itself, not a mistake; listed
    // after the warnings and not counted.
    std::vector<std::string> notas;
};

AvisosDeLectura avisosDeLectura(const std::vector<std::string>& lineas);

// "3 advertencias al leer el archivo: escriba avisos"; empty without warnings.
std::string cuentaDeAvisos(const AvisosDeLectura& a);

// The "avisos" list as the window shows it: a heading, then every warning and
// note split into lines no wider than `ancho`, at most `maximo` lines in all
// (the heading always); when they do not all fit, the last line says how many
// more there are and that the terminal has them all.
struct ListaDeAvisos {
    std::vector<std::string> titulo, renglones;
};
ListaDeAvisos listaDeAvisos(const AvisosDeLectura& a, double ancho, std::size_t maximo,
                            const MedidaDeTexto& medir);
