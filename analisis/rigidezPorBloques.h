// Sparse structure stiffness stored by whole 6 x 6 node blocks. Node a's six
// columns hold the six rows of a itself and of every node that shares a member
// with it, in increasing order; a node without members has empty columns.
// Members add their four blocks in place: no list of entries to sort and sum,
// and the memory is exactly the final matrix.
#pragma once

#include <utility>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

class RigidezPorBloques {
public:
    // extremos: the internal start and end node of every member that will be
    // added (both below noNudos).
    RigidezPorBloques(int noNudos, const std::vector<std::pair<int, int>>& extremos);

    // Adds a member's 12 x 12 global stiffness between nodes a and b (one of
    // the pairs given to the constructor; a == b adds all four blocks to one).
    void sumarBarra(int a, int b, const Eigen::MatrixXd& k);

    // The assembled 6 noNudos x 6 noNudos matrix; the object is left empty.
    Eigen::SparseMatrix<double> extraer();

private:
    // Where the block of node fila starts within each column of node columna.
    Eigen::Index desplazamientoBloque(int fila, int columna) const;

    std::vector<int> inicioVecinos;  // node a's neighbours: vecinos[inicioVecinos[a] ...]
    std::vector<int> vecinos;
    Eigen::SparseMatrix<double> K;
};
