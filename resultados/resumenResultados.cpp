#include "resultados/resumenResultados.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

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

// Node whose translation (desde = 0) or rotation (desde = 3) is the largest.
void mayorMovimiento(int j, int desde, const char* nombre) {
    double mayor = -1.0;
    size_t nudoMayor = 0;
    for (size_t k = 0; k < nudo.size(); ++k) {
        const double v =
            u.block(static_cast<Eigen::Index>(6 * k) + desde, j, 3, 1).norm();
        if (v > mayor) {
            mayor = v;
            nudoMayor = k;
        }
    }
    std::cout << "  Mayor " << nombre << ": " << g(mayor) << " en el nudo "
              << nudo[nudoMayor].getNoNudoUsuario() << std::endl;
}

void considerar(MayorSolicitacion& e, const Eigen::MatrixXd& diagrama, int barraUsuario) {
    for (Eigen::Index i = 0; i < diagrama.cols(); ++i) {
        if (e.barra < 0 || std::abs(diagrama(1, i)) > std::abs(e.valor)) {
            e.valor = diagrama(1, i);
            e.barra = barraUsuario;
        }
    }
}

using Mayores = std::array<MayorSolicitacion, 6>;  // indexed like esfuerzosEnvolvente

// Largest |N|, |Vy|, |Vz|, |My|, |Mz| over the same stations as the table.
Mayores mayoresEnEstaciones(int j, int n) {
    Mayores m;
    for (objBarra3d& b : barra) {
        const int numero = b.getNoBarraUsuario();
        considerar(m[0], b.getSolicitacionAxial(j, n), numero);
        considerar(m[1], b.getSolicitacionVy(j, n), numero);
        considerar(m[2], b.getSolicitacionVz(j, n), numero);
        considerar(m[4], b.getSolicitacionMy(j, n), numero);
        considerar(m[5], b.getSolicitacionMz(j, n), numero);
    }
    return m;
}

void mayoresSolicitaciones(const Mayores& m) {
    if (barra.empty()) {
        return;
    }
    for (const std::size_t k : {0, 1, 2, 4, 5}) {
        std::cout << "  Mayor |" << nombreEsfuerzo(esfuerzosEnvolvente[k]) << "|: " << g(m[k].valor)
                  << " en la barra " << m[k].barra << std::endl;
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

void resumenCombinacion(int j, const Mayores& mayores) {
    std::cout << "Combinación " << nudo.front().getNombreCombo(j) << ":" << std::endl;
    mayorMovimiento(j, 0, "traslación");
    mayorMovimiento(j, 3, "giro");
    const EquilibrioGlobal e = equilibrioGlobal(j);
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
    mayoresSolicitaciones(mayores);
}

template <typename MayoresDe>
void imprimirCombinaciones(MayoresDe mayoresDe) {
    std::cout << "Resumen de resultados (momentos respecto del origen de coordenadas"
              << (segundoOrden ? ", con los nudos en su posición deformada" : "") << "):"
              << std::endl;
    if (noCombos == 0) {
        std::cout << "  El modelo no tiene combinaciones de carga." << std::endl;
    }
    const std::vector<CombinacionSegundoOrden>& segundo = getCombinacionesSegundoOrden();
    for (int j = 0; j < noCombos; ++j) {
        if (!combinacionConResultados(j)) {
            std::cout << "Combinación " << nudo.front().getNombreCombo(j) << ": segundo orden, "
                      << textoSegundoOrden(segundo[static_cast<std::size_t>(j)])
                      << "; sin resultados ni filas en las tablas" << std::endl;
            continue;
        }
        resumenCombinacion(j, mayoresDe(j));
        if (static_cast<std::size_t>(j) < segundo.size())
            std::cout << "  Segundo orden: "
                      << textoSegundoOrden(segundo[static_cast<std::size_t>(j)]) << std::endl;
    }
}

}  // namespace

EquilibrioGlobal equilibrioGlobal(int j) {
    EquilibrioGlobal e;
    const Eigen::MatrixXd cargas = pEstructura.col(j) + fEstructura.col(j);
    const int deformada = segundoOrden ? j : -1;
    e.cargas = resultante(cargas, 0, false, deformada);
    e.apoyos = resultante(reacciones, j, true, deformada);
    e.residuoFuerza = (e.cargas.fuerza + e.apoyos.fuerza).norm();
    e.residuoMomento = (e.cargas.momento + e.apoyos.momento).norm();
    e.escalaFuerza = mayorPorNudo(cargas, 0);
    e.escalaMomento = e.escalaFuerza * mayorDistanciaAlOrigen() + mayorPorNudo(cargas, 3);
    return e;
}

void imprimirResumen(int estaciones) {
    imprimirCombinaciones([estaciones](int j) { return mayoresEnEstaciones(j, estaciones); });
}

void imprimirResumen(const std::vector<std::array<MayorSolicitacion, 6>>& mayores) {
    imprimirCombinaciones([&](int j) { return mayores[static_cast<std::size_t>(j)]; });
}
