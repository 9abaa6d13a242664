#include "analisis/analisisPandeo.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "analisis/autovaloresGeneralizados.h"
#include "analisis/particion.h"
#include "analisis/tablasEstructura.h"
#include "modelo/consultasModelo.h"
#include "modelo/globales.h"

namespace {

using Dispersa = Eigen::SparseMatrix<double>;

// Fraction of the combination's largest load below which an axial force is
// rounding, not compression.
constexpr double axilNuloRelativo = 1e-12;
// Components within this fraction of the largest tie for the sign of a shape.
constexpr double empateRelativo = 1e-9;

// The first-order displacements over all DOFs, the imposed ones included.
Eigen::MatrixXd desplazamientosPrimerOrden(const SistemaEstructura& s) {
    Eigen::MatrixXd U = expandir(s.X, s.libres, s.n);
    ponerDesplazamientosImpuestos(U, impuestosDe(s, 0, s.nc), restriccionesEstructura);
    return U;
}

// The largest force applied at a node in combination j, the member loads'
// equivalents included: the measure of its axial forces' rounding.
double cargaMayor(int j) {
    double mayor = 0;
    for (Eigen::Index d = 0; d < pEstructura.rows(); ++d)
        if (d % 6 < 3) mayor = std::max(mayor, std::abs(pEstructura(d, j) + fEstructura(d, j)));
    return mayor;
}

// Largest translation component 1 and positive (the first in node order on a
// tie); a mode that does not translate, by its largest rotation.
void normalizarForma(Eigen::Ref<Eigen::VectorXd> phi) {
    double traslacion = 0, giro = 0;
    for (Eigen::Index d = 0; d < phi.size(); ++d) {
        double& mayor = d % 6 < 3 ? traslacion : giro;
        mayor = std::max(mayor, std::abs(phi(d)));
    }
    const bool traslada = traslacion > empateRelativo * giro;
    const double mayor = traslada ? traslacion : giro;
    for (Eigen::Index d = 0; d < phi.size(); ++d) {
        if ((d % 6 < 3) != traslada) continue;
        if (std::abs(phi(d)) >= (1 - empateRelativo) * mayor) {
            phi /= phi(d);
            return;
        }
    }
}

void informarFallo(const std::string& combinacion, const ParesPropios& pares) {
    std::cout << "Error: no se pueden calcular los factores de pandeo de la combinación "
              << combinacion << ": "
              << (pares.estado == ParesPropios::Estado::sinConvergencia
                      ? "la iteración de Lanczos no convergió"
                      : "el problema de autovalores no tiene solución")
              << ". Pida menos modos en pandeo: o revise rigideces muy dispares" << std::endl;
}

// Combination j up to its eigenproblem: the members' axial forces, and
// whether any is compressed.
PandeoCombinacion axilesDe(const SistemaEstructura& s, const Eigen::MatrixXd& U,
                           const std::vector<bool>& rigidas, int j) {
    PandeoCombinacion r;
    r.axiles = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(barra.size()));
    for (int indice : s.barras.utilizables)
        if (rigidas[static_cast<size_t>(indice)])
            r.axiles(indice) = barraInterna(indice).getAxilInicio(U, j, 0.0);
    const bool comprimida = (r.axiles.array() < -axilNuloRelativo * cargaMayor(j)).any();
    r.estado = comprimida && s.S.rows() > 0 && s.factorizacion
                   ? PandeoCombinacion::Estado::calculado
                   : PandeoCombinacion::Estado::sinCompresion;
    return r;
}

// G = -Kg of the axial forces, on the free DOFs: the compressed members load
// it positively.
Dispersa geometricaReducida(const SistemaEstructura& s, const Eigen::VectorXd& axiles) {
    return rigidezReducida(ensamblarRigidez(s.n, s.barras.utilizables,
                                            [&](int indice) -> Eigen::MatrixXd {
                                                const double N = axiles(indice);
                                                if (N == 0) return Eigen::MatrixXd::Zero(12, 12);
                                                return -barraInterna(indice).getKgGlobal(N);
                                            }),
                           s.libres);
}

// The factors and normalised shapes of the eigenpairs found.
void completar(PandeoCombinacion& r, const ParesPropios& pares, const SistemaEstructura& s,
               const std::string& combinacion) {
    if (pares.estado != ParesPropios::Estado::resuelto) {
        informarFallo(combinacion, pares);
        r.estado = PandeoCombinacion::Estado::fallido;
        return;
    }
    if (pares.valores.size() == 0) {  // compression too slight to load anything
        r.estado = PandeoCombinacion::Estado::sinCompresion;
        return;
    }
    r.factores = pares.valores.cwiseInverse();
    r.formas = expandir(pares.vectores, s.libres, s.n);
    for (Eigen::Index k = 0; k < r.formas.cols(); ++k) normalizarForma(r.formas.col(k));
}

// Combinations whose eigenproblems are solved side by side: their G matrices
// are held at once, and their solvers share each solve with K.
constexpr int combinacionesPorLote = 16;

}  // namespace

ResultadosPandeo calcularPandeo(int modos, const SistemaEstructura& s,
                                const std::vector<Combinacion>& combinaciones) {
    ResultadosPandeo r;
    r.pedidos = modos;
    if (modos <= 0 || s.nc == 0) return r;
    const Eigen::MatrixXd U = desplazamientosPrimerOrden(s);
    const std::vector<bool> rigidas = barrasRigidas(s.barras);
    for (int j = 0; j < s.nc; ++j) r.combinaciones.push_back(axilesDe(s, U, rigidas, j));
    std::vector<int> comprimidas;
    for (int j = 0; j < s.nc; ++j)
        if (r.combinaciones[static_cast<size_t>(j)].estado == PandeoCombinacion::Estado::calculado)
            comprimidas.push_back(j);
    for (std::size_t desde = 0; desde < comprimidas.size(); desde += combinacionesPorLote) {
        const std::size_t hasta =
            std::min(comprimidas.size(), desde + static_cast<std::size_t>(combinacionesPorLote));
        std::vector<Dispersa> G;
        for (std::size_t i = desde; i < hasta; ++i)
            G.push_back(
                geometricaReducida(s, r.combinaciones[static_cast<size_t>(comprimidas[i])].axiles));
        const std::vector<ParesPropios> pares = mayoresPositivos(G, s.S, *s.factorizacion, modos);
        for (std::size_t i = desde; i < hasta; ++i) {
            const int j = comprimidas[i];
            completar(r.combinaciones[static_cast<size_t>(j)], pares[i - desde], s,
                      nombreCombinacion(combinaciones, j));
        }
    }
    return r;
}
