// End displacements, end forces and internal-force functions of the frame
// member, per load combination.
#include <algorithm>
#include <functional>
#include <iostream>

#include "elementos/estacionesBarra.h"
#include "elementos/objBarra3d.h"
#include "elementos/avisos.h"

namespace {

// Row 0 the stations, row 1 the function at each station.
Eigen::MatrixXd muestrear(const std::vector<EstacionBarra>& estaciones,
                          const std::function<double(double, Lado)>& f) {
    Eigen::MatrixXd m(2, static_cast<Eigen::Index>(estaciones.size()));
    for (Eigen::Index i = 0; i < m.cols(); ++i) {
        const EstacionBarra& e = estaciones[static_cast<std::size_t>(i)];
        m(0, i) = e.x;
        m(1, i) = f(e.x, e.lado);
    }
    return m;
}

}  // namespace

bool objBarra3d::gdlDentroDe(const Eigen::MatrixXd& U) const {
    if (gdl.size() != 12) return false;
    for (int i = 0; i < 12; ++i)
        if (gdl[i] < 1 || gdl[i] > U.rows()) return false;
    return true;
}

void objBarra3d::setDesplazamientos(const Eigen::MatrixXd& U) {
    if (!gdlDentroDe(U)) {
        std::cout << "La barra " << noBarraUsuario
                  << " no recibe desplazamientos: sus grados de libertad no están en la tabla "
                     "de la estructura.\n";
        return;
    }
    const Eigen::Index nc = U.cols();
    if (cargasCombo.rows() != nc)
        avisar("", "la barra " + std::to_string(noBarraUsuario) + " tiene " +
                       std::to_string(cargasCombo.rows()) +
                       " combinaciones y recibe desplazamientos de " + std::to_string(nc) +
                       "; las que le faltan se toman sin carga.");
    Eigen::MatrixXd desplazGlobales(12, nc);  // not kept: only the local ones are used
    if (nc > 0) {  // rows of a table without columns have no storage to point into
        for (int i = 0; i < 12; ++i) desplazGlobales.row(i) = U.row(gdl[i] - 1);
    }
    desplazLocales = aLocales(desplazGlobales);
    recuperarGdlLiberados();
    curvas.assign(static_cast<std::size_t>(nc), CurvasCombinacion{});
    calcConstantesY();
    calcConstantesZ();
    marcar(estCurvas);
}

// Back to the state before the loads were formed and the member took any
// displacements: every later request starts afresh.
void objBarra3d::liberarCombinaciones() {
    for (Eigen::MatrixXd* m :
         {&cargasEquivLocales, &cargasEquivGlobales, &liberaciones.cargasSinLiberar,
          &liberaciones.porCarga, &desplazLocales, &fuerzasExtremos})
        *m = Eigen::MatrixXd();
    curvas = std::vector<CurvasCombinacion>();
    for (Estado e : {estCargasEquivLocales, estCargasEquivGlobales, estFuerzasExtremos, estCurvas})
        flag[e] = 0;
}

// x-y plane: deflection v, slope dv/dx = thz, stiffness E Iz.
curvaElastica objBarra3d::ajustarCurva(int j, Componente plano, double w1, double dw1, double w2,
                                       double dw2) const {
    const bool xy = plano == Componente::planoXY;
    return ajustarCurvaElastica(longitud, E * (xy ? Iz : Iy), cargaCombo(j, xy ? 2 : 4),
                                cargaCombo(j, xy ? 3 : 5), w1, dw1, w2, dw2, tramoSegun(j, plano),
                                momentoTermico(j, plano), xy ? etaY() : etaZ());
}

void objBarra3d::calcConstantesY() {
    for (std::size_t k = 0; k < curvas.size(); ++k) {
        const auto d = desplazLocales.col(static_cast<Eigen::Index>(k));
        curvas[k].planoXY =
            ajustarCurva(static_cast<int>(k), Componente::planoXY, d(1), d(5), d(7), d(11));
    }
}

// x-z plane: deflection w, slope dw/dx = -thy, stiffness E Iy.
void objBarra3d::calcConstantesZ() {
    for (std::size_t k = 0; k < curvas.size(); ++k) {
        const auto d = desplazLocales.col(static_cast<Eigen::Index>(k));
        curvas[k].planoXZ =
            ajustarCurva(static_cast<int>(k), Componente::planoXZ, d(2), -d(4), d(8), -d(10));
    }
}

bool objBarra3d::curvaCalculada(int j) const {
    return j >= 0 && static_cast<std::size_t>(j) < curvas.size();
}

// The span loads are not kept per combination: they are formed again from
// the cases and factors (only members that carry them pay for it).
curvaElastica objBarra3d::curvaY(int j) const {
    if (!curvaCalculada(j)) return {};
    curvaElastica c{curvas[static_cast<std::size_t>(j)].planoXY,
                    tramoSegun(j, Componente::planoXY), momentoTermico(j, Componente::planoXY),
                    etaY()};
    if (conSegundoOrden(j)) agregarSegundoOrden(c, j, Componente::planoXY);
    return c;
}

curvaElastica objBarra3d::curvaZ(int j) const {
    if (!curvaCalculada(j)) return {};
    curvaElastica c{curvas[static_cast<std::size_t>(j)].planoXZ,
                    tramoSegun(j, Componente::planoXZ), momentoTermico(j, Componente::planoXZ),
                    etaZ()};
    if (conSegundoOrden(j)) agregarSegundoOrden(c, j, Componente::planoXZ);
    return c;
}

