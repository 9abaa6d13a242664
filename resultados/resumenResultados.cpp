#include "resultados/resumenResultados.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"

namespace {

std::string g(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

// Force and moment about the origin of a structure table column, over the DOFs
// that soloRestringidos selects (all of them when false).
struct Resultante {
    Eigen::Vector3d fuerza = Eigen::Vector3d::Zero();
    Eigen::Vector3d momento = Eigen::Vector3d::Zero();
};

Resultante resultante(const Eigen::MatrixXd& tabla, int j, bool soloRestringidos) {
    Resultante r;
    for (size_t k = 0; k < nudo.size(); ++k) {
        const Eigen::Vector3d pos(nudo[k].getX(), nudo[k].getY(), nudo[k].getZ());
        Eigen::Vector3d f, m;
        for (int i = 0; i < 3; ++i) {
            const Eigen::Index fi = static_cast<Eigen::Index>(6 * k) + i;
            const bool tomarF = !soloRestringidos || restriccionesEstructura(fi) != 0;
            const bool tomarM = !soloRestringidos || restriccionesEstructura(fi + 3) != 0;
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

struct Extremo {
    double valor = 0.0;
    int barra = -1;
};

void considerar(Extremo& e, const Eigen::MatrixXd& diagrama, int barraUsuario) {
    for (Eigen::Index i = 0; i < diagrama.cols(); ++i) {
        if (e.barra < 0 || std::abs(diagrama(1, i)) > std::abs(e.valor)) {
            e.valor = diagrama(1, i);
            e.barra = barraUsuario;
        }
    }
}

// Largest |N|, |Vy|, |Vz|, |My|, |Mz| over the same stations as the table.
void mayoresSolicitaciones(int j, int n) {
    if (barra.empty()) {
        return;
    }
    Extremo N, Vy, Vz, My, Mz;
    for (objBarra3d& b : barra) {
        const int numero = b.getNoBarraUsuario();
        considerar(N, b.getSolicitacionAxial(j, n), numero);
        considerar(Vy, b.getSolicitacionVy(j, n), numero);
        considerar(Vz, b.getSolicitacionVz(j, n), numero);
        considerar(My, b.getSolicitacionMy(j, n), numero);
        considerar(Mz, b.getSolicitacionMz(j, n), numero);
    }
    auto linea = [](const char* nombre, const Extremo& e) {
        std::cout << "  Mayor |" << nombre << "|: " << g(e.valor) << " en la barra " << e.barra
                  << std::endl;
    };
    linea("N", N);
    linea("Vy", Vy);
    linea("Vz", Vz);
    linea("My", My);
    linea("Mz", Mz);
}

void resumenCombinacion(int j, int estaciones) {
    std::cout << "Combinación " << nudo.front().getNombreCombo(j) << ":" << std::endl;
    mayorMovimiento(j, 0, "traslación");
    mayorMovimiento(j, 3, "giro");
    const Resultante cargas = resultante(pEstructura + fEstructura, j, false);
    const Resultante apoyos = resultante(reacciones, j, true);
    std::cout << "  Suma de cargas aplicadas: " << textoResultante(cargas) << std::endl;
    std::cout << "  Suma de reacciones:       " << textoResultante(apoyos) << std::endl;
    // Relative to the applied resultant, so that models in any units compare.
    const double residuoF = (cargas.fuerza + apoyos.fuerza).norm();
    const double residuoM = (cargas.momento + apoyos.momento).norm();
    std::cout << "  Residuo del equilibrio global: fuerza " << g(residuoF) << ", momento "
              << g(residuoM) << " (relativos a las cargas: "
              << g(residuoF / std::max(cargas.fuerza.norm(), 1e-300)) << ", "
              << g(residuoM / std::max(cargas.momento.norm(), 1e-300)) << ")" << std::endl;
    mayoresSolicitaciones(j, estaciones);
}

}  // namespace

void imprimirResumen(int estaciones) {
    std::cout << "Resumen de resultados (momentos respecto del origen de coordenadas):"
              << std::endl;
    if (noCombos == 0) {
        std::cout << "  El modelo no tiene combinaciones de carga." << std::endl;
    }
    for (int j = 0; j < noCombos; ++j) {
        resumenCombinacion(j, estaciones);
    }
}
