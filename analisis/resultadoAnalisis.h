// Everything one reading and solving of the input file leaves beyond the
// nodes, members and structure tables: what the loader read (the combination
// table among it), what the static analysis did with each combination, the
// natural modes, and the lines printed. The driver owns it (the window keeps
// the one it shows) and hands it to whoever writes or draws results.
#pragma once

#include <string>
#include <vector>

#include "analisis/resultadosModales.h"
#include "analisis/resumenAnalisis.h"
#include "modelo/modeloLeido.h"

struct ResultadoAnalisis {
    bool analizado = false;           // a leerYResolver has run (nothing failed before)
    bool hayModelo = false;           // the file gave at least one node
    std::vector<std::string> lineas;  // what the reading and the solve printed
    ModeloLeido modelo;
    ResumenAnalisis estatico;         // second-order outcomes among it
    ResultadosModales modos;          // calculados only when the file asks for modes

    // The loader found no error that forbids solving the model.
    bool admitido() const { return modelo.resolvible(); }
    // The structure was solved (a combination that buckled in second order
    // leaves it solved, without that combination's results).
    bool resuelto() const { return estatico.valida; }
    bool conResultados(int j) const { return estatico.conResultados(j); }
    std::string nombreCombinacion(int j) const { return modelo.nombreCombinacion(j); }
    const std::vector<CombinacionSegundoOrden>& segundoOrden() const {
        return estatico.segundoOrden;
    }
};
