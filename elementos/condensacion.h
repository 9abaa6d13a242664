// End releases of a frame member by static condensation, as pure functions of
// the member's 12 x 12 stiffness k (local axes) and its released DOFs. A
// released DOF (r) transmits no force, so the member hands the structure only
// its connected DOFs (c):
//   k*_cc = k_cc - k_cr k_rr^-1 k_rc,      k* = 0 in the released rows and columns,
//   feq*_c = feq_c - k_cr k_rr^-1 feq_r,   feq*_r = 0,
// and once the connected displacements are known the released ones follow
// from f_r = k_rr d_r + k_rc d_c - feq_r = 0:
//   d_r = k_rr^-1 (feq_r - k_rc d_c).
// (the static condensation of any matrix analysis text, e.g. McGuire,
// Gallagher and Ziemian, Matrix Structural Analysis, 2nd ed., on member end
// releases; Przemieniecki, Theory of Matrix Structural Analysis, 1968.)
// With d_r in the member's local displacements, its end forces vanish at the
// released DOFs and the elastic curves, diagrams and deflected shape follow the
// release (zero moment and a kink at a hinge) with no further change.
#pragma once

#include <array>
#include <vector>

#include <Eigen/Dense>

// true = released, in local DOF order (u, v, w, thx, thy, thz at the start,
// then at the end).
using GdlLiberados = std::array<bool, 12>;

// What a member with releases keeps of them.
struct LiberacionesBarra {
    GdlLiberados liberado{};
    // The equivalent loads before the condensation (a second-order analysis
    // condenses them again with Ke + Kg), one column per combination.
    Eigen::MatrixXd cargasSinLiberar;
    // k_rr^-1 feq_r: the released DOFs' displacements under the loads with the
    // connected DOFs held, one column per combination, in the released rows of
    // a 12-row table.
    Eigen::MatrixXd porCarga;

    bool hay() const;
};

bool hayLiberados(const GdlLiberados& liberado);

// Whether the releases take the three rotations of one end (0 start, 1 end):
// both bending rotations there and the torsion at either end, as a truss
// member does.
bool girosLiberados(const GdlLiberados& liberado, int extremo);

// Released DOFs (local indices) that move without any force: the member's own
// mechanism. Empty when its releases leave it stable.
std::vector<int> mecanismoDeLiberaciones(const Eigen::MatrixXd& k, const GdlLiberados& liberado);

// k*, with exact zeros where terms cancel.
Eigen::MatrixXd rigidezCondensada(const Eigen::MatrixXd& k, const GdlLiberados& liberado);

// Columns [desde, desde + cuantas) of the equivalent loads feq (12 rows)
// condensed in place; k_rr^-1 feq_r goes into the same columns of porCarga
// (12 rows, as many columns as feq).
void condensarCargas(const Eigen::MatrixXd& k, const GdlLiberados& liberado, Eigen::MatrixXd& feq,
                     Eigen::MatrixXd& porCarga, Eigen::Index desde, Eigen::Index cuantas);

// A matrix g of the member's DOFs (its geometric stiffness) carried by the
// elastic condensation of k: the released DOFs follow the connected ones as k
// makes them move, d = C d_c with d_r = -k_rr^-1 k_rc d_c, and the result is
// C^T g C, zero in the released rows and columns. Linear in g, so that the
// buckling problem (K + lambda Kg) phi = 0 stays linear in lambda.
Eigen::MatrixXd condensadaConLaElastica(const Eigen::MatrixXd& g, const Eigen::MatrixXd& k,
                                        const GdlLiberados& liberado);

// One column of equivalent loads, condensed.
Eigen::VectorXd cargasCondensadas(const Eigen::MatrixXd& k, const GdlLiberados& liberado,
                                  Eigen::VectorXd feq);

// Columns [desde, desde + cuantas) of the local end displacements d with their
// released rows recovered from the connected ones and porCarga (whose missing
// columns carry no load).
void recuperarLiberados(const Eigen::MatrixXd& k, const GdlLiberados& liberado,
                        const Eigen::MatrixXd& porCarga, Eigen::MatrixXd& d, Eigen::Index desde,
                        Eigen::Index cuantas);
