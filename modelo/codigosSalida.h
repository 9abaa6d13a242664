// Exit status of velmora3d, one value per kind of outcome. The README and the
// man page list them; scripts that run the batch mode rely on them.
#pragma once

enum CodigoSalida : int {
    salidaCorrecta = 0,           // solved (and, in batch mode, every table written)
    salidaModeloIlegible = 1,     // input file unreadable, a model without nodes, or one
                                  // with errors of input (not solved)
    salidaLineaDeOrdenes = 2,     // bad command line
    salidaSinPantalla = 3,        // the window was asked for and there is no display
    salidaSinSolucion = 4,        // the structure cannot be solved; no tables are written
    salidaSinEscritura = 5,       // the results folder or a table cannot be written
    salidaSinSegundoOrden = 6,    // second order: a combination buckled or did not converge;
                                  // the others are written
    salidaSinModos = 7,           // the modes asked for cannot be computed, natural or
                                  // buckling ones (the load tables are written)
};
