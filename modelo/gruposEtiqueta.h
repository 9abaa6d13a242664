// Repeated blocks of the input file that apply values to a list of nodes or
// members: "<tag> [name] value ... value element element ...".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "modelo/claseLeerArchivo.h"
#include "modelo/numeracion.h"

struct GrupoEtiqueta {
    int n = 0;               // occurrence of the tag, from 1
    std::string nombre;      // the token after the tag, for blocks that carry a name
    std::vector<double> valores;  // the block's values, element numbers excluded
    std::vector<int> indices;     // internal indices of the listed elements that exist
};

// Every block of the tag, in file order. A block with fewer numbers than its
// values and one element is reported and left out; a listed element that does
// not exist in numeracion (elemento: "nudo" or "barra") is reported and skipped.
std::vector<GrupoEtiqueta> leerGrupos(claseLeerArchivo& lector, const std::string& etiqueta,
                                      bool conNombre, std::size_t noValores,
                                      const Numeracion& numeracion, const std::string& elemento);

// The word that stands where one of the first noValores values of block n
// (from 1) was due and cut the block short there, or "" when the block has
// its values or ends without a word.
std::string palabraEnLosValores(claseLeerArchivo& lector, const std::string& etiqueta, int n,
                                std::size_t noValores);
