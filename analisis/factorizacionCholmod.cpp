#include "analisis/factorizacionCholmod.h"

FactorizacionCholmod::FactorizacionCholmod() {
    // A matrix that is not positive definite is reported by the solver in the
    // model's terms; CHOLMOD's own warning on standard error would only repeat it.
    llt.cholmod().print = 0;
}

void FactorizacionCholmod::factor(const Eigen::SparseMatrix<double>& S) {
    llt.compute(S);
}

// After a failed factorisation the analysis is done again, so that nothing of
// the broken factor is reused.
void FactorizacionCholmod::refactor(const Eigen::SparseMatrix<double>& S) {
    if (llt.info() == Eigen::Success)
        llt.factorize(S);
    else
        llt.compute(S);
}

Eigen::MatrixXd FactorizacionCholmod::solve(const Eigen::MatrixXd& B) const {
    return llt.solve(B);
}

Eigen::MatrixXd FactorizacionCholmod::sistemas(const Eigen::MatrixXd& B, int primero,
                                               int segundo) const {
    cholmod_factor* L = const_cast<cholmod_factor*>(llt.factorCholmod());
    cholmod_common& comun = llt.cholmod();
    Eigen::MatrixXd entrada = B;
    cholmod_dense b = Eigen::viewAsCholmod(entrada);
    cholmod_dense* y = cholmod_solve(primero, L, &b, &comun);
    cholmod_dense* z = y ? cholmod_solve(segundo, L, y, &comun) : nullptr;
    Eigen::MatrixXd r;
    if (z)
        r = Eigen::Map<const Eigen::MatrixXd>(static_cast<const double*>(z->x), B.rows(), B.cols());
    cholmod_free_dense(&y, &comun);
    cholmod_free_dense(&z, &comun);
    return r;
}

Eigen::MatrixXd FactorizacionCholmod::solveInferior(const Eigen::MatrixXd& B) const {
    return sistemas(B, CHOLMOD_P, CHOLMOD_L);
}

Eigen::MatrixXd FactorizacionCholmod::solveSuperior(const Eigen::MatrixXd& B) const {
    return sistemas(B, CHOLMOD_Lt, CHOLMOD_Pt);
}

Eigen::ComputationInfo FactorizacionCholmod::info() const {
    return llt.info();
}

Eigen::VectorXd FactorizacionCholmod::pivotes() const {
    const cholmod_factor* L = llt.factorCholmod();
    if (llt.info() != Eigen::Success || L == nullptr || !L->is_ll) {
        return {};
    }
    const int* perm = static_cast<const int*>(L->Perm);
    const double* x = static_cast<const double*>(L->x);
    Eigen::VectorXd pivote(static_cast<Eigen::Index>(L->n));
    auto guardar = [&](size_t k, double diagonal) {
        pivote(perm != nullptr ? perm[k] : static_cast<int>(k)) = diagonal * diagonal;
    };
    if (L->is_super) {
        // Supernode s holds columns super[s] .. super[s+1]-1 as a dense
        // column-major block of pi[s+1]-pi[s] rows starting at x[px[s]].
        const int* super = static_cast<const int*>(L->super);
        const int* pi = static_cast<const int*>(L->pi);
        const int* px = static_cast<const int*>(L->px);
        for (size_t s = 0; s < L->nsuper; ++s) {
            const int filas = pi[s + 1] - pi[s];
            for (int c = 0; c < super[s + 1] - super[s]; ++c) {
                guardar(static_cast<size_t>(super[s] + c), x[px[s] + c * filas + c]);
            }
        }
    } else {
        const int* p = static_cast<const int*>(L->p);  // diagonal first in each column
        for (size_t k = 0; k < L->n; ++k) {
            guardar(k, x[p[k]]);
        }
    }
    return pivote;
}

int FactorizacionCholmod::filaFallida() const {
    const cholmod_factor* L = llt.factorCholmod();
    if (llt.info() == Eigen::Success || L == nullptr || L->minor >= L->n || L->Perm == nullptr) {
        return -1;
    }
    return static_cast<const int*>(L->Perm)[L->minor];
}
