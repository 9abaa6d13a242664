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
    bool admitido = false;            // the loader found no error that forbids solving it
    bool resuelto = false;            // the solve succeeded for every combination
    std::vector<std::string> lineas;  // what the reading and the solve printed
    ModeloLeido modelo;
    ResumenAnalisis estatico;         // second-order outcomes among it
    ResultadosModales modos;          // calculados only when the file asks for modes

    bool conResultados(int j) const { return estatico.conResultados(j); }
    std::string nombreCombinacion(int j) const { return modelo.nombreCombinacion(j); }
    const std::vector<CombinacionSegundoOrden>& segundoOrden() const {
        return estatico.segundoOrden;
    }
};
