/*
 * Builds the sparse column pattern of the structure stiffness once, from the member end pairs, and
 * then lets each member add its 12 x 12 stiffness straight into the stored values. extraer hands
 * the finished matrix out. Every pair later passed to sumarBarra must be among those given to the
 * constructor, because sumarBarra only writes into blocks that are already in the pattern.
 */
#include "analisis/rigidezPorBloques.h"

#include <algorithm>

namespace {

// Sorted, distinct neighbour lists (each node with itself) in compressed form.
void listarVecinos(int noNudos, const std::vector<std::pair<int, int>>& extremos,
                   std::vector<int>& inicio, std::vector<int>& vecinos) {
    std::vector<std::vector<int>> lista(static_cast<size_t>(noNudos));
    // Both ends of a member go into each end's list, so a node with members lists itself; for
    // example, the pair (2, 5) adds 2 and 5 to both node 2 and node 5.
    for (const auto& [a, b] : extremos) {
        for (const int n : {a, b}) {
            std::vector<int>& l = lista[static_cast<size_t>(n)];
            l.push_back(a);
            l.push_back(b);
        }
    }
    inicio.assign(static_cast<size_t>(noNudos) + 1, 0);
    vecinos.clear();
    for (size_t n = 0; n < lista.size(); ++n) {
        std::vector<int>& l = lista[n];
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        vecinos.insert(vecinos.end(), l.begin(), l.end());
        inicio[n + 1] = static_cast<int>(vecinos.size());
        // Swapping with an empty vector releases each list as soon as it has been copied, so the
        // temporary lists never all coexist with vecinos.
        std::vector<int>().swap(l);
    }
}

}  // namespace

RigidezPorBloques::RigidezPorBloques(int noNudos,
                                     const std::vector<std::pair<int, int>>& extremos)
    : K(6 * noNudos, 6 * noNudos) {
    listarVecinos(noNudos, extremos, inicioVecinos, vecinos);
    // Each pair of neighbouring nodes owns a 6 x 6 block, which is 36 entries.
    K.resizeNonZeros(36 * static_cast<Eigen::Index>(vecinos.size()));
    int* columnas = K.outerIndexPtr();
    int* filas = K.innerIndexPtr();
    Eigen::Index p = 0;
    for (int a = 0; a < noNudos; ++a) {
        for (int c = 0; c < 6; ++c) {
            // All six columns of node a repeat the same row list, rows 6v to 6v+5 for each
            // neighbour v in increasing order, so the rows stay sorted.
            columnas[6 * a + c] = static_cast<int>(p);
            for (int v = inicioVecinos[static_cast<size_t>(a)];
                 v < inicioVecinos[static_cast<size_t>(a) + 1]; ++v) {
                for (int f = 0; f < 6; ++f) {
                    filas[p++] = 6 * vecinos[static_cast<size_t>(v)] + f;
                }
            }
        }
    }
    columnas[6 * noNudos] = static_cast<int>(p);
    std::fill(K.valuePtr(), K.valuePtr() + p, 0.0);
}

Eigen::Index RigidezPorBloques::desplazamientoBloque(int fila, int columna) const {
    const auto primero = vecinos.begin() + inicioVecinos[static_cast<size_t>(columna)];
    const auto ultimo = vecinos.begin() + inicioVecinos[static_cast<size_t>(columna) + 1];
    // The neighbours are sorted, so lower_bound gives the position k of fila. Its block starts 6k
    // entries into the column; for neighbours {1, 3, 4} and fila 3, k is 1 and the offset is 6.
    return 6 * (std::lower_bound(primero, ultimo, fila) - primero);
}

void RigidezPorBloques::sumarBarra(int a, int b, const Eigen::MatrixXd& k) {
    const int nudos[2] = {a, b};
    double* valores = K.valuePtr();
    const int* columnas = K.outerIndexPtr();
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const Eigen::Index desplazamiento = desplazamientoBloque(nudos[i], nudos[j]);
            for (int c = 0; c < 6; ++c) {
                double* destino = valores + columnas[6 * nudos[j] + c] + desplazamiento;
                for (int f = 0; f < 6; ++f) {
                    // Entry (6i+f, 6j+c) of k lands in row 6·nudos[i]+f. The six rows of a block
                    // are stored next to each other.
                    destino[f] += k(6 * i + f, 6 * j + c);
                }
            }
        }
    }
}

Eigen::SparseMatrix<double> RigidezPorBloques::extraer() {
    Eigen::SparseMatrix<double> resultado;  // Eigen's sparse matrices copy when moved
    // The swap leaves K empty.
    resultado.swap(K);
    return resultado;
}
