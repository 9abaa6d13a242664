// Pictures of the model for the design report, as inline SVG in an isometric
// view (looking down the direction (-1, -1, -1), Z up).
#pragma once

#include <string>
#include <vector>

#include "analisis/resultadoAnalisis.h"
#include "elementos/enlace.h"
#include "elementos/esfuerzos.h"

// Members coloured by section (the colours of coloresSecciones, in order of
// first appearance of each section name), nodes, supports as squares and links
// as short zig-zags across their point.
std::string svgModelo(const std::vector<Enlace>& enlaces);
// Section names in the order their colours are assigned, and the colour of each.
std::vector<std::pair<std::string, std::string>> coloresSecciones();

// The diagram of a bending moment (My or Mz) of one combination on every
// member, drawn along the member's local axis of its plane (y for My, z for
// Mz) on the side opposite to its sign, as the viewer draws it; the largest
// value of the picture is labelled with the member, position and value given.
// A seismic part of the combination is added, as in the tables; supports and
// links as in svgModelo.
std::string svgMomento(const ResultadoAnalisis& analisis, int combo, Esfuerzo e,
                       int barraGobierna, double xGobierna, double valorGobierna);
