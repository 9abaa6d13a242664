// Program-wide model state shared by the loader, the solver and the viewer.
// The loader fills it, the solver writes results into the nodes and members,
// and the viewer draws from it (into kept passes, drawn again when the model or
// the results change).
#pragma once

#include <string>
#include <vector>

#include <Eigen/Dense>

#include "elementos/objBarra3d.h"
#include "modelo/objNudo3d.h"

extern std::string nombreArchivo;  // input file path, set once by main

extern int noNudos;   // rows of the node table
extern int noBarras;  // rows of the member table
extern int noCombos;  // load combinations ("combo:" blocks that survived the checks)

extern std::vector<objNudo3d> nudo;    // element i has internal index i
extern std::vector<objBarra3d> barra;  // element i has internal index i

// User number -> internal index; entries for numbers that no row has hold 0.
extern Eigen::VectorXi punteroNudos;
extern Eigen::VectorXi punteroBarras;

extern double PI;

// Display settings (defaults and file values set by the loader).
extern int precision;
extern double escalaTexto, escalaDef, escalaMy, escalaMz, escalaVy, escalaVz, escalaN, escalaT,
    escalaApoyo, escalaCarga;
