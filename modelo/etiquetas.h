// Every tag of the input file, in one list. A word of the file that ends in a
// colon and is close to one of these, without being one, is reported as a
// likely typo. A new tag is added here as well as to its loader.
#pragma once

#include <algorithm>
#include <iterator>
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
    "comboSegundoOrden:",
    "casos:",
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
    "pandeo:",
    // natural modes
    "masaNudo:",
    "modos:",
    // response spectra
    "espectro:",
    "sismo:",
    // shear deformation and the members' own shear modulus
    "areasCortante:",
    "moduloCortante:",
    // links between coincident nodes
    "enlace:",
};

inline bool esEtiqueta(std::string_view palabra) {
    return std::find(std::begin(etiquetasConocidas), std::end(etiquetasConocidas), palabra) !=
           std::end(etiquetasConocidas);
}

// The tags whose blocks carry loads of the load case named right after them:
// a block of any of them defines its case for "combo:" ("sismo:" defines a
// seismic case, which has results and no loads). A new load tag is added here
// too.
inline constexpr std::string_view etiquetasDeCarga[] = {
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
    "desplazamientoImpuesto:",
    "pesoPropio:",
    "sismo:",
};
