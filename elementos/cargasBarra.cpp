// Distributed loads per load case, load combinations and equivalent nodal
// loads of the frame member. A load row is [px1, px2, qy1, qy2, qz1, qz2, t]
// per unit of true length, positive along the positive local axes.
#include <cmath>
#include <sstream>

#include "elementos/objBarra3d.h"
#include "elementos/avisos.h"

namespace {

FilaCarga filaCarga(double px1, double px2, double qy1, double qy2, double qz1, double qz2,
                    double t) {
    FilaCarga f;
    f << px1, px2, qy1, qy2, qz1, qz2, t;
    return f;
}

// f times the sum of the rows whose label is the load case.
FilaCarga sumaDelCaso(const std::vector<std::string>& etiquetas, const claseTablaCargas& cargas,
                      double f, const std::string& caso) {
    FilaCarga s = FilaCarga::Zero();
    for (std::size_t i = 0; i < etiquetas.size(); ++i)
        if (etiquetas[i] == caso) s += f * cargas.fila(static_cast<Eigen::Index>(i));
    return s;
}

// Cosine between a local axis and the load direction (both unit vectors). A
// direction at right angles to the axis gives a rounding residue of about 1e-17
// instead of 0; left in, it becomes a load the user never gave (a spurious
// zero-shear point, arrows of nothing), so such a residue is taken as 0.
double cosenoDirector(const Eigen::Vector3d& eje, const Eigen::Vector3d& direccion) {
    const double c = eje.dot(direccion);
    return std::abs(c) < 1e-12 ? 0.0 : c;
}

}  // namespace

void objBarra3d::setDistribuidaLocalX(std::string nombreCarga, double px1, double px2) {
    etiquetasLocales.push_back(std::move(nombreCarga));
    cargasLocales.agregarFila(filaCarga(px1, px2, 0, 0, 0, 0, 0));
}

void objBarra3d::setDistribuidaLocalY(std::string nombreCarga, double qy1, double qy2) {
    etiquetasLocales.push_back(std::move(nombreCarga));
    cargasLocales.agregarFila(filaCarga(0, 0, qy1, qy2, 0, 0, 0));
}

void objBarra3d::setDistribuidaLocalZ(std::string nombreCarga, double qz1, double qz2) {
    etiquetasLocales.push_back(std::move(nombreCarga));
    cargasLocales.agregarFila(filaCarga(0, 0, 0, 0, qz1, qz2, 0));
}

void objBarra3d::setDistribuidaLocalT(std::string nombreCarga, double t) {
    etiquetasLocales.push_back(std::move(nombreCarga));
    cargasLocales.agregarFila(filaCarga(0, 0, 0, 0, 0, 0, t));
}

// The intensity stays per unit of true length; the direction only splits it
// among the local axes (no projection onto the horizontal).
void objBarra3d::setDistribuidaGlobal(std::string nombreCarga, double q1, double q2, double dX,
                                      double dY, double dZ) {
    const Eigen::Vector3d direccion(dX, dY, dZ);
    const double norma = direccion.norm();
    if (!(norma > 0) || !std::isfinite(norma)) {
        // The loader does not pass on such a block (it names the file); a
        // direct caller is told here.
        std::ostringstream texto;
        texto << "distribuidaGlobal: la barra " << noBarraUsuario << ", caso \"" << nombreCarga
              << "\", tiene la dirección (" << dX << ", " << dY << ", " << dZ
              << "), que no es válida; la carga no se aplica.";
        avisar("", texto.str());
        return;
    }
    etiquetasGlobales.push_back(std::move(nombreCarga));
    const Eigen::Vector3d d = direccion / norma;
    // Columns of Q = R^T are the local axes written in global coordinates.
    const Eigen::Matrix3d Q = rotacionActual().transpose();
    const double ex = cosenoDirector(Q.col(0), d);
    const double ey = cosenoDirector(Q.col(1), d);
    const double ez = cosenoDirector(Q.col(2), d);
    cargasGlobales.agregarFila(filaCarga(ex * q1, ex * q2, ey * q1, ey * q2, ez * q1, ez * q2, 0));
}

