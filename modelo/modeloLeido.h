// What the loading sequence read beyond the nodes and members, and what it
// says about the model it built: the value every later step receives.
#pragma once

#include <string>
#include <vector>

#include "modelo/cargaCombos.h"
#include "modelo/datosModales.h"
#include "modelo/ecoEntrada.h"

// What the command line asks of the reading beyond the file.
struct OpcionesLectura {
    bool casos = false;  // --casos: the same as "casos: 1"
};

struct ModeloLeido {
    // "Error:" lines printed: mistakes of the file that would make the
    // results wrong (a repeated node number, a member of zero length, a
    // support code other than 0 and 1, a combination naming a case that no
    // load block defines). The model is still built, so that every mistake is
    // reported and the window can draw it, but it must not be solved.
    int errores = 0;
    // The combination table: names, cases and factors in file order; row j is
    // combination j of every node, member and result.
    std::vector<Combinacion> combinaciones;
    bool segundoOrden = false;  // "segundoOrden: 1"
    DatosModales modales;       // "modos:" and "masaNudo:"
    EcoEntrada eco;             // heading and load blocks, for the report
    OpcionesLectura opciones;   // those it was read with, for the next reading (F5)

    bool resolvible() const { return errores == 0; }
    std::string nombreCombinacion(int j) const { return ::nombreCombinacion(combinaciones, j); }
};
