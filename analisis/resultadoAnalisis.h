// Everything one reading and solving of the input file leaves beyond the
// nodes, members and structure tables: what the loader read (the combination
// table among it), what the static analysis did with each combination, the
// natural modes, and the lines printed. The driver owns it (the window keeps
// the one it shows) and hands it to whoever writes or draws results.
#pragma once

#include <string>
#include <vector>

#include "analisis/resultadosModales.h"
#include "analisis/resultadosSismicos.h"
#include "analisis/resumenAnalisis.h"
#include "modelo/modeloLeido.h"

struct ResultadoAnalisis {
    bool analizado = false;           // a leerYResolver has run (nothing failed before)
    bool hayModelo = false;           // the file gave at least one node
    std::vector<std::string> lineas;  // what the reading and the solve printed
    ModeloLeido modelo;
    ResumenAnalisis estatico;         // second-order outcomes among it
    ResultadosModales modos;          // calculados only when the file asks for modes
    ResultadosSismicos sismo;         // one per "sismo:" case, when the modes could be had

    // The loader found no error that forbids solving the model.
    bool admitido() const { return modelo.resolvible(); }
    // The structure was solved (a combination that buckled in second order
    // leaves it solved, without that combination's results).
    bool resuelto() const { return estatico.valida; }
    // Combination j has results: solved (see ResumenAnalisis::conResultados)
    // and, when it names a seismic case, with the seismic cases computed.
    bool conResultados(int j) const {
        return estatico.conResultados(j) && (sismo.calculados() || !conCasoSismico(j));
    }
    bool conCasoSismico(int j) const {
        if (j < 0 || static_cast<std::size_t>(j) >= modelo.combinaciones.size()) return false;
        for (const std::string& caso : modelo.combinaciones[static_cast<std::size_t>(j)].casos)
            if (modelo.sismo.casoSismico(caso) >= 0) return true;
        return false;
    }
    // Seismic cases asked for and not computed (the modes failed).
    bool sismoFallido() const { return !modelo.sismo.casos.empty() && !sismo.calculados(); }
    std::string nombreCombinacion(int j) const { return modelo.nombreCombinacion(j); }
    const std::vector<CombinacionSegundoOrden>& segundoOrden() const {
        return estatico.segundoOrden;
    }
};