void objBarra3d::setCombo(std::string nombreCombo, double factor, std::string nombreCarga) {
    const FilaCarga s = sumaDelCaso(etiquetasLocales, cargasLocales, factor, nombreCarga) +
                        sumaDelCaso(etiquetasGlobales, cargasGlobales, factor, nombreCarga);
    // A name gets a row only when no row has it, so at most one row matches.
    const int j = etiquetasCombo.buscar(nombreCombo);
    if (j >= 0) {
        cargasCombo.sumarAFila(j, s);
        cargasTramo.combinar(j, factor, nombreCarga);
        return;
    }
    etiquetasCombo.agregar(nombreCombo);
    cargasCombo.agregarFila(s);
    cargasTramo.combinar(cargasCombo.rows() - 1, factor, nombreCarga);
}

std::vector<std::string> objBarra3d::getEtiquetasCombo() const { return etiquetasCombo.lista(); }
Eigen::MatrixXd objBarra3d::getMatrizCargasCombo() const { return cargasCombo.matriz(); }

bool objBarra3d::comboValido(int j) const { return j >= 0 && j < cargasCombo.rows(); }

double objBarra3d::cargaCombo(int j, int columna) const {
    return comboValido(j) ? cargasCombo(j, columna) : 0.0;
}

double objBarra3d::getFxIniCombo(int j) const { return cargaCombo(j, 0); }
double objBarra3d::getFxFinCombo(int j) const { return cargaCombo(j, 1); }
double objBarra3d::getFyIniCombo(int j) const { return cargaCombo(j, 2); }
double objBarra3d::getFyFinCombo(int j) const { return cargaCombo(j, 3); }
double objBarra3d::getFzIniCombo(int j) const { return cargaCombo(j, 4); }
double objBarra3d::getFzFinCombo(int j) const { return cargaCombo(j, 5); }
double objBarra3d::getTCombo(int j) const { return cargaCombo(j, 6); }

// Consistent nodal loads of linearly varying loads on a beam fixed at both
// ends, with the sign of the applied load (minus the fixed-end reactions).
// The moments about local y carry the opposite sign of those about local z
// because dw/dx = -thy.
Eigen::MatrixXd objBarra3d::getCargasEquivalentesLocales() {
    const Eigen::Index nc = static_cast<Eigen::Index>(etiquetasCombo.size());
    cargasEquivLocales.resize(12, nc);
    const double L = longitud;
    const double L2 = L * L;
    for (Eigen::Index j = 0; j < nc; ++j) {
        const double px1 = cargasCombo(j, 0), px2 = cargasCombo(j, 1);
        const double qy1 = cargasCombo(j, 2), qy2 = cargasCombo(j, 3);
        const double qz1 = cargasCombo(j, 4), qz2 = cargasCombo(j, 5);
        const double t = cargasCombo(j, 6);
        cargasEquivLocales.col(j) <<
            L * px1 / 3 + L * px2 / 6,          // u1
            L * (7 * qy1 + 3 * qy2) / 20,       // v1
            L * (7 * qz1 + 3 * qz2) / 20,       // w1
            L * t / 2,                          // thx1
            -L2 * (qz1 / 20 + qz2 / 30),        // thy1
            L2 * (qy1 / 20 + qy2 / 30),         // thz1
            L * px1 / 6 + L * px2 / 3,          // u2
            L * (3 * qy1 + 7 * qy2) / 20,       // v2
            L * (3 * qz1 + 7 * qz2) / 20,       // w2
            L * t / 2,                          // thx2
            L2 * (qz1 / 30 + qz2 / 20),         // thy2
            -L2 * (qy1 / 30 + qy2 / 20);        // thz2
    }
    sumarEquivalentesTramo(cargasEquivLocales);
    if (etaY() != 0 || etaZ() != 0) flexionConCortante(cargasEquivLocales);
    condensarCargasEquivalentes();
    marcar(estCargasEquivLocales);
    return cargasEquivLocales;
}

Eigen::MatrixXd objBarra3d::getCargasEquivalentesGlobales() {
    if (!hecho(estCargasEquivGlobales)) {
        if (!hecho(estCargasEquivLocales)) getCargasEquivalentesLocales();
        cargasEquivGlobales = aGlobales(cargasEquivLocales);
        marcar(estCargasEquivGlobales);
    }
    return cargasEquivGlobales;
}
