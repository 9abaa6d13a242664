// What the loader read in the form the user wrote it, for the design report:
// the heading of the file (title and units), every load block that was
// applied and the members' own shear moduli. The nodes and members keep these
// only as per-element sums.
#pragma once

#include <string>
#include <vector>

#include "modelo/gruposEtiqueta.h"

struct BloqueCarga {
    std::string etiqueta;
    bool enBarras = false;  // the elements are members (else nodes)
    GrupoEtiqueta grupo;    // case name, values and internal indices of the elements
};

struct EcoEntrada {
    std::string encabezado;
    std::vector<BloqueCarga> cargas;  // in the order they were applied
    std::vector<GrupoEtiqueta> modulosCortante;  // "moduloCortante:" blocks applied: G, members
};