curvaElastica objBarra3d::curvaDelPlano(int j, Esfuerzo e) const {
    return e == Esfuerzo::Vy || e == Esfuerzo::My ? curvaY(j) : curvaZ(j);
}

// Forces and moments that the nodes exert on the member ends, local axes.
Eigen::MatrixXd objBarra3d::getFuerzasExtremos() {
    if (!hecho(estFuerzasExtremos)) {
        const Eigen::Index nc = desplazLocales.cols();
        const Eigen::MatrixXd k = matrizKLocal();
        Eigen::MatrixXd equivalentes = Eigen::MatrixXd::Zero(12, nc);
        const Eigen::Index comunes = std::min(nc, cargasEquivLocales.cols());
        if (cargasEquivLocales.rows() == 12)
            equivalentes.leftCols(comunes) = cargasEquivLocales.leftCols(comunes);
        fuerzasExtremos = k * desplazLocales - equivalentes;
        // Second order: each combination with the Ke + Kg of its own axial force.
        for (Eigen::Index j = 0; j < nc && conSegundoOrden(j); ++j)
            fuerzasExtremos.col(j) = rigidezCondensada(rigidezSinLiberarCombo(j)) *
                                         desplazLocales.col(j) - equivalentes.col(j);
    }
    marcar(estFuerzasExtremos);
    return fuerzasExtremos;
}

double objBarra3d::getSolicitacion(int j, Esfuerzo e, double x) {
    return getSolicitacion(j, e, x, ladoEnBarra(x));
}

// N > 0 in tension: N(0) = -F1 and dN/dx = -px; T(0) = -Mx1 and dT/dx = -t.
// Point forces along the axis and torques make them fall by their value.
double objBarra3d::getSolicitacion(int j, Esfuerzo e, double x, Lado lado) {
    if (!hecho(estFuerzasExtremos)) getFuerzasExtremos();
    const double L = longitud;
    const bool conFuerzas = j >= 0 && j < fuerzasExtremos.cols();
    switch (e) {
        case Esfuerzo::N: {
            const double F1 = conFuerzas ? fuerzasExtremos(0, j) : 0.0;
            const double px1 = cargaCombo(j, 0), px2 = cargaCombo(j, 1);
            const double N = L == 0 ? -F1 : -F1 - px1 * x - (px2 - px1) * x * x / (2 * L);
            if (cargasTramo.vacia()) return N;
            return N - tramoSegun(j, Componente::axial).integral(1, x, lado);
        }
        case Esfuerzo::T: {
            const double M1 = conFuerzas ? fuerzasExtremos(3, j) : 0.0;
            const double T = -M1 - cargaCombo(j, 6) * x;
            if (cargasTramo.vacia()) return T;
            return T - tramoSegun(j, Componente::torsion).integral(1, x, lado);
        }
        case Esfuerzo::Vy:
        case Esfuerzo::My:
        case Esfuerzo::Vz:
        case Esfuerzo::Mz: return solicitacionEnCurva(curvaDelPlano(j, e), e, x, lado);
    }
    return 0.0;
}

std::vector<EstacionBarra> objBarra3d::estaciones(int j, int n) const {
    return estacionesBarra(longitud, n, puntosDeCarga(j));
}

Eigen::MatrixXd objBarra3d::getSolicitacionAxial(int j, int n) {
    return muestrear(estaciones(j, n),
                     [&](double x, Lado l) { return getSolicitacion(j, Esfuerzo::N, x, l); });
}

Eigen::MatrixXd objBarra3d::getSolicitacionT(int j, int n) {
    return muestrear(estaciones(j, n),
                     [&](double x, Lado l) { return getSolicitacion(j, Esfuerzo::T, x, l); });
}

// The letter follows the plane: Vy, My belong to loads and deflections along
// local y (My is the moment about local z); Vz, Mz to those along local z.
Eigen::MatrixXd objBarra3d::getSolicitacionVy(int j, int n) const {
    const curvaElastica c = curvaY(j);
    return muestrear(estaciones(j, n), [&](double x, Lado l) { return c.cortante(x, l); });
}

Eigen::MatrixXd objBarra3d::getSolicitacionMy(int j, int n) const {
    const curvaElastica c = curvaY(j);
    return muestrear(estaciones(j, n), [&](double x, Lado l) { return c.momento(x, l); });
}

Eigen::MatrixXd objBarra3d::getSolicitacionVz(int j, int n) const {
    const curvaElastica c = curvaZ(j);
    return muestrear(estaciones(j, n), [&](double x, Lado l) { return c.cortante(x, l); });
}

Eigen::MatrixXd objBarra3d::getSolicitacionMz(int j, int n) const {
    const curvaElastica c = curvaZ(j);
    return muestrear(estaciones(j, n), [&](double x, Lado l) { return c.momento(x, l); });
}

double objBarra3d::getXVYcero(int j) {
    xVYcero = -1;
    if (!hecho(estCurvas)) {
        std::cout << "El progama aun no calculó las constanes de integración\n";
        return -1;
    }
    if (curvaCalculada(j)) xVYcero = posicionCorteNulo(curvaY(j), longitud);
    return xVYcero;
}

double objBarra3d::getXVZcero(int j) {
    xVZcero = -1;
    if (!hecho(estCurvas)) {
        std::cout << "El progama aun no calculó las constanes de integración\n";
        return -1;
    }
    if (curvaCalculada(j)) xVZcero = posicionCorteNulo(curvaZ(j), longitud);
    return xVZcero;
}

double objBarra3d::getMymax(int j) { return curvaY(j).momento(getXVYcero(j)); }

double objBarra3d::getMzmax(int j) { return curvaZ(j).momento(getXVZcero(j)); }
