#include "resultados/resumenResultados.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "analisis/combinacionSismica.h"
#include "analisis/entrega.h"
#include "analisis/segundoOrden.h"
#include "analisis/tablasEstructura.h"
#include "resultados/tablasResultados.h"
#include "modelo/globales.h"

namespace {

std::string g(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

// Force and moment about the origin of a structure table column, over the DOFs
// that soloRestringidos selects (held or sprung; all of them when false). With
// deformada >= 0 the forces act at the nodes moved by that combination's
// displacements (second order, where the nodes balance in the deformed state).
Resultante resultante(const Eigen::MatrixXd& tabla, int j, bool soloRestringidos, int deformada) {
    Resultante r;
    for (size_t k = 0; k < nudo.size(); ++k) {
        Eigen::Vector3d pos(nudo[k].getX(), nudo[k].getY(), nudo[k].getZ());
        if (deformada >= 0) pos += u.block<3, 1>(static_cast<Eigen::Index>(6 * k), deformada);
        Eigen::Vector3d f, m;
        for (int i = 0; i < 3; ++i) {
            const Eigen::Index fi = static_cast<Eigen::Index>(6 * k) + i;
            const bool tomarF = !soloRestringidos || gdlConReaccion(fi);
            const bool tomarM = !soloRestringidos || gdlConReaccion(fi + 3);
            f(i) = tomarF ? tabla(fi, j) : 0.0;
            m(i) = tomarM ? tabla(fi + 3, j) : 0.0;
        }
        r.fuerza += f;
        r.momento += pos.cross(f) + m;
    }
    return r;
}

std::string textoResultante(const Resultante& r) {
    return "Fx=" + g(r.fuerza.x()) + " Fy=" + g(r.fuerza.y()) + " Fz=" + g(r.fuerza.z()) +
           "  Mx=" + g(r.momento.x()) + " My=" + g(r.momento.y()) + " Mz=" + g(r.momento.z());
}

// Node whose translation (desde = 0) or rotation (desde = 3) is the largest,
// or `nulo` when it is residue of its scale.
void mayorMovimiento(const Eigen::MatrixXd& U, int j, int desde, const char* nombre,
                     const char* nulo, double escala) {
    double mayor = -1.0;
    size_t nudoMayor = 0;
    for (size_t k = 0; k < nudo.size(); ++k) {
        const double v =
            U.block(static_cast<Eigen::Index>(6 * k) + desde, j, 3, 1).norm();
        if (v > mayor) {
            mayor = v;
            nudoMayor = k;
        }
    }
    const double v = anularResiduo(mayor, escala);
    if (v == 0) {
        std::cout << "  " << nulo << std::endl;
        return;
    }
    std::cout << "  Mayor " << nombre << ": " << g(v) << " en el nudo "
              << nudo[nudoMayor].getNoNudoUsuario() << std::endl;
}

void considerar(MayorSolicitacion& e, const Eigen::MatrixXd& diagrama, int barraUsuario) {
    for (Eigen::Index i = 0; i < diagrama.cols(); ++i) {
        if (e.barra < 0 || std::abs(diagrama(1, i)) > std::abs(e.valor)) {
            e.valor = diagrama(1, i);
            e.x = diagrama(0, i);
            e.barra = barraUsuario;
        }
    }
}

using Mayores = std::array<MayorSolicitacion, 6>;  // indexed like esfuerzosEnvolvente

// Largest |N|, |Vy|, |Vz|, |My|, |Mz| over the same stations as the table.
Mayores mayoresEnEstaciones(const ResultadoAnalisis& analisis, int j, int n) {
    Mayores m;
    for (objBarra3d& b : barra) {
        const int numero = b.getNoBarraUsuario();
        for (std::size_t k : {0, 1, 2, 4, 5})
            considerar(m[k], solicitacionesConSismo(b, j, esfuerzosEnvolvente[k], n, analisis),
                       numero);
    }
    return m;
}

bool enCargaPuntual(const objBarra3d& b, int j, double x) {
    if (!b.tieneCargasTramo()) return false;
    for (const PuntualTramo& p : b.getCargasTramoCombo(j).puntuales)
        if (p.a == x) return true;
    return false;
}

// What makes the derivative of each internal force (order of
// esfuerzosEnvolvente) vanish inside a member: the load for N and the shears,
// the shear for the moments; the torque has no such extreme.
const char* const derivadaNula[6] = {"px", "qy", "qz", "t", "Vy", "Vz"};

// How the largest values were found: at the stations of the table, exactly
// (envolventes.csv), or searched between stations (a combination with a
// seismic part, whose magnitudes are no polynomial).
enum class Busqueda { estaciones, exacta, numerica };

// Where along its member the largest value is: at an end, at a point load
// (just before or after it where the force jumps), at a regular station of
// the table or, for the exact extremes, where its derivative vanishes.
std::string lugar(const MayorSolicitacion& m, std::size_t k, int j, Busqueda busqueda) {
    objBarra3d& b = barra[static_cast<std::size_t>(punteroBarras(m.barra))];
    std::string donde;
    if (m.x == 0) {
        donde = "extremo inicial";
    } else if (m.x == b.getLongitud()) {
        donde = "extremo final";
    } else if (busqueda == Busqueda::numerica) {
        donde = enCargaPuntual(b, j, m.x) ? "en una carga puntual" : "hallado entre estaciones";
    } else if (enCargaPuntual(b, j, m.x)) {
        // After a deferred hand-over the member holds no results until asked.
        if (!b.tieneResultados()) entregarBarra(b, u);
        const Esfuerzo e = esfuerzosEnvolvente[k];
        const double antes = b.getSolicitacion(j, e, m.x, Lado::antes);
        if (antes == b.getSolicitacion(j, e, m.x, Lado::despues))
            donde = "bajo una carga puntual";
        else
            donde = m.valor == antes ? "justo antes de una carga puntual"
                                     : "justo después de una carga puntual";
    } else {
        donde = busqueda == Busqueda::exacta ? std::string("donde ") + derivadaNula[k] + " = 0"
                                             : "estación";
    }
    return ", x = " + g(m.x) + " (" + donde + ")";
}

void mayoresSolicitaciones(const Mayores& m, int j, const EscalasResultados& escalas,
                           Busqueda busqueda) {
    if (barra.empty()) {
        return;
    }
    for (const std::size_t k : {0, 1, 2, 4, 5}) {
        const char* nombre = nombreEsfuerzo(esfuerzosEnvolvente[k]);
        const double v = anularResiduo(m[k].valor, escalas.esfuerzo(esfuerzosEnvolvente[k]));
        if (v == 0)
            std::cout << "  " << nombre << " nulo en todas las barras" << std::endl;
        else
            std::cout << "  Mayor |" << nombre << "|: " << g(v) << " en la barra " << m[k].barra
                      << lugar(m[k], k, j, busqueda) << std::endl;
    }
}

// Largest norm of the three entries from fila0 of each node's six rows.
double mayorPorNudo(const Eigen::MatrixXd& columna, int fila0) {
    double mayor = 0.0;
    for (Eigen::Index k = 0; k + 5 < columna.rows(); k += 6)
        mayor = std::max(mayor, columna.block(k + fila0, 0, 3, 1).norm());
    return mayor;
}

double mayorDistanciaAlOrigen() {
    double mayor = 0.0;
    for (const objNudo3d& n : nudo)
        mayor = std::max(mayor, Eigen::Vector3d(n.getX(), n.getY(), n.getZ()).norm());
    return mayor;
}

// r / escala, or r itself when there is nothing to measure it against.
double relativo(double r, double escala) { return escala > 0 ? r / escala : r; }

// "Combinación ELU", and its order when the model mixes them.
std::string tituloCombinacion(const ResultadoAnalisis& analisis, int j) {
    const std::string titulo = "Combinación " + analisis.nombreCombinacion(j);
    if (!analisis.modelo.ordenesMezclados()) return titulo;
    return titulo + " (" + analisis.modelo.textoOrden(j) + ")";
}

// The seismic cases of combination j, "E, E2", or "" for a static one.
std::string casosSismicos(const ResultadoAnalisis& analisis, int j) {
    std::vector<std::string> vistos;
    std::string casos;
    for (const std::string& caso : analisis.modelo.combinaciones[static_cast<std::size_t>(j)].casos) {
        if (analisis.modelo.sismo.casoSismico(caso) < 0 ||
            std::find(vistos.begin(), vistos.end(), caso) != vistos.end())
            continue;
        vistos.push_back(caso);
        casos += (casos.empty() ? "" : ", ") + caso;
    }
    return casos;
}

void resumenCombinacion(const ResultadoAnalisis& analisis, const Eigen::MatrixXd& U, int j,
                        const Mayores& mayores, const EscalasResultados& escalas, bool exactos) {
    std::cout << tituloCombinacion(analisis, j) << ":" << std::endl;
    mayorMovimiento(U, j, 0, "traslación", "Traslación nula en todos los nudos",
                    escalas.traslacion);
    mayorMovimiento(U, j, 3, "giro", "Giro nulo en todos los nudos", escalas.giro);
    const EquilibrioGlobal e =
        equilibrioSinResiduo(j, analisis.modelo.enSegundoOrden(j), escalas);
    std::cout << "  Suma de cargas aplicadas: " << textoResultante(e.cargas) << std::endl;
    std::cout << "  Suma de reacciones:       " << textoResultante(e.apoyos) << std::endl;
    // Relative to scales of the loads that neither a self-balanced load nor one
    // without moment about the origin makes vanish, so that models in any
    // units compare.
    std::cout << "  Residuo del equilibrio global: fuerza " << g(e.residuoFuerza) << ", momento "
              << g(e.residuoMomento) << " (relativos a la mayor fuerza en un nudo, "
              << g(e.escalaFuerza)
              << ", y a ella por la mayor distancia de un nudo al origen más el mayor momento en "
                 "un nudo, "
              << g(e.escalaMomento) << ": " << g(relativo(e.residuoFuerza, e.escalaFuerza))
              << ", " << g(relativo(e.residuoMomento, e.escalaMomento)) << ")" << std::endl;
    const std::string sismicos = casosSismicos(analisis, j);
    if (!sismicos.empty())
        std::cout << "  El equilibrio cubre solo la parte estática: los casos sísmicos ("
                  << sismicos << ") suman magnitudes CQC, sin cargas que equilibrar" << std::endl;
    const Busqueda busqueda = !exactos          ? Busqueda::estaciones
                              : sismicos.empty() ? Busqueda::exacta
                                                 : Busqueda::numerica;
    mayoresSolicitaciones(mayores, j, escalas, busqueda);
}

template <typename MayoresDe>
void imprimirCombinaciones(const ResultadoAnalisis& analisis, MayoresDe mayoresDe,
                           const std::vector<EscalasResultados>& escalas, bool exactos) {
    std::cout << "Resumen de resultados (momentos respecto del origen de coordenadas"
              << (analisis.modelo.segundoOrden ? ", con los nudos en su posición deformada" : "")
              << (analisis.modelo.ordenesMezclados()
                      ? ", con los nudos en su posición deformada en las combinaciones de segundo "
                        "orden"
                      : "")
              << "):" << std::endl;
    if (noCombos == 0) {
        std::cout << "  El modelo no tiene combinaciones de carga." << std::endl;
    }
    const std::vector<CombinacionSegundoOrden>& segundo = analisis.segundoOrden();
    Eigen::MatrixXd conSismo;
    const Eigen::MatrixXd& U =
        tablaConSismo(u, analisis, &RespuestaSismica::desplazamientos, conSismo);
    for (int j = 0; j < noCombos; ++j) {
        if (analisis.estatico.conResultados(j) && !analisis.conResultados(j)) {
            std::cout << "Combinación " << analisis.nombreCombinacion(j) << ": nombra casos "
                      << "sísmicos (" << casosSismicos(analisis, j)
                      << "), que no se pudieron calcular; sin resultados ni filas en las tablas"
                      << std::endl;
            continue;
        }
        if (!analisis.conResultados(j)) {
            std::cout << "Combinación " << analisis.nombreCombinacion(j) << ": segundo orden, "
                      << textoSegundoOrden(segundo[static_cast<std::size_t>(j)])
                      << "; sin resultados ni filas en las tablas" << std::endl;
            continue;
        }
        resumenCombinacion(analisis, U, j, mayoresDe(j), escalas[static_cast<std::size_t>(j)],
                           exactos);
        if (analisis.modelo.enSegundoOrden(j) && static_cast<std::size_t>(j) < segundo.size())
            std::cout << "  Segundo orden: "
                      << textoSegundoOrden(segundo[static_cast<std::size_t>(j)]) << std::endl;
    }
}

}  // namespace

EquilibrioGlobal equilibrioGlobal(int j, bool enDeformada) {
    EquilibrioGlobal e;
    const Eigen::MatrixXd cargas = pEstructura.col(j) + fEstructura.col(j);
    const int deformada = enDeformada ? j : -1;
    e.cargas = resultante(cargas, 0, false, deformada);
    e.apoyos = resultante(reacciones, j, true, deformada);
    e.residuoFuerza = (e.cargas.fuerza + e.apoyos.fuerza).norm();
    e.residuoMomento = (e.cargas.momento + e.apoyos.momento).norm();
    e.escalaFuerza = mayorPorNudo(cargas, 0);
    e.escalaMomento = e.escalaFuerza * mayorDistanciaAlOrigen() + mayorPorNudo(cargas, 3);
    return e;
}

EquilibrioGlobal equilibrioSinResiduo(int j, bool enDeformada, const EscalasResultados& escalas) {
    EquilibrioGlobal e = equilibrioGlobal(j, enDeformada);
    const double fuerza = std::max(e.escalaFuerza, escalas.fuerza);
    const double momento = std::max(e.escalaMomento, escalas.momento);
    for (Resultante* r : {&e.cargas, &e.apoyos}) {
        for (int i = 0; i < 3; ++i) {
            r->fuerza(i) = anularResiduo(r->fuerza(i), fuerza);
            r->momento(i) = anularResiduo(r->momento(i), momento);
        }
    }
    return e;
}

void imprimirResumen(const ResultadoAnalisis& analisis, int estaciones,
                     const std::vector<EscalasResultados>& escalas) {
    imprimirCombinaciones(
        analisis, [&](int j) { return mayoresEnEstaciones(analisis, j, estaciones); }, escalas,
        false);
}

void imprimirResumen(const ResultadoAnalisis& analisis,
                     const std::vector<std::array<MayorSolicitacion, 6>>& mayores,
                     const std::vector<EscalasResultados>& escalas) {
    imprimirCombinaciones(
        analisis, [&](int j) { return mayores[static_cast<std::size_t>(j)]; }, escalas, true);
}
