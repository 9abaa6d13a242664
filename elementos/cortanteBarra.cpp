// Shear deformation of the frame member (Timoshenko): the shear areas, the
// Phi of each bending plane and the fixed-end loads that go with it.
#include <cmath>

#include "elementos/objBarra3d.h"

namespace {

// EI / (G As); 0 for a plane without shear area, and for a member whose
// material or section leaves it undefined.
double flexibilidadCortante(double EI, double G, double As) {
    if (!(As > 0)) return 0.0;
    const double eta = EI / (G * As);
    return std::isfinite(eta) && eta > 0 ? eta : 0.0;
}

double phiDe(double eta, double L) { return L > 0 ? 12 * eta / (L * L) : 0.0; }

}  // namespace

void objBarra3d::setAreasCortante(double asy, double asz) {
    areaCortanteY = asy;
    areaCortanteZ = asz;
}

bool objBarra3d::tieneAreasCortante() const { return areaCortanteY > 0 || areaCortanteZ > 0; }

double objBarra3d::etaY() const { return flexibilidadCortante(E * Iz, G, areaCortanteY); }
double objBarra3d::etaZ() const { return flexibilidadCortante(E * Iy, G, areaCortanteZ); }
double objBarra3d::getPhiY() const { return phiDe(etaY(), longitud); }
double objBarra3d::getPhiZ() const { return phiDe(etaZ(), longitud); }

// The elastic curve with every end displacement 0 takes any load the member
// carries (whole-member, point, couple, partial, thermal gradient) and its
// shear deformation; its end shears and moments are the fixed-end reactions.
// The signs follow the end forces: in the x-y plane F_v1 = V(0), F_thz1 =
// -M(0), F_v2 = -V(L), F_thz2 = M(L); the x-z plane turns the moment signs
// because dw/dx = -thy. The equivalent loads are their opposites. At the ends
// a point load belongs to the member (the value before it at 0, after it at L).
void objBarra3d::flexionConCortante(Eigen::MatrixXd& equivalentes) const {
    const double L = longitud;
    for (Eigen::Index j = 0; j < equivalentes.cols(); ++j) {
        const int jj = static_cast<int>(j);
        const curvaElastica y = ajustarCurva(jj, Componente::planoXY, 0, 0, 0, 0);
        const curvaElastica z = ajustarCurva(jj, Componente::planoXZ, 0, 0, 0, 0);
        equivalentes(1, j) = -y.cortante(0, Lado::antes);   // v1
        equivalentes(2, j) = -z.cortante(0, Lado::antes);   // w1
        equivalentes(4, j) = -z.momento(0, Lado::antes);    // thy1
        equivalentes(5, j) = y.momento(0, Lado::antes);     // thz1
        equivalentes(7, j) = y.cortante(L, Lado::despues);  // v2
        equivalentes(8, j) = z.cortante(L, Lado::despues);  // w2
        equivalentes(10, j) = z.momento(L, Lado::despues);  // thy2
        equivalentes(11, j) = -y.momento(L, Lado::despues); // thz2
    }
}
