#include "analisis/analisisModal.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "analisis/autovaloresGeneralizados.h"
#include "analisis/diagnostico.h"
#include "analisis/ensamblajeMasas.h"
#include "analisis/particion.h"
#include "analisis/pasosAnalisis.h"
#include "analisis/tablasEstructura.h"
#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

using Dispersa = Eigen::SparseMatrix<double>;

void informarSinModos(const std::string& motivo, const std::string& causa) {
    std::cout << "Error: no se pueden calcular los modos de " << nombreArchivo << ": " << motivo
              << std::endl;
    if (!causa.empty()) std::cout << "  " << causa << std::endl;
}

// Says why the eigenproblem could not be solved, naming the DOF where it can.
void informarFallo(const ParesPropios& pares, const std::vector<int>& libres) {
    const auto gdl = [&](int fila) { return nombreGdl(libres[static_cast<size_t>(fila)]); };
    switch (pares.estado) {
        case ParesPropios::Estado::sinRigidezNiMasa:
            informarSinModos("el " + gdl(pares.fila) + " no tiene rigidez ni masa.",
                             "Agregue un apoyo en ese grado de libertad, una barra que lo sujete "
                             "o una masa (masaNudo:)");
            break;
        case ParesPropios::Estado::noDefinida:
            informarSinModos(
                "K - σM no es definida positiva (σ = " + textoNumero(pares.desplazamiento) +
                    ").",
                pares.fila >= 0 ? "La factorización se detuvo en el " + gdl(pares.fila) +
                                      ", que no tiene rigidez ni masa que lo sujete"
                                : "");
            break;
        case ParesPropios::Estado::sinConvergencia:
            informarSinModos("la iteración de Lanczos no convergió.",
                             "Pida menos modos en modos: o revise masas y rigideces muy dispares");
            break;
        case ParesPropios::Estado::resuelto:
            break;
    }
}

// Scaled to phi^T M phi = 1 and signed so that the largest entry is positive,
// so that repeated runs and both eigensolvers give the same shapes.
void normalizarFormas(Eigen::MatrixXd& formas, const Dispersa& M) {
    for (Eigen::Index k = 0; k < formas.cols(); ++k) {
        auto phi = formas.col(k);
        const Eigen::VectorXd Mphi = M.selfadjointView<Eigen::Lower>() * phi;
        phi /= std::sqrt(phi.dot(Mphi));
        Eigen::Index mayor = 0;
        phi.cwiseAbs().maxCoeff(&mayor);
        if (phi(mayor) < 0) phi = -phi;
    }
}

// Ground-motion influence vectors: 1 on the free translations along X, Y, Z.
Eigen::MatrixXd vectoresDeInfluencia(const std::vector<int>& libres) {
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(libres.size()), 3);
    for (size_t i = 0; i < libres.size(); ++i)
        if (libres[i] % 6 < 3) r(static_cast<Eigen::Index>(i), libres[i] % 6) = 1;
    return r;
}

// Gamma = phi^T M r per mode and direction; with M-orthonormal shapes the
// effective mass is Gamma^2, and over all modes it adds up to r^T M r.
void participacion(const Eigen::MatrixXd& formas, const Dispersa& M,
                   const std::vector<int>& libres, ResultadosModales& r) {
    const Eigen::MatrixXd R = vectoresDeInfluencia(libres);
    const Eigen::MatrixXd MR = M.selfadjointView<Eigen::Lower>() * R;
    r.factores = formas.transpose() * MR;
    r.masaDirecciones = R.transpose() * MR;
    const Eigen::Vector3d masaLibre = r.masaLibre();
    r.fraccionesMasa = Eigen::MatrixXd::Zero(r.factores.rows(), 3);
    for (int d = 0; d < 3; ++d)
        if (masaLibre(d) > 0)
            r.fraccionesMasa.col(d) = r.factores.col(d).array().square() / masaLibre(d);
}

// A rigid-body mode's omega^2 is zero up to rounding, which may leave it just
// below zero: it has frequency 0 and no period.
void frecuenciasYPeriodos(ResultadosModales& r) {
    const double dosPi = 2 * std::acos(-1.0);
    r.frecuencias = r.omega2.cwiseMax(0.0).cwiseSqrt() / dosPi;
    r.periodos = r.frecuencias.unaryExpr([](double f) {
        return f > 0 ? 1 / f : std::numeric_limits<double>::infinity();
    });
}

void avisarModosFaltantes(int pedidos, int obtenidos, const Dispersa& M) {
    if (obtenidos >= pedidos) return;
    const int conMasa = gdlConMasa(M);
    const std::string razon =
        pedidos > conMasa
            ? "la estructura tiene " + std::to_string(conMasa) +
                  " grados de libertad libres con masa"
            : "en un modelo de este tamaño se calculan a lo sumo " +
                  std::to_string(std::min(conMasa - 1, maxModosLanczos));
    avisar(nombreArchivo, "modos: se piden " + std::to_string(pedidos) + " modos y se calculan " +
                              std::to_string(obtenidos) + ": " + razon);
}

// The lowest modes asked for; false, after saying why, when there are none.
bool resolverModos(const Dispersa& K, const Dispersa& M, const std::vector<int>& libres,
                   int pedidos, ParesPropios& pares) {
    if (gdlConMasa(M) == 0) {
        informarSinModos("ningún grado de libertad libre tiene masa.",
                         "Dé peso específico a las secciones o agregue masas con masaNudo:");
        return false;
    }
    pares = menoresParesPropios(K, M, pedidos);
    if (pares.estado != ParesPropios::Estado::resuelto) {
        informarFallo(pares, libres);
        return false;
    }
    if (pares.valores.size() == 0) {
        informarSinModos("la estructura no tiene ningún modo con masa que calcular.", "");
        return false;
    }
    avisarModosFaltantes(pedidos, static_cast<int>(pares.valores.size()), M);
    return true;
}

// Frequencies, participation and the shapes spread over all n DOFs.
ResultadosModales resultadosDe(const ParesPropios& pares, const Dispersa& M,
                               const std::vector<int>& libres, int n) {
    ResultadosModales r;
    r.omega2 = pares.valores;
    frecuenciasYPeriodos(r);
    participacion(pares.vectores, M, libres, r);
    r.formas = expandir(pares.vectores, libres, n);
    r.calculados = true;
    return r;
}

}  // namespace

ResultadosModales funcionModal(const DatosModales& datos) {
    const int n = 6 * noNudos;
    // Without the static solve of this very model there is no stiffness to use.
    const bool resuelto = kEstructura.rows() == n && restriccionesEstructura.size() == n;
    if (!datos.pedidos() || noNudos == 0 || !resuelto) return {};

    // The static analysis's own partition step over the tables it left, so that
    // springs, releases and held truss joints enter the modes as they entered
    // the loads; rigidezReducida reduces any symmetric structure matrix. The
    // whole mass matrix lives only until then.
    SistemaEstructura s;
    s.n = n;
    particionarRigidez(s);
    const std::vector<int>& libres = s.libres;
    const Dispersa& Kr = s.S;
    const Dispersa Mr = rigidezReducida(ensamblarMasas(n, seleccionarBarras(noNudos),
                                                       datos.g, datos.tipoMasa,
                                                       datos.masasNudos),
                                        libres);

    ParesPropios pares;
    if (!resolverModos(Kr, Mr, libres, datos.noModos, pares)) return {};
    normalizarFormas(pares.vectores, Mr);
    ResultadosModales modos = resultadosDe(pares, Mr, libres, n);
    std::cout << "análisis modal OK Num Modos = " << modos.noModos() << std::endl;
    return modos;
}
