// Builds the whole model (nodes, members, supports, sections, rotations, loads,
// combinations, display settings) from the file named by nombreArchivo.
// Requires nudo and barra to be empty.
#pragma once

// What the loading sequence says about the model it built.
struct ModeloLeido {
    // "Error:" lines printed: mistakes of the file that would make the
    // results wrong (a repeated node number, a member of zero length, a
    // support code other than 0 and 1, a combination naming a case that no
    // load block defines). The model is still built, so that every mistake is
    // reported and the window can draw it, but it must not be solved.
    int errores = 0;
    bool resolvible() const { return errores == 0; }
};

ModeloLeido funcionLeerArchivo();

// How many times the model has been loaded: a drawing kept from an earlier load
// is known to be stale.
int getGeneracionModelo();
