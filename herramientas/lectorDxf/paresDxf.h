// Reading of a DXF file in its text form as a list of group-code/value pairs.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct ParDxf {
    int codigo;         // group code
    std::string valor;  // value line without its line end and surrounding blanks
    int linea;          // line of the file that holds the value, from 1
};

// Reads the pairs up to the "EOF" marker or the end of the stream; LF and CR LF line
// ends are both accepted. A code line that is not an integer, or a code without its
// value line, ends the reading with a message on avisos naming the file (ruta) and
// the line: what came before it is kept.
std::vector<ParDxf> leerParesDxf(std::istream& entrada, const std::string& ruta,
                                 std::ostream& avisos);
