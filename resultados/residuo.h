// Rounding residue of the results. A value many orders of magnitude below the
// others of its kind in the same combination has no digit of its own (a shear
// of 1e-15 in a member that carries none, a sideways displacement of -4e-18 of
// a plane frame): every writer of results shows it as 0, so that a table
// filtered on "not 0" lists only what the structure really does.
#pragma once

#include <vector>

#include "analisis/resultadosModales.h"
#include "elementos/esfuerzos.h"
#include "resultados/envolventes.h"

// Fraction of its quantity's scale below which a value is residue.
constexpr double fraccionResiduo = 1e-12;

// valor, or 0 when |valor| < fraccionResiduo * escala; never -0. A scale that
// is not finite measures nothing and leaves the value as it is.
double anularResiduo(double valor, double escala);

// The scale of each kind of result in one combination (or in one mode shape):
// the largest absolute value of that kind over the whole model. Forces are
// the reactions, the loads applied at the nodes, the end forces, N, Vy and Vz;
// moments their moments, T, My and Mz.
struct EscalasResultados {
    double traslacion = 0, giro = 0;
    double fuerza = 0, momento = 0;

    // Component i of six (along X, Y, Z, then about X, Y, Z) of a node's
    // displacements, or of a reaction or an end force (i of 12 too).
    double desplazamiento(int i) const { return i % 6 < 3 ? traslacion : giro; }
    double accion(int i) const { return i % 6 < 3 ? fuerza : momento; }
    double esfuerzo(Esfuerzo e) const;
};

// One per combination, from the solved model and the largest internal forces
// of each combination (exact, as the envelopes find them, so that the scale
// does not depend on the stations of a table).
std::vector<EscalasResultados> escalasCombinaciones(const EnvolventesBarras& barras);
// Those of combination j, or all 0 (nothing is residue) for a j out of range,
// such as the -1 of an envelope that no combination reached.
EscalasResultados escalasDe(const std::vector<EscalasResultados>& escalas, int j);

// Each column of a table of mode shapes (six rows per node) measured like a
// combination's displacements.
std::vector<EscalasResultados> escalasDeFormas(const Eigen::MatrixXd& formas);

// The natural modes: each mode shape is measured like a combination's
// displacements; the participation factors and the effective-mass fractions
// against their largest over every mode and axis (a mode whose three factors
// are all residue, a torsional one say, shows zeros).
struct EscalasModales {
    std::vector<EscalasResultados> formas;  // one per mode
    double factor = 0, fraccion = 0;
};
EscalasModales escalasModales(const ResultadosModales& modos);
