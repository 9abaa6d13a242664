#include "analisis/segundoOrden.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>

#include "analisis/analisisPandeo.h"
#include "analisis/apoyosElasticos.h"
#include "analisis/entrega.h"
#include "analisis/factorizacion.h"
#include "analisis/particion.h"
#include "analisis/pasosAnalisis.h"
#include "analisis/reacciones.h"
#include "analisis/tablasEstructura.h"
#include "elementos/avisos.h"
#include "modelo/consultasModelo.h"
#include "modelo/globales.h"

namespace {

// Each correction must be at most this fraction of the one before for the
// factorisation to be kept.
constexpr double reduccionSinRefactorizar = 0.1;

// One combination's system for the axial forces of one iteration.
struct SistemaCombinacion {
    Eigen::SparseMatrix<double> K;  // all DOFs, springs and links included
    Eigen::VectorXd f;              // equivalent loads of the member loads, all DOFs
    Eigen::SparseMatrix<double> S;  // reduced, lower triangle
    Eigen::MatrixXd b;              // reduced loads
};

// Only a member with releases condenses its loads with Ke + Kg: the others
// keep the first-order column.
Eigen::VectorXd cargasBarras(const SistemaEstructura& s, int j, const Eigen::VectorXd& axil) {
    Eigen::VectorXd f = fEstructura.col(j);
    for (int indice : s.barras.utilizables) {
        objBarra3d& b = barraInterna(indice);
        if (!b.tieneLiberaciones() || b.getCargasEquivalentesGlobales().cols() != s.nc) continue;
        const Eigen::VectorXd cambio = b.getCargasEquivalentesGlobales(j, axil(indice)) -
                                       b.getCargasEquivalentesGlobales().col(j);
        const Eigen::VectorXi g = b.getGdl();
        for (int i = 0; i < 12; ++i) f(g(i) - 1) += cambio(i);
    }
    return f;
}

// Every member of the first-order assembly takes its place (a member left
// out adds zeros), so that S keeps the first-order pattern and its symbolic
// factorisation.
SistemaCombinacion ensamblarCombinacion(const SistemaEstructura& s,
                                        const std::vector<bool>& rigidas, int j,
                                        const Eigen::VectorXd& axil) {
    SistemaCombinacion c;
    c.K = ensamblarRigidez(s.n, s.barras.utilizables, [&](int indice) -> Eigen::MatrixXd {
        if (!rigidas[static_cast<size_t>(indice)]) return Eigen::MatrixXd::Zero(12, 12);
        return barraInterna(indice).getKGlobal(axil(indice));
    });
    sumarResortes(c.K, s.resortes);
    sumarEnlaces(c.K, s.enlaces);
    c.f = cargasBarras(s, j, axil);
    c.S = rigidezReducida(c.K, s.libres);
    c.b = cargasReducidas(pEstructura.col(j), c.f, s.libres);
    restarDesplazamientosImpuestos(c.b, c.K, impuestosDe(s, j), s.libres);
    return c;
}

// Column j of the structure displacements from the reduced solution x.
void ponerColumna(Eigen::MatrixXd& U, int j, const SistemaEstructura& s, const Eigen::VectorXd& x) {
    Eigen::MatrixXd columna = expandir(x, s.libres, s.n);
    ponerDesplazamientosImpuestos(columna, impuestosDe(s, j), restriccionesEstructura);
    U.col(j) = columna;
}

Eigen::VectorXd axilesDe(const std::vector<bool>& rigidas, const Eigen::MatrixXd& U, int j,
                         const Eigen::VectorXd& axilPrevio) {
    Eigen::VectorXd axil = Eigen::VectorXd::Zero(axilPrevio.size());
    for (Eigen::Index m = 0; m < axil.size(); ++m)
        if (rigidas[static_cast<size_t>(m)])
            axil(m) = barra[static_cast<size_t>(m)].getAxilInicio(U, j, axilPrevio(m));
    return axil;
}

void informarPandeo(const std::string& combinacion, int iteracion) {
    std::cout << "Error: la combinación " << combinacion
              << " pandea: en la iteración " << iteracion
              << " de segundo orden la rigidez con las fuerzas axiles deja de ser definida "
                 "positiva (la compresión supera la carga crítica). La combinación queda sin "
                 "resultados; reduzca sus cargas de compresión o rigidice o arriostre las barras "
                 "comprimidas."
              << std::endl;
}

void informarSinConvergencia(const std::string& combinacion, double cambio) {
    std::cout << "Error: la combinación " << combinacion << " no converge en "
              << maxIteracionesSegundoOrden
              << " iteraciones de segundo orden (cambio relativo de los desplazamientos " << cambio
              << "); queda sin resultados. Está probablemente cerca de su carga crítica."
              << std::endl;
}

// Iterates combination j from its first-order solution (column j of U). Each
// iteration assembles Ke + Kg of the axial forces the previous one left and
// corrects the displacements by what they leave unbalanced, solved with the
// last factorisation: x += F^-1 (b - A x). The point it settles at is the
// same, A(N(x)) x = b; the stiffness is factored again only when the
// corrections shrink slowly (the axial forces have moved it away from the
// one factored), and a factorisation that is not positive definite is
// buckling. Leaves in U, R, N and fEstructura the converged column (the axial
// forces being those of the last assembly, so that every node balances), or
// zeros when it buckles or does not settle.
CombinacionSegundoOrden iterar(SistemaEstructura& s, const std::vector<bool>& rigidas, int j,
                               const std::string& combinacion, Eigen::MatrixXd& U,
                               Eigen::MatrixXd& R, Eigen::MatrixXd& N) {
    CombinacionSegundoOrden r;
    Eigen::VectorXd axil = axilesDe(rigidas, U, j, Eigen::VectorXd::Zero(N.rows()));
    Eigen::VectorXd x = s.X.col(j);
    bool factorizar = true;
    double correccionPrevia = 0, cambio = 0;
    for (r.iteraciones = 1; r.iteraciones <= maxIteracionesSegundoOrden; ++r.iteraciones) {
        const SistemaCombinacion c = ensamblarCombinacion(s, rigidas, j, axil);
        Eigen::VectorXd correccion = Eigen::VectorXd::Zero(x.size());
        if (x.size() > 0) {
            if (factorizar) {
                s.factorizacion->refactor(c.S);
                ++r.factorizaciones;
            }
            if (factorizar && s.factorizacion->info() != Eigen::Success) {
                informarPandeo(combinacion, r.iteraciones);
                r.desenlace = DesenlaceSegundoOrden::pandeo;
                return r;
            }
            const Eigen::VectorXd desequilibrio =
                c.b.col(0) - c.S.selfadjointView<Eigen::Lower>() * x;
            correccion = s.factorizacion->solve(desequilibrio);
        }
        x += correccion;
        if (!x.allFinite()) {
            informarPandeo(combinacion, r.iteraciones);
            r.desenlace = DesenlaceSegundoOrden::pandeo;
            return r;
        }
        const double tamano = x.norm();
        cambio = tamano > 0 ? correccion.norm() / tamano : correccion.norm();
        ponerColumna(U, j, s, x);
        if (cambio <= toleranciaSegundoOrden) {
            N.col(j) = axil;
            fEstructura.col(j) = c.f;
            R.col(j) =
                calcularReacciones(c.K, U.col(j), pEstructura.col(j), c.f, s.resortes);
            return r;
        }
        factorizar = correccion.norm() > reduccionSinRefactorizar * correccionPrevia &&
                     r.iteraciones > 1;
        correccionPrevia = correccion.norm();
        axil = axilesDe(rigidas, U, j, axil);
    }
    informarSinConvergencia(combinacion, cambio);
    r.iteraciones = maxIteracionesSegundoOrden;
    r.desenlace = DesenlaceSegundoOrden::sinConvergencia;
    return r;
}

// A combination solved in first order among others in second keeps its
// first-order column of U, the reactions of the first-order stiffness and no
// axial forces in its members (their column of N stays zero).
CombinacionSegundoOrden quedarEnPrimerOrden(const SistemaEstructura& s, int j,
                                            const Eigen::MatrixXd& U, Eigen::MatrixXd& R) {
    R.col(j) = calcularReacciones(kEstructura, U.col(j), pEstructura.col(j), fEstructura.col(j),
                                  s.resortes);
    return {DesenlaceSegundoOrden::convergida, 0, 0};
}

// Members named per combination, at most.
constexpr int maximoBarrasSinPandeoPropio = 20;

// The pin-ended Euler load of the member in the plane that governs:
// pi^2 E I / L^2 with Iz for bending in the local x-y plane and Iy in x-z.
struct CargaEuler {
    double carga;
    const char* plano;
};

CargaEuler cargaEuler(const objBarra3d& b) {
    const double L = b.getLongitud(), E = b.getModE();
    const double pi2 = std::acos(-1.0) * std::acos(-1.0);
    const double Pz = pi2 * E * b.getIz() / (L * L), Py = pi2 * E * b.getIy() / (L * L);
    return Pz <= Py ? CargaEuler{Pz, "x-y, con Iz"} : CargaEuler{Py, "x-z, con Iy"};
}

// A member in one piece has cubic shapes: its ends can sway, but it cannot
// bow between them, so a compression beyond its own Euler load (whatever its
// releases: the pin-ended one is the lowest a one-piece member could need)
// still converges, at a load it would not carry. Each such member of
// combination j is reported with N and that load.
void avisarCompresionSobreEuler(const SistemaEstructura& s, const std::vector<bool>& rigidas,
                                const std::string& combinacion, const Eigen::VectorXd& axil) {
    int avisadas = 0;
    for (int indice : s.barras.utilizables) {
        if (!rigidas[static_cast<size_t>(indice)]) continue;
        const objBarra3d& b = barraInterna(indice);
        if (!b.tieneSeccionYMaterial()) continue;
        const CargaEuler euler = cargaEuler(b);
        const double compresion = -axil(indice);
        if (!(compresion > euler.carga)) continue;
        if (++avisadas > maximoBarrasSinPandeoPropio) continue;
        std::ostringstream texto;
        texto << "segundoOrden: la combinación " << combinacion << ": la barra "
              << b.getNoBarraUsuario() << " tiene N = " << axil(indice)
              << ", una compresión mayor que su carga de Euler π²·E·I/L² = " << euler.carga
              << " (plano " << euler.plano
              << "); en una sola pieza no puede mostrar su propio pandeo, y el resultado no lo "
                 "incluye: divídala en varias barras";
        avisar(nombreArchivo, texto.str());
    }
    if (avisadas > maximoBarrasSinPandeoPropio)
        avisar(nombreArchivo, "segundoOrden: la combinación " + combinacion + ": y " +
                                  std::to_string(avisadas - maximoBarrasSinPandeoPropio) +
                                  " barras más con una compresión mayor que su carga de Euler");
}

}  // namespace

