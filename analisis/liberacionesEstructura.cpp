/*
 * Finds problems that come from member end releases. It reports members that move through their
 * own releases and nodes where every arriving member frees the rotations, and gives a general hint
 * when releases exist. sujetarArticulaciones reads the assembled stiffness, the load tables and
 * the support codes, so it must run after those globals are filled. It fixes the free rotations of
 * such nodes by changing their support codes, unless a moment acts on them.
 */
#include "analisis/liberacionesEstructura.h"

#include <algorithm>
#include <cmath>

#include "analisis/tablasEstructura.h"
#include "elementos/avisos.h"
#include "modelo/consultasModelo.h"
#include "modelo/globales.h"
#include "modelo/nombresGdl.h"

namespace {

// A moment smaller than this fraction of the largest load of its combination
// is a rounding residue of the condensed loads, not a load.
constexpr double momentoNulo = 1e-12;

// Whether every member that reaches each node releases its three rotations there.
std::vector<bool> nudosArticulados(const std::vector<int>& barrasAnalizadas) {
    // Counts, per node, how many analysed members reach it and how many of those release the
    // rotations at that end.
    std::vector<int> llegan(nudo.size(), 0), liberan(nudo.size(), 0);
    for (int indice : barrasAnalizadas) {
        const objBarra3d& b = barraInterna(indice);
        const int extremos[2] = {b.getNudoInicioInterno(), b.getNudoFinalInterno()};
        for (int e = 0; e < 2; ++e) {
            const std::size_t k = static_cast<std::size_t>(extremos[e]);
            ++llegan[k];
            if (b.getGirosLiberados(e)) ++liberan[k];
        }
    }
    std::vector<bool> articulado(nudo.size());
    for (std::size_t k = 0; k < nudo.size(); ++k)
        articulado[k] = llegan[k] > 0 && llegan[k] == liberan[k];
    return articulado;
}

// The first combination in which a moment acts on the row, or -1.
int comboConMomento(Eigen::Index fila, const Eigen::MatrixXd& cargas,
                    const Eigen::RowVectorXd& mayores) {
    for (Eigen::Index j = 0; j < cargas.cols(); ++j)
        if (std::abs(cargas(fila, j)) > momentoNulo * mayores(j)) return static_cast<int>(j);
    return -1;
}

}  // namespace

std::vector<std::string> mecanismosDeLiberaciones(const std::vector<int>& barrasAnalizadas) {
    std::vector<std::string> lineas;
    for (int indice : barrasAnalizadas) {
        const objBarra3d& b = barraInterna(indice);
        const std::vector<int> mecanismo = b.getMecanismoLiberaciones();
        if (mecanismo.empty()) continue;
        std::string gdl;
        // Joins the names as a list: one name alone, two names with " y " between them, three as
        // "a, b y c".
        for (std::size_t k = 0; k < mecanismo.size(); ++k)
            gdl += (k == 0                      ? ""
                    : k + 1 == mecanismo.size() ? " y "
                                                : ", ") +
                   nombreGdlLocal(mecanismo[k]);
        lineas.push_back("La barra " + std::to_string(b.getNoBarraUsuario()) +
                         " se mueve sin deformarse con " + gdl +
                         " liberados (un mecanismo propio): conecte al menos uno de ellos");
    }
    return lineas;
}

std::vector<std::string> sujetarArticulaciones(const std::vector<int>& barrasAnalizadas,
                                               const std::vector<Combinacion>& combinaciones) {
    const std::vector<bool> articulado = nudosArticulados(barrasAnalizadas);
    // The two load tables are summed, so a moment from either one counts.
    const Eigen::MatrixXd cargas = pEstructura + fEstructura;
    // The largest absolute load of each combination sets the scale of the residue test. With no
    // rows or no columns it is zeros.
    const Eigen::RowVectorXd mayores =
        cargas.cols() > 0 && cargas.rows() > 0
            ? Eigen::RowVectorXd(cargas.cwiseAbs().colwise().maxCoeff())
            : Eigen::RowVectorXd::Zero(cargas.cols());
    std::vector<int> sujetos;
    std::vector<std::string> conMomento;
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        if (!articulado[k]) continue;
        bool sujeto = false;
        for (int giro = 3; giro < 6; ++giro) {
            const Eigen::Index fila = static_cast<Eigen::Index>(6 * k) + giro;
            // A rotation that is already restrained, or that some element gives stiffness, is left
            // alone. A zero diagonal keeps the stiffness from being positive definite.
            if (restriccionesEstructura(fila) != 0 || kEstructura.coeff(fila, fila) != 0) continue;
            const int j = comboConMomento(fila, cargas, mayores);
            if (j >= 0) {
                conMomento.push_back(
                    "El nudo " + std::to_string(nudo[k].getNoNudoUsuario()) +
                    " une solo barras que liberan sus giros y recibe un momento en el " +
                    componentesGdl[giro] + " (combinación " + nombreCombinacion(combinaciones, j) +
                    "): conecte ese giro en alguna de sus barras o quite el momento");
                // A loaded rotation is left free and reported to the caller instead of being
                // fixed.
                continue;
            }
            // A nonzero code marks the DOF as restrained, which is how the check above reads it.
            restriccionesEstructura(fila) = 1;
            sujeto = true;
        }
        if (sujeto) sujetos.push_back(nudo[k].getNoNudoUsuario());
    }
    // All the fixed nodes are noted in a single line, by their user numbers.
    if (!sujetos.empty())
        anotar(nombreArchivo,
               "los giros de los nudos " + textoLista(sujetos) +
                   " quedan fijos: todas las barras que llegan a ellos los liberan (nudos de "
                   "reticulado)");
    return conMomento;
}

std::vector<std::string> consejoLiberaciones(const std::vector<int>& barrasAnalizadas) {
    // Any one member with releases is enough for the single hint; if no member has releases, there
    // is no hint.
    for (int indice : barrasAnalizadas) {
        if (!barraInterna(indice).tieneLiberaciones()) continue;
        return {
            "Revise las liberaciones de las barras: dos articulaciones seguidas sin otra "
            "sujeción (una cadena de articulaciones) forman un mecanismo; conecte alguna de "
            "ellas o agregue un apoyo"};
    }
    return {};
}
