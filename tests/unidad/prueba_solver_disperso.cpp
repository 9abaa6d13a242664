// The sparse factorisation the solver uses against the dense reference on a
// building frame of a few hundred DOFs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analisis/factorizacionCholmod.h"
#include "tests/referencia/factorizacionDensa.h"
#include "analisis/particion.h"
#include "analisis/tablasEstructura.h"
#include "prueba_solver_util.h"

namespace {

// Frame of 3 x 2 bays and 4 storeys (60 nodes, 288 free DOFs), fixed at the
// base, with gravity on the beams, lateral point loads and three combinations.
std::string edificio() {
    const int nx = 3, ny = 2, pisos = 4;
    auto numero = [&](int i, int j, int k) { return 1 + i + (nx + 1) * (j + (ny + 1) * k); };
    std::ostringstream t, vigas, columnas, base, fachada;
    t << "nudos:\n";
    for (int k = 0; k <= pisos; ++k) {
        for (int j = 0; j <= ny; ++j) {
            for (int i = 0; i <= nx; ++i) {
                t << numero(i, j, k) << ' ' << 5.0 * i << ' ' << 4.0 * j << ' ' << 3.0 * k << '\n';
                if (k == 0) {
                    base << ' ' << numero(i, j, k);
                } else if (j == 0) {
                    fachada << ' ' << numero(i, j, k);
                }
            }
        }
    }
    t << "barras:\n";
    int b = 0;
    for (int k = 0; k <= pisos; ++k) {
        for (int j = 0; j <= ny; ++j) {
            for (int i = 0; i <= nx; ++i) {
                if (k > 0) {
                    t << ++b << ' ' << numero(i, j, k - 1) << ' ' << numero(i, j, k) << '\n';
                    columnas << ' ' << b;
                    if (i < nx) {
                        t << ++b << ' ' << numero(i, j, k) << ' ' << numero(i + 1, j, k) << '\n';
                        vigas << ' ' << b;
                    }
                    if (j < ny) {
                        t << ++b << ' ' << numero(i, j, k) << ' ' << numero(i, j + 1, k) << '\n';
                        vigas << ' ' << b;
                    }
                }
            }
        }
    }
    t << "seccionRectangular: COL 0.4 0.4 2.5e7 0.2 24" << columnas.str() << '\n'
      << "seccionRectangular: VIGA 0.25 0.5 2.5e7 0.2 24" << vigas.str() << '\n'
      << "apoyo: 1 1 1 1 1 1" << base.str() << '\n'
      << "distribuidaLocalY: D -12 -12" << vigas.str() << '\n'
      << "distribuidaGlobal: L 2 5 0 0 -1" << vigas.str() << '\n'
      << "puntual: W 0 8 0 0 0 1.5" << fachada.str() << '\n'
      << "combo: ELU 1.2 D 1.6 L\ncombo: VIENTO 0.9 D 1.5 W\ncombo: W 1 W\n";
    return t.str();
}

}  // namespace

// Agreement to 1e-9 of the largest displacement, and the same determinant:
// the sum of log pivots does not depend on the elimination order, so it also
// checks the pivots read out of the supernodal factor.
TEST(SolverDisperso, CoincideConLaFactorizacionDensa) {
    const std::string salida = resolverTexto(edificio());
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    const std::vector<int> libres = gdlLibres(restriccionesEstructura);
    const Eigen::SparseMatrix<double> S = rigidezReducida(kEstructura, libres);
    const Eigen::MatrixXd B = cargasReducidas(pEstructura, fEstructura, libres);
    ASSERT_GT(S.rows(), 200);

    FactorizacionDensa densa;
    densa.factor(S);
    ASSERT_EQ(densa.info(), Eigen::Success);
    const Eigen::MatrixXd uDensa = expandir(densa.solve(B), libres, static_cast<int>(u.rows()));
    EXPECT_LT((u - uDensa).cwiseAbs().maxCoeff(), 1e-9 * u.cwiseAbs().maxCoeff());

    FactorizacionCholmod dispersa;
    dispersa.factor(S);
    ASSERT_EQ(dispersa.info(), Eigen::Success);
    const double logDetDensa = densa.pivotes().array().log().sum();
    const double logDetDispersa = dispersa.pivotes().array().log().sum();
    EXPECT_NEAR(logDetDispersa, logDetDensa, 1e-9 * std::abs(logDetDensa));
    EXPECT_GT(dispersa.pivotes().minCoeff(), 0.0);
}

// The sparse factorisation says where a singular matrix broke down.
TEST(SolverDisperso, IndicaLaFilaDondeFallaUnaMatrizSingular) {
    Eigen::SparseMatrix<double> S(3, 3);
    S.insert(0, 0) = 4;
    S.insert(1, 1) = 1;
    S.insert(2, 1) = 1;
    S.insert(1, 2) = 1;
    S.insert(2, 2) = 1;  // rows 1 and 2 equal: singular
    FactorizacionCholmod f;
    f.factor(S);
    EXPECT_NE(f.info(), Eigen::Success);
    const int fila = f.filaFallida();
    EXPECT_TRUE(fila == 1 || fila == 2) << fila;
}
