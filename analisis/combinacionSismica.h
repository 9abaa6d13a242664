// The seismic part of a load combination: each seismic case it names adds its
// CQC magnitudes, times the case's factor, to the combination's static
// results. A combination "D + E" and one "D - E" give the upper and lower
// bound of every quantity.
#pragma once

#include <Eigen/Dense>
#include <utility>
#include <vector>

#include "analisis/resultadoAnalisis.h"
#include "elementos/esfuerzos.h"
#include "elementos/objBarra3d.h"

// (seismic case, summed factor) for every seismic case combination j names;
// empty for a static combination or when there are no seismic results.
std::vector<std::pair<const RespuestaSismica*, double>> parteSismica(const ResultadoAnalisis& r,
                                                                     int j);

// Whether some combination has a seismic part.
bool conParteSismica(const ResultadoAnalisis& r);

// A structure table (u or reacciones, n x combinations) with each
// combination's seismic part of the same quantity (campo) added. Returns the
// table itself when no combination has one, else copia after filling it.
const Eigen::MatrixXd& tablaConSismo(const Eigen::MatrixXd& tabla, const ResultadoAnalisis& r,
                                     Eigen::VectorXd RespuestaSismica::*campo,
                                     Eigen::MatrixXd& copia);

// The seismic part of row fila (DOF fila + 1) of a structure table in
// combination j: 0 for a static combination.
double sismoEnGdl(const ResultadoAnalisis& r, int j, Eigen::Index fila,
                  Eigen::VectorXd RespuestaSismica::*campo);

// The seismic part of one member's results in combination j. The modal end
// forces come from the member's stiffness and the modal displacements of its
// nodes (no span inertia), so along the member N, T and the shears are
// constant and the moments linear in every mode.
class SismoEnBarra {
public:
    SismoEnBarra(objBarra3d& b, const ResultadoAnalisis& r, int j);
    bool vacio() const { return terminos_.empty(); }
    // Sum over the cases of factor times the CQC of internal force e at x.
    double solicitacion(Esfuerzo e, double x) const;
    // The same for the 12 end forces in local axes.
    Eigen::VectorXd fuerzasExtremos() const;

private:
    struct Termino {
        const RespuestaSismica* respuesta;
        double factor;
        Eigen::MatrixXd fuerzas;  // 12 x modes, local axes
    };
    std::vector<Termino> terminos_;
};

// Member results of combination j with its seismic part: the end forces
// (12), the internal force e at n regular stations (as the member's own
// getSolicitacion* tables: row 0 x, row 1 the value) and its extremes. For a
// static combination they are the member's own. The extremes of a
// combination with a seismic part are searched at the member's static
// extremes, at 41 stations and the points of load, and refined between the
// stations around the best of them.
Eigen::MatrixXd fuerzasExtremosConSismo(objBarra3d& b, const ResultadoAnalisis& r);
Eigen::MatrixXd solicitacionesConSismo(objBarra3d& b, int j, Esfuerzo e, int n,
                                       const ResultadoAnalisis& r);
Extremos extremosConSismo(objBarra3d& b, int j, Esfuerzo e, const ResultadoAnalisis& r);
