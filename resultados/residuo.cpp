#include "resultados/residuo.h"

#include <algorithm>
#include <cmath>

#include "analisis/resultadosModales.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"
#include "resultados/nombresResultados.h"

namespace {

bool esFuerza(Esfuerzo e) { return e == Esfuerzo::N || e == Esfuerzo::Vy || e == Esfuerzo::Vz; }

// Largest absolute value so far; a result that is not finite sets no scale.
void incluir(double& mayor, double valor) {
    if (std::isfinite(valor)) mayor = std::max(mayor, std::abs(valor));
}

// Forces and moments, like rotations and translations, come from one another
// through the model's lengths: the residue of a moment is of the order of the
// forces times the model's size, that of a force of the moments over it (and
// a translation is a rotation times a length). Each scale is therefore at
// least the other one carried over by the size, so that the moments of a
// purely axial load, or the shears of a pure torque, show as 0 too. Nodes all
// at one point carry nothing over.
void acoplar(double& sinLongitud, double& porLongitud, double tamano) {
    if (!(tamano > 0)) return;
    const double a = sinLongitud, b = porLongitud;
    sinLongitud = std::max(a, b / tamano);
    porLongitud = std::max(b, a * tamano);
}

// Column j of a table of six rows per node (X, Y, Z, then about X, Y, Z).
void desplazamientos(const Eigen::MatrixXd& tabla, Eigen::Index j, EscalasResultados& e) {
    for (Eigen::Index d = 0; d < tabla.rows(); ++d)
        incluir(d % 6 < 3 ? e.traslacion : e.giro, tabla(d, j));
}

// The reactions (not the equilibrium residuals at free DOFs) and the loads
// applied at the nodes, member loads' equivalents included.
void accionesEnNudos(Eigen::Index j, EscalasResultados& e) {
    for (Eigen::Index d = 0; d < reacciones.rows(); ++d)
        if (gdlConReaccion(d)) incluir(d % 6 < 3 ? e.fuerza : e.momento, reacciones(d, j));
    for (Eigen::Index d = 0; d < pEstructura.rows(); ++d)
        incluir(d % 6 < 3 ? e.fuerza : e.momento, pEstructura(d, j) + fEstructura(d, j));
}

}  // namespace

double anularResiduo(double valor, double escala) {
    if (valor == 0) return 0.0;  // also -0
    if (!std::isfinite(escala)) return valor;
    return std::abs(valor) < fraccionResiduo * escala ? 0.0 : valor;
}

double EscalasResultados::esfuerzo(Esfuerzo e) const { return esFuerza(e) ? fuerza : momento; }

std::vector<EscalasResultados> escalasCombinaciones(const EnvolventesBarras& barras) {
    const double tamano = tamanoModelo();
    std::vector<EscalasResultados> escalas(static_cast<std::size_t>(std::max(noCombos, 0)));
    for (std::size_t j = 0; j < escalas.size(); ++j) {
        EscalasResultados& e = escalas[j];
        const Eigen::Index c = static_cast<Eigen::Index>(j);
        if (c < u.cols()) desplazamientos(u, c, e);
        if (c < reacciones.cols() && c < pEstructura.cols() && c < fEstructura.cols())
            accionesEnNudos(c, e);
        if (j < barras.porCombo.size())
            for (std::size_t k = 0; k < esfuerzosEnvolvente.size(); ++k)
                incluir(esFuerza(esfuerzosEnvolvente[k]) ? e.fuerza : e.momento,
                        barras.porCombo[j][k].valor);
        acoplar(e.giro, e.traslacion, tamano);
        acoplar(e.fuerza, e.momento, tamano);
    }
    return escalas;
}

EscalasResultados escalasDe(const std::vector<EscalasResultados>& escalas, int j) {
    return j >= 0 && static_cast<std::size_t>(j) < escalas.size()
               ? escalas[static_cast<std::size_t>(j)]
               : EscalasResultados{};
}

std::vector<EscalasResultados> escalasDeFormas(const Eigen::MatrixXd& formas) {
    const double tamano = tamanoModelo();
    std::vector<EscalasResultados> escalas;
    for (Eigen::Index k = 0; k < formas.cols(); ++k) {
        EscalasResultados forma;
        desplazamientos(formas, k, forma);
        acoplar(forma.giro, forma.traslacion, tamano);
        escalas.push_back(forma);
    }
    return escalas;
}

EscalasModales escalasModales(const ResultadosModales& r) {
    EscalasModales e;
    e.formas = escalasDeFormas(r.formas);
    for (const double f : r.factores.reshaped()) incluir(e.factor, f);
    for (const double f : r.fraccionesMasa.reshaped()) incluir(e.fraccion, f);
    return e;
}
