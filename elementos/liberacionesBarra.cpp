// The member's side of its end releases: what it keeps of them and where the
// condensation (elementos/condensacion.h) enters its stiffness, equivalent
// loads and end displacements.
#include "elementos/condensacion.h"
#include "elementos/objBarra3d.h"

void objBarra3d::setLiberaciones(const std::array<bool, 12>& liberados) {
    for (int i = 0; i < 12; ++i)
        liberaciones.liberado[i] = liberaciones.liberado[i] || liberados[i];
}

std::array<bool, 12> objBarra3d::getLiberaciones() const { return liberaciones.liberado; }

bool objBarra3d::tieneLiberaciones() const { return liberaciones.hay(); }

std::vector<int> objBarra3d::getMecanismoLiberaciones() const {
    return mecanismoDeLiberaciones(matrizKSinLiberar(), liberaciones.liberado);
}

bool objBarra3d::getGirosLiberados(int extremo) const {
    return girosLiberados(liberaciones.liberado, extremo);
}

// In second order each combination is condensed with the Ke + Kg of its own
// axial force.
void objBarra3d::condensarCargasEquivalentes() {
    LiberacionesBarra& l = liberaciones;
    l.porCarga.resize(0, 0);
    l.cargasSinLiberar.resize(0, 0);
    // A table without columns has no storage for the row selections to point into.
    if (!l.hay() || cargasEquivLocales.cols() == 0) return;
    l.cargasSinLiberar = cargasEquivLocales;
    l.porCarga = Eigen::MatrixXd::Zero(12, cargasEquivLocales.cols());
    if (axilesSegundoOrden.size() == 0) {
        condensarCargas(matrizKSinLiberar(), l.liberado, cargasEquivLocales, l.porCarga, 0,
                        cargasEquivLocales.cols());
        return;
    }
    for (Eigen::Index j = 0; j < cargasEquivLocales.cols(); ++j)
        condensarCargas(rigidezSinLiberarCombo(j), l.liberado, cargasEquivLocales, l.porCarga, j,
                        1);
}

void objBarra3d::recuperarGdlLiberados() {
    const LiberacionesBarra& l = liberaciones;
    if (!l.hay() || desplazLocales.cols() == 0) return;
    if (axilesSegundoOrden.size() == 0) {
        recuperarLiberados(matrizKSinLiberar(), l.liberado, l.porCarga, desplazLocales, 0,
                           desplazLocales.cols());
        return;
    }
    for (Eigen::Index j = 0; j < desplazLocales.cols(); ++j)
        recuperarLiberados(rigidezSinLiberarCombo(j), l.liberado, l.porCarga, desplazLocales, j, 1);
}

Eigen::MatrixXd objBarra3d::rigidezCondensada(const Eigen::MatrixXd& k) const {
    return ::rigidezCondensada(k, liberaciones.liberado);
}

Eigen::VectorXd objBarra3d::equivalentesCondensados(Eigen::Index j,
                                                    const Eigen::MatrixXd& k) const {
    if (!tieneLiberaciones()) return cargasEquivLocales.col(j);
    return cargasCondensadas(k, liberaciones.liberado, liberaciones.cargasSinLiberar.col(j));
}
