// Lowest eigenpairs of the generalized symmetric problem K phi = lambda M phi
// on the free DOFs, K and M positive semi-definite and given by their lower
// triangles (as the partition leaves them). M may be singular: a DOF without
// mass has an infinite eigenvalue, which is never among the lowest.
//
// Both methods transform the problem with a shift sigma < 0, so that a model
// without supports (K singular, rigid-body modes at lambda = 0) works too:
// K - sigma M is positive definite as long as no DOF lacks both stiffness
// and mass. The factorisation of K - sigma M is the solver's Factorizacion.
#pragma once

#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include "analisis/factorizacion.h"

enum class MetodoAutovalores {
    segunTamano,  // dense for small systems, Lanczos for the others
    denso,        // every eigenpair of the small system at once
    lanczos,      // shift-invert Lanczos (Spectra) in the M inner product
};

// Largest system solved densely by segunTamano: a dense eigensolver costs n^3
// and n^2 memory, which a frame of a few hundred DOFs does not feel.
constexpr int gdlMaximosDenso = 600;

// Most modes Lanczos keeps: its basis holds about twice as many vectors of the
// system's size, 1 GB for 250 modes of a 250,000-DOF model.
constexpr int maxModosLanczos = 250;

struct ParesPropios {
    enum class Estado {
        resuelto,
        sinRigidezNiMasa,  // fila: a DOF with neither (K - sigma M singular)
        noDefinida,        // fila (or -1): where K - sigma M stopped being positive
        sinConvergencia,   // the Lanczos iteration did not converge
    };
    Estado estado = Estado::resuelto;
    int fila = -1;
    double desplazamiento = 0;  // the sigma used
    Eigen::VectorXd valores;    // lambda = omega^2, ascending
    Eigen::MatrixXd vectores;   // one column per value, phi^T M phi = 1
};

// DOFs whose diagonal mass is positive: an upper bound of the number of
// finite eigenvalues (M's rank), reached for lumped mass and for members whose
// consistent mass is positive definite.
int gdlConMasa(const Eigen::SparseMatrix<double>& M);

// The cantidad lowest eigenpairs, or fewer when the problem has fewer finite
// ones (Lanczos needs one DOF with mass more than the modes it keeps, and
// keeps at most maxModosLanczos).
ParesPropios menoresParesPropios(const Eigen::SparseMatrix<double>& K,
                                 const Eigen::SparseMatrix<double>& M, int cantidad,
                                 MetodoAutovalores metodo = MetodoAutovalores::segunTamano);

// For each G, the largest positive eigenvalues mu of G phi = mu K phi,
// descending, with K positive definite and f its factorisation, G symmetric
// (all by their lower triangles). With G = -Kg, mu = 1 / lambda of the
// buckling problem (K + lambda Kg) phi = 0: the largest mu are the lowest
// critical load factors. Symmetric Lanczos (Spectra) on the standard form in
// the coordinates of K's Cholesky factor L, C = L^-1 P G P^T L^-T, with the
// factorisation of the static solve itself, one solver per G side by side,
// their half solves with L made together as one block; dense for small
// systems. Values at rounding level (directions G does
// not load) are left out, so a G that loads nothing gives none.
// phi^T K phi = 1.
std::vector<ParesPropios> mayoresPositivos(
    const std::vector<Eigen::SparseMatrix<double>>& G, const Eigen::SparseMatrix<double>& K,
    const Factorizacion& f, int cantidad,
    MetodoAutovalores metodo = MetodoAutovalores::segunTamano);
