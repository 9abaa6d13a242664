// Every tag of the input file, in one list. A word of the file that ends in a
// colon and is close to one of these, without being one, is reported as a
// likely typo. A new tag is added here as well as to its loader.
#pragma once

#include <string_view>

inline constexpr std::string_view etiquetasConocidas[] = {
    // geometry, supports and sections
    "nudos:",
    "barras:",
    "apoyo:",
    "seccionRectangular:",
    "seccionGenerica:",
    "rotacionBarra:",
    // loads and combinations
    "puntual:",
    "distribuidaLocalX:",
    "distribuidaLocalY:",
    "distribuidaLocalZ:",
    "distribuidaLocalT:",
    "distribuidaGlobal:",
    "puntualBarra:",
    "puntualBarraGlobal:",
    "distribuidaParcial:",
    "distribuidaParcialGlobal:",
    "temperatura:",
    "combo:",
    // display settings
    "precision:",
    "escalaTexto:",
    "escalaDeflexion:",
    "escalaMy:",
    "escalaMz:",
    "escalaVy:",
    "escalaVz:",
    "escalaN:",
    "escalaT:",
    "escalaApoyo:",
    "escalaCarga:",
    // end releases, spring supports, imposed displacements, self-weight
    "liberacion:",
    "resorte:",
    "desplazamientoImpuesto:",
    "pesoPropio:",
    // analysis
    "segundoOrden:",
    // natural modes
    "masaNudo:",
    "modos:",
    // shear deformation
    "areasCortante:",
};
