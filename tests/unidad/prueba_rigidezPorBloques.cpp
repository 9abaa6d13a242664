// The node-block assembly of the structure stiffness against a plain dense sum
// of the members' four 6 x 6 blocks, on the layouts that stress the pattern:
// two members joining the same pair of nodes, a member whose ends are one node,
// a node no member reaches and pairs given in either order.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "analisis/rigidezPorBloques.h"

namespace {

Eigen::MatrixXd sumaDensa(int noNudos, const std::vector<std::pair<int, int>>& extremos,
                          const std::vector<Eigen::MatrixXd>& k) {
    Eigen::MatrixXd D = Eigen::MatrixXd::Zero(6 * noNudos, 6 * noNudos);
    for (size_t m = 0; m < extremos.size(); ++m) {
        const int nudos[2] = {extremos[m].first, extremos[m].second};
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                D.block<6, 6>(6 * nudos[i], 6 * nudos[j]) += k[m].block<6, 6>(6 * i, 6 * j);
            }
        }
    }
    return D;
}

TEST(RigidezPorBloques, IgualALaSumaDensaDeLosBloquesDeCadaBarra) {
    const int noNudos = 5;  // node 3 has no member
    const std::vector<std::pair<int, int>> extremos = {{0, 1}, {1, 2}, {1, 0}, {2, 2}, {4, 0}};
    std::vector<Eigen::MatrixXd> k;
    RigidezPorBloques K(noNudos, extremos);
    for (const auto& [a, b] : extremos) {
        k.push_back(Eigen::MatrixXd::Random(12, 12));
        K.sumarBarra(a, b, k.back());
    }
    const Eigen::SparseMatrix<double> S = K.extraer();

    EXPECT_EQ(Eigen::MatrixXd(S), sumaDensa(noNudos, extremos, k));
    for (int c = 18; c < 24; ++c) {
        EXPECT_EQ(S.outerIndexPtr()[c + 1] - S.outerIndexPtr()[c], 0) << "columna " << c;
    }
    // Node 0 is joined to 1 and 4: three blocks in each of its columns, rows ascending.
    EXPECT_EQ(S.outerIndexPtr()[1] - S.outerIndexPtr()[0], 18);
    for (int p = S.outerIndexPtr()[0] + 1; p < S.outerIndexPtr()[1]; ++p) {
        EXPECT_LT(S.innerIndexPtr()[p - 1], S.innerIndexPtr()[p]);
    }
}

TEST(RigidezPorBloques, SinBarrasDaUnaMatrizSinEntradas) {
    RigidezPorBloques K(3, {});
    const Eigen::SparseMatrix<double> S = K.extraer();
    EXPECT_EQ(S.rows(), 18);
    EXPECT_EQ(S.nonZeros(), 0);
}

}  // namespace
