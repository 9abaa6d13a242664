/*
 * Carries one analysis run from assembly to results. ensamblarYParticionar builds the structure
 * tables, adds springs and links, holds truss-joint rotations and reduces the stiffness to the
 * free DOFs. factorizarRigidez diagnoses and factors that reduced stiffness. resolverCombinaciones
 * solves the combinations a block at a time, and entregarResultados hands out displacements and
 * reactions. The steps share the SistemaEstructura passed along and the global structure tables,
 * so they must run in this order; a failing step reports the causes and returns false.
 */
#include "analisis/pasosAnalisis.h"

#include <algorithm>
#include <string>

#include "analisis/apoyosElasticos.h"
#include "analisis/diagnostico.h"
#include "analisis/entrega.h"
#include "analisis/liberacionesEstructura.h"
#include "analisis/particion.h"
#include "analisis/reacciones.h"
#include "analisis/tablasEstructura.h"

namespace {

// Shared reason for every report of a stiffness that cannot be solved; informarSinSolucion gets it
// together with the list of causes.
const char* const noDefinida =
    "su matriz de rigidez reducida no es definida positiva (mecanismo o apoyos insuficientes).";

void agregar(std::vector<std::string>& destino, const std::vector<std::string>& lineas) {
    destino.insert(destino.end(), lineas.begin(), lineas.end());
}

// Reports an unsolvable structure with its causes, the members that add no
// stiffness, advice on releases when there are any and, when given, a last
// piece of advice.
void informarConBarrasSinRigidez(std::vector<std::string> causas, const BarrasAnalizadas& barras,
                                 const char* consejo = nullptr) {
    // causas arrives by value, so these additions never reach the caller's list.
    agregar(causas, barrasSinRigidez(barras));
    agregar(causas, consejoLiberaciones(barras.utilizables));
    if (consejo != nullptr) causas.push_back(consejo);
    informarSinSolucion(noDefinida, causas);
}

}  // namespace

void particionarRigidez(SistemaEstructura& s) {
    s.libres = gdlLibres(restriccionesEstructura);
    s.S = rigidezReducida(kEstructura, s.libres);
}

void ensamblarYParticionar(SistemaEstructura& s, const std::vector<Combinacion>& combinaciones,
                           const std::vector<Enlace>& enlaces) {
    s.barras = ensamblarEstructura(s.n, s.nc, s.entrega == EntregaResultados::completa);
    s.resortes = copiarResortes(s.n, restriccionesEstructura);
    sumarResortes(kEstructura, s.resortes);
    s.enlaces = enlaces;
    sumarEnlaces(kEstructura, s.enlaces);
    // Must run before particionarRigidez, because it writes the held rotations into
    // restriccionesEstructura, which gdlLibres reads to pick the free DOFs.
    s.articulacionesConMomento = sujetarArticulaciones(s.barras.utilizables, combinaciones);
    s.desplazamientosImpuestos =
        copiarDesplazamientosImpuestos(s.n, s.nc, restriccionesEstructura);
    particionarRigidez(s);
}

bool factorizarRigidez(SistemaEstructura& s) {
    // The truss joints left free by a moment are added to these causes, since they can explain the
    // singularity.
    std::vector<std::string> causas = causasDeSingularidad(s.S, s.libres, s.barras);
    if (!causas.empty()) {
        agregar(causas, s.articulacionesConMomento);
        informarConBarrasSinRigidez(causas, s.barras);
        return false;
    }
    if (s.S.rows() == 0) {
        return true;  // every DOF held: nothing moves
    }
    // A factorisation is created only when the system has rows; with S empty it stays null, and
    // resolverCombinaciones checks S.rows() first so never uses it.
    s.factorizacion = crearFactorizacion();
    s.factorizacion->factor(s.S);
    if (s.factorizacion->info() != Eigen::Success) {
        // The row is a row of S, so libres maps it back to the global DOF that nombreGdl names; a
        // negative value means no row is known.
        const int fila = s.factorizacion->filaFallida();
        if (fila >= 0) {
            causas.push_back("La factorización se detuvo en el " +
                             nombreGdl(s.libres[static_cast<size_t>(fila)]) +
                             ", que forma parte de un mecanismo");
        }
        informarConBarrasSinRigidez(causas, s.barras,
                                    "Compruebe que los apoyos impiden las tres traslaciones y los "
                                    "tres giros de cuerpo rígido de cada parte de la estructura");
        return false;
    }
    // Weak pivots are still checked after a successful factorisation, and any cause found makes
    // the run fail.
    causas = pivotesDebiles(*s.factorizacion, s.S, s.libres);
    if (!causas.empty()) {
        informarConBarrasSinRigidez(causas, s.barras);
        return false;
    }
    return true;
}

Eigen::Ref<const Eigen::MatrixXd> impuestosDe(const SistemaEstructura& s, Eigen::Index j,
                                              Eigen::Index m) {
    // Static, so the returned Ref points to storage that outlives the call; its size 0 makes
    // restarDesplazamientosImpuestos skip the imposed term.
    static const Eigen::MatrixXd ninguno;
    if (s.desplazamientosImpuestos.size() == 0) return ninguno;
    return s.desplazamientosImpuestos.middleCols(j, m);
}

bool resolverCombinaciones(SistemaEstructura& s) {
    if (s.S.rows() == 0 || s.nc == 0) {
        s.X = Eigen::MatrixXd::Zero(s.S.rows(), s.nc);
        return true;  // nothing moves, or no combination to solve for
    }
    // Enough columns for the solver's blocked kernels; few enough that the
    // block's loads and the solver's own copies of them stay small beside the
    // structure tables when a design code brings hundreds of combinations.
    const Eigen::Index porBloque = 64;
    s.X.resize(s.S.rows(), s.nc);
    // With nc = 150 the blocks are 64, 64 and 22 columns wide.
    for (Eigen::Index j = 0; j < s.nc; j += porBloque) {
        const Eigen::Index m = std::min<Eigen::Index>(porBloque, s.nc - j);
        Eigen::MatrixXd B = cargasReducidas(pEstructura.middleCols(j, m),
                                            fEstructura.middleCols(j, m), s.libres);
        restarDesplazamientosImpuestos(B, kEstructura, impuestosDe(s, j, m), s.libres);
        s.X.middleCols(j, m) = s.factorizacion->solve(B);
    }
    if (!s.X.allFinite()) {
        informarSinSolucion("sus desplazamientos no son finitos.",
                            {"Revise los valores de las cargas y las propiedades de las barras"});
        s.X.setZero();
        return false;
    }
    return true;
}

void entregarResultados(SistemaEstructura& s, bool resuelto) {
    if (resuelto) {
        // expandir leaves zeros at the held DOFs, and the imposed values then overwrite them, so
        // this order matters.
        u = expandir(s.X, s.libres, s.n);
        ponerDesplazamientosImpuestos(u, s.desplazamientosImpuestos, restriccionesEstructura);
    } else {
        u = Eigen::MatrixXd::Zero(s.n, s.nc);
    }
    s.X = Eigen::MatrixXd();  // spent: u holds it
    const bool completa = s.entrega == EntregaResultados::completa;
    if (completa) entregarDesplazamientos(u, s.barras.utilizables);
    // Reactions use the unpartitioned kEstructura and the full u, so the held DOFs carry their
    // forces.
    reacciones =
        resuelto ? calcularReacciones(kEstructura, u, pEstructura, fEstructura, s.resortes)
                 : Eigen::MatrixXd::Zero(s.n, s.nc);
    if (completa) entregarReacciones(reacciones);
}