ResumenAnalisis analisisSegundoOrden(const ModeloLeido& modelo,
                                     const std::function<void(PasoAnalisis)>& trasPaso) {
    SistemaEstructura s;
    if (!resolverPrimerOrden(s, modelo, trasPaso)) {
        entregarResultados(s, false);
        pasoTerminado(trasPaso, PasoAnalisis::entrega);
        return {false, s.libres.size(), s.S.nonZeros(), {}, EntregaResultados::completa, {}};
    }

    ResultadosPandeo pandeo = calcularPandeo(modelo.modosPandeo, s, modelo.combinaciones);
    if (modelo.modosPandeo > 0) pasoTerminado(trasPaso, PasoAnalisis::pandeo);
    Eigen::MatrixXd U = Eigen::MatrixXd::Zero(s.n, s.nc);
    for (int j = 0; j < s.nc; ++j) ponerColumna(U, j, s, s.X.col(j));
    Eigen::MatrixXd R = Eigen::MatrixXd::Zero(s.n, s.nc);
    Eigen::MatrixXd N = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(barra.size()), s.nc);
    const std::vector<bool> rigidas = barrasRigidas(s.barras);
    if (!s.factorizacion) s.factorizacion = crearFactorizacion();  // every DOF held
    std::vector<CombinacionSegundoOrden> desenlaces;
    for (int j = 0; j < s.nc; ++j) {
        if (!modelo.enSegundoOrden(j)) {
            desenlaces.push_back(quedarEnPrimerOrden(s, j, U, R));
            continue;
        }
        const std::string combinacion = modelo.nombreCombinacion(j);
        desenlaces.push_back(iterar(s, rigidas, j, combinacion, U, R, N));
        if (desenlaces.back().desenlace != DesenlaceSegundoOrden::convergida) {
            U.col(j).setZero();
            R.col(j).setZero();
            continue;
        }
        avisarCompresionSobreEuler(s, rigidas, combinacion, N.col(j));
    }
    pasoTerminado(trasPaso, PasoAnalisis::segundoOrden);

    if (s.nc > 0)  // without combinations there are no axial forces to hand over
        for (int indice : s.barras.utilizables)
            barraInterna(indice).setAxilesSegundoOrden(N.row(indice).transpose());
    u = U;
    entregarDesplazamientos(u, s.barras.utilizables);
    reacciones = R;
    entregarReacciones(reacciones);
    pasoTerminado(trasPaso, PasoAnalisis::entrega);
    return {true, s.libres.size(), s.S.nonZeros(), std::move(desenlaces),
            EntregaResultados::completa, std::move(pandeo)};
}

std::string textoSegundoOrden(const CombinacionSegundoOrden& c) {
    switch (c.desenlace) {
    case DesenlaceSegundoOrden::convergida:
        return "convergió en " + std::to_string(c.iteraciones) +
               (c.iteraciones == 1 ? " iteración" : " iteraciones") + " (" +
               std::to_string(c.factorizaciones) +
               (c.factorizaciones == 1 ? " factorización)" : " factorizaciones)");
    case DesenlaceSegundoOrden::pandeo:
        return "pandea (iteración " + std::to_string(c.iteraciones) + ")";
    case DesenlaceSegundoOrden::sinConvergencia:
        return "no converge en " + std::to_string(c.iteraciones) + " iteraciones";
    }
    return "";
}
