#include "analisis/particion.h"

std::vector<int> gdlLibres(const Eigen::VectorXi& restricciones) {
    std::vector<int> libres;
    for (Eigen::Index d = 0; d < restricciones.size(); ++d) {
        if (restricciones(d) == 0) {
            libres.push_back(static_cast<int>(d));
        }
    }
    return libres;
}

Eigen::SparseMatrix<double> rigidezReducida(const Eigen::SparseMatrix<double>& K,
                                            const std::vector<int>& libres) {
    // Position of every DOF in the reduced system, -1 when held. The map keeps
    // the order of the rows, so each column is filled already sorted, and the
    // lower triangle of column j is the rows that land at j or below.
    std::vector<int> posicion(static_cast<size_t>(K.rows()), -1);
    for (size_t i = 0; i < libres.size(); ++i) {
        posicion[static_cast<size_t>(libres[i])] = static_cast<int>(i);
    }
    const int m = static_cast<int>(libres.size());
    Eigen::SparseMatrix<double> S(m, m);
    // First the length of every column, then the entries straight into place.
    int* columnas = S.outerIndexPtr();
    for (int j = 0; j < m; ++j) {
        int cuenta = 0;
        for (Eigen::SparseMatrix<double>::InnerIterator it(K, libres[static_cast<size_t>(j)]); it;
             ++it) {
            cuenta += posicion[static_cast<size_t>(it.row())] >= j ? 1 : 0;
        }
        columnas[j + 1] = columnas[j] + cuenta;
    }
    S.resizeNonZeros(columnas[m]);
    int* filas = S.innerIndexPtr();
    double* valores = S.valuePtr();
    for (int j = 0; j < m; ++j) {
        int p = columnas[j];
        for (Eigen::SparseMatrix<double>::InnerIterator it(K, libres[static_cast<size_t>(j)]); it;
             ++it) {
            const int i = posicion[static_cast<size_t>(it.row())];
            if (i >= j) {
                filas[p] = i;
                valores[p] = it.value();
                ++p;
            }
        }
    }
    return S;
}

Eigen::MatrixXd cargasReducidas(const Eigen::Ref<const Eigen::MatrixXd>& P,
                                const Eigen::Ref<const Eigen::MatrixXd>& F,
                                const std::vector<int>& libres) {
    Eigen::MatrixXd B(static_cast<Eigen::Index>(libres.size()), P.cols());
    // Column by column: the tables are stored so, and a row of hundreds of
    // combinations would touch as many cache lines.
    for (Eigen::Index c = 0; c < P.cols(); ++c) {
        for (size_t i = 0; i < libres.size(); ++i) {
            B(static_cast<Eigen::Index>(i), c) = P(libres[i], c) + F(libres[i], c);
        }
    }
    return B;
}

void restarDesplazamientosImpuestos(Eigen::MatrixXd& B, const Eigen::SparseMatrix<double>& K,
                                    const Eigen::Ref<const Eigen::MatrixXd>& Ur,
                                    const std::vector<int>& libres) {
    if (Ur.size() == 0 || Ur.isZero(0.0)) {
        return;  // nothing imposed: the product of the whole stiffness is saved
    }
    const Eigen::MatrixXd KUr = K * Ur;
    for (Eigen::Index c = 0; c < B.cols(); ++c) {
        for (size_t i = 0; i < libres.size(); ++i) {
            B(static_cast<Eigen::Index>(i), c) -= KUr(libres[i], c);
        }
    }
}

Eigen::MatrixXd expandir(const Eigen::MatrixXd& X, const std::vector<int>& libres, int n) {
    Eigen::MatrixXd U = Eigen::MatrixXd::Zero(n, X.cols());
    for (Eigen::Index c = 0; c < X.cols(); ++c) {
        for (size_t i = 0; i < libres.size(); ++i) {
            U(libres[i], c) = X(static_cast<Eigen::Index>(i), c);
        }
    }
    return U;
}

void ponerDesplazamientosImpuestos(Eigen::MatrixXd& U, const Eigen::Ref<const Eigen::MatrixXd>& Ur,
                                   const Eigen::VectorXi& restricciones) {
    if (U.cols() == 0 || Ur.size() == 0) {
        return;
    }
    for (Eigen::Index d = 0; d < restricciones.size(); ++d) {
        if (restricciones(d) != 0) {
            U.row(d) = Ur.row(d);
        }
    }
}
