// Texts the converter prints on the console and writes to the input-file skeleton.
#pragma once

#include <string>
#include <vector>

#include <Eigen/Dense>

#include "conexionBarras.h"
#include "entidadesDxf.h"

// Written in the working directory; overwritten if it exists.
inline const char* const archivoSalida = "datosVelmora3d.txt";

// The linear-algebra library's default text form of a matrix: rows on lines, numbers
// separated by one blank and right-aligned to the widest number of the whole table,
// six significant digits; no line end after the last row, nothing for an empty table.
std::string textoTabla(const Eigen::MatrixXd& tabla);

// The point, line and member tables under their titles, then the layer list.
std::string textoConsola(const DibujoDxf& dibujo, const BarrasDxf& barras,
                         const std::vector<std::string>& capas);

// Notes for the user on what the file lacks or changes: no member found, layer names
// whose blanks became '_'. Empty when there is nothing to say.
std::string textoNotas(const BarrasDxf& barras, const std::vector<std::string>& capas);

// The "nudos:" and "barras:" blocks and one "seccionGenerica:" block per layer, its
// seven values left as a header line for the user to replace.
std::string textoDatosVelmora(const Eigen::MatrixXd& puntos, const BarrasDxf& barras,
                              const std::vector<std::string>& capas);

// The main program reads a section name as one token: blanks in a layer become '_'.
std::string nombreDeSeccion(const std::string& capa);
