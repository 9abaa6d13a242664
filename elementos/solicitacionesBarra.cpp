// End displacements, end forces and internal-force functions of the frame
// member, per load combination.
#include <algorithm>
#include <functional>
#include <iostream>

#include "elementos/objBarra3d.h"
#include "modelo/avisos.h"

namespace {

// Row 0 the stations, row 1 the function at each station.
Eigen::MatrixXd muestrear(double L, int n, const std::function<double(double)>& f) {
    const int columnas = std::max(n, 0);
    Eigen::MatrixXd m(2, columnas);
    for (int i = 0; i < columnas; ++i) {
        const double x = estacionBarra(L, n, i);
        m(0, i) = x;
        m(1, i) = f(x);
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
        avisar("la barra " + std::to_string(noBarraUsuario) + " tiene " +
               std::to_string(cargasCombo.rows()) + " combinaciones y recibe desplazamientos de " +
               std::to_string(nc) + "; las que le faltan se toman sin carga.");
    desplazGlobales.resize(12, nc);
    if (nc > 0) {  // rows of a table without columns have no storage to point into
        for (int i = 0; i < 12; ++i) desplazGlobales.row(i) = U.row(gdl[i] - 1);
    }
    desplazLocales = aLocales(desplazGlobales);
    recuperarGdlLiberados();
    calcConstantesY();
    calcConstantesZ();
    marcar(estCurvas);
}

// x-y plane: deflection v, slope dv/dx = thz, stiffness E Iz.
void objBarra3d::calcConstantesY() {
    const Eigen::Index nc = desplazLocales.cols();
    for (Eigen::VectorXd* v : {&aY, &q1Y, &c1Y, &c2Y, &c3Y, &c4Y}) v->resize(nc);
    for (Eigen::Index j = 0; j < nc; ++j) {
        const int jj = static_cast<int>(j);
        const curvaElastica c = ajustarCurvaElastica(
            longitud, E * Iz, cargaCombo(jj, 2), cargaCombo(jj, 3), desplazLocales(1, j),
            desplazLocales(5, j), desplazLocales(7, j), desplazLocales(11, j));
        aY(j) = c.a;
        q1Y(j) = c.q1;
        c1Y(j) = c.c1;
        c2Y(j) = c.c2;
        c3Y(j) = c.c3;
        c4Y(j) = c.c4;
    }
}

// x-z plane: deflection w, slope dw/dx = -thy, stiffness E Iy.
void objBarra3d::calcConstantesZ() {
    const Eigen::Index nc = desplazLocales.cols();
    for (Eigen::VectorXd* v : {&aZ, &q1Z, &c1Z, &c2Z, &c3Z, &c4Z}) v->resize(nc);
    for (Eigen::Index j = 0; j < nc; ++j) {
        const int jj = static_cast<int>(j);
        const curvaElastica c = ajustarCurvaElastica(
            longitud, E * Iy, cargaCombo(jj, 4), cargaCombo(jj, 5), desplazLocales(2, j),
            -desplazLocales(4, j), desplazLocales(8, j), -desplazLocales(10, j));
        aZ(j) = c.a;
        q1Z(j) = c.q1;
        c1Z(j) = c.c1;
        c2Z(j) = c.c2;
        c3Z(j) = c.c3;
        c4Z(j) = c.c4;
    }
}

bool objBarra3d::curvaCalculada(int j) const { return j >= 0 && j < aY.size(); }

curvaElastica objBarra3d::curvaY(int j) const {
    if (!curvaCalculada(j)) return {};
    return {aY(j), q1Y(j), c1Y(j), c2Y(j), c3Y(j), c4Y(j)};
}

curvaElastica objBarra3d::curvaZ(int j) const {
    if (!curvaCalculada(j)) return {};
    return {aZ(j), q1Z(j), c1Z(j), c2Z(j), c3Z(j), c4Z(j)};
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
    }
    marcar(estFuerzasExtremos);
    return fuerzasExtremos;
}

// N > 0 in tension: N(0) = -F1 and dN/dx = -px.
Eigen::MatrixXd objBarra3d::getSolicitacionAxial(int j, int n) {
    if (!hecho(estFuerzasExtremos)) getFuerzasExtremos();
    const double F1 = (j >= 0 && j < fuerzasExtremos.cols()) ? fuerzasExtremos(0, j) : 0.0;
    const double px1 = cargaCombo(j, 0), px2 = cargaCombo(j, 1);
    const double L = longitud;
    return muestrear(L, n, [&](double x) {
        return L == 0 ? -F1 : -F1 - px1 * x - (px2 - px1) * x * x / (2 * L);
    });
}

// The letter follows the plane: Vy, My belong to loads and deflections along
// local y (My is the moment about local z); Vz, Mz to those along local z.
Eigen::MatrixXd objBarra3d::getSolicitacionVy(int j, int n) const {
    const curvaElastica c = curvaY(j);
    return muestrear(longitud, n, [&](double x) { return c.cortante(x); });
}

Eigen::MatrixXd objBarra3d::getSolicitacionMy(int j, int n) const {
    const curvaElastica c = curvaY(j);
    return muestrear(longitud, n, [&](double x) { return c.momento(x); });
}

Eigen::MatrixXd objBarra3d::getSolicitacionVz(int j, int n) const {
    const curvaElastica c = curvaZ(j);
    return muestrear(longitud, n, [&](double x) { return c.cortante(x); });
}

Eigen::MatrixXd objBarra3d::getSolicitacionMz(int j, int n) const {
    const curvaElastica c = curvaZ(j);
    return muestrear(longitud, n, [&](double x) { return c.momento(x); });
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
