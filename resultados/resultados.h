// Batch mode: result tables (CSV), a design report, a ParaView file and a
// summary of the solved model.
#pragma once

#include <string>

#include "analisis/resultadoAnalisis.h"
#include "resultados/tablasResultados.h"

// Which tables go into the results folder.
enum class TablasResultados {
    completas,    // every combination: displacements, reactions, end forces, 21 stations
    envolventes,  // the envelopes over every combination (members, nodes, reactions)
    todas,        // both: every combination's tables and the envelopes
    ninguna,      // none: the summary, and the report or ParaView file when asked
};

struct OpcionesResultados {
    std::string carpeta;
    int estaciones = estacionesPorBarra;  // regular stations of solicitaciones.csv
    TablasResultados tablas = TablasResultados::completas;
    bool informe = false;  // informe.html in the folder
    std::string vtk;       // path of the ParaView file; empty for none
};

// The hand-over of results the options need from funcionSolve: deferred when
// only the envelopes and the summary are formed, which take the members one at
// a time; the full tables, the report and the ParaView file read every
// member's combinations.
EntregaResultados entregaResultados(const OpcionesResultados& opciones);

// Writes what the options ask for of the analysis into the folder (created
// if missing) and prints the summary. Returns the program's exit status. A
// model the loader did not admit was not solved: nothing is written.
int funcionResultados(const OpcionesResultados& opciones, const ResultadoAnalisis& analisis);
