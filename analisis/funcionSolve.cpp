#include "analisis/funcionSolve.h"

#include <string>
#include <vector>

#include "analisis/diagnostico.h"
#include "analisis/ensamblaje.h"
#include "analisis/entrega.h"
#include "analisis/factorizacion.h"
#include "analisis/particion.h"
#include "analisis/progreso.h"
#include "analisis/reacciones.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"

namespace {

bool solucionValida = false;

// Factors the reduced system once and solves every combination. Returns false,
// after saying why, when the structure cannot carry its loads.
bool factorizarYResolver(const Eigen::SparseMatrix<double>& S, const Eigen::MatrixXd& B,
                         const std::vector<int>& libres, const BarrasDefectuosas& defectuosas,
                         Eigen::MatrixXd& X) {
    X = Eigen::MatrixXd::Zero(S.rows(), B.cols());
    std::vector<std::string> causas = causasDeSingularidad(S, libres, defectuosas);
    const std::vector<std::string> sinRigidez = barrasSinRigidez(defectuosas);
    const std::string noDefinida =
        "su matriz de rigidez reducida no es definida positiva (mecanismo o apoyos "
        "insuficientes).";
    if (!causas.empty()) {
        causas.insert(causas.end(), sinRigidez.begin(), sinRigidez.end());
        informarSinSolucion(noDefinida, causas);
        return false;
    }
    if (S.rows() == 0) {
        return true;  // every DOF held: nothing moves
    }

    const std::unique_ptr<Factorizacion> factorizacion = crearFactorizacion();
    factorizacion->factor(S);
    if (factorizacion->info() != Eigen::Success) {
        const int fila = factorizacion->filaFallida();
        if (fila >= 0) {
            causas.push_back("La factorización se detuvo en el " +
                             nombreGdl(libres[static_cast<size_t>(fila)]) +
                             ", que forma parte de un mecanismo");
        }
        causas.insert(causas.end(), sinRigidez.begin(), sinRigidez.end());
        causas.push_back("Compruebe que los apoyos impiden las tres traslaciones y los tres giros "
                         "de cuerpo rígido de cada parte de la estructura");
        informarSinSolucion(noDefinida, causas);
        return false;
    }
    causas = pivotesDebiles(*factorizacion, S, libres);
    if (!causas.empty()) {
        causas.insert(causas.end(), sinRigidez.begin(), sinRigidez.end());
        informarSinSolucion(noDefinida, causas);
        return false;
    }

    if (B.cols() == 0) {
        return true;  // no combinations: nothing to solve for
    }
    X = factorizacion->solve(B);
    if (!X.allFinite()) {
        informarSinSolucion("sus desplazamientos no son finitos.",
                            {"Revise los valores de las cargas y las propiedades de las barras"});
        X.setZero();
        return false;
    }
    return true;
}

}  // namespace

bool getSolucionValida() {
    return solucionValida;
}

void funcionSolve() {
    const int n = 6 * noNudos;
    const int nc = noCombos;
    Progreso progreso("velmora3d");

    const BarrasDefectuosas defectuosas = ensamblarEstructura(n, nc);
    progreso.etapa("ensamblaje");

    const std::vector<int> libres = gdlLibres(restriccionesEstructura);
    Eigen::MatrixXd X;
    solucionValida = factorizarYResolver(rigidezReducida(kEstructura, libres),
                                         cargasReducidas(pEstructura, fEstructura, libres), libres,
                                         defectuosas, X);
    progreso.etapa("factorización y solución");

    u = expandir(X, libres, n);
    entregarDesplazamientos(u);

    reacciones = solucionValida ? calcularReacciones(kEstructura, u, pEstructura, fEstructura)
                                : Eigen::MatrixXd::Zero(n, nc);
    entregarReacciones(reacciones);
    progreso.etapa("entrega de resultados");
}
