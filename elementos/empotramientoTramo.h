// Equivalent nodal loads of the span loads: the loads at the member's ends, in
// local axes and with the sign of the applied load, that do the same work as
// the span load; they are minus the reactions of the member fixed at both ends.
// For an Euler-Bernoulli member the cubic shape functions are its exact
// deflections under end displacements, so by reciprocity these consistent loads
// are the exact fixed-end forces (Przemieniecki, Theory of Matrix Structural
// Analysis, ch. 5; McGuire, Gallagher & Ziemian, Matrix Structural Analysis,
// sect. 5.1).
#pragma once

#include <Eigen/Dense>

#include "elementos/cargasTramo.h"

using ColumnaExtremos = Eigen::Matrix<double, 12, 1>;

ColumnaExtremos equivalentesPuntual(const PuntualTramo& p, double L);
ColumnaExtremos equivalentesParcial(const ParcialTramo& p, double L);
// EA, EIy, EIz: the member's axial and bending stiffnesses.
ColumnaExtremos equivalentesTemperatura(const TemperaturaTramo& t, double EA, double EIy,
                                        double EIz);

// The sum over all the loads; zero for a member of length 0.
ColumnaExtremos equivalentesTramo(const CargasTramo& c, double L, double EA, double EIy,
                                  double EIz);
