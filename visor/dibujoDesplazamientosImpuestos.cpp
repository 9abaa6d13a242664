// Imposed support displacements of one combination, drawn with the loads:
// arrows of a fixed size (a displacement has no load scale), labelled with
// the value.
#include <GL/gl.h>

#include <cmath>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/dibujoModelado.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

const Color kImpuesto{0.3, 0.6, 1.0};

void flecha(const Eigen::Vector3d& a, const Eigen::Vector3d& b, double cabeza) {
    drawFlecha(a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), cabeza);
}

// From the node the way the support moves; a rotation (index 3 to 5) gets a
// second head, as the moments do.
void componente(const Eigen::Vector3d& p, int i, double valor, double largo, double cabeza) {
    const Eigen::Vector3d e = (valor > 0 ? 1.0 : -1.0) * Eigen::Vector3d::Unit(i % 3);
    const Eigen::Vector3d punta = p + largo * e;
    flecha(p, punta, cabeza);
    if (i >= 3) flecha(p, p + 0.7 * largo * e, cabeza);
    drawNumFloatFacing(punta.x(), punta.y(), punta.z(), std::fabs(valor), precision, escalaTexto,
                       1);
}

}  // namespace

void plotDesplazamientosImpuestos(int j) {
    const double largo = 1.5 * (escalaApoyo != 0 ? escalaApoyo : diagonal / 50);
    const double cabeza = distCamObj / 75;  // as the load arrows: same size on screen
    for (int k = 0; k < noNudos; ++k) {
        const objNudo3d& n = nudo[static_cast<size_t>(k)];
        if (!nudoVisible(k) || !n.tieneDesplazamientosImpuestos()) continue;
        const Eigen::Vector3d p(n.getX(), n.getY(), n.getZ());
        pincel(kImpuesto, 2);
        for (int i = 0; i < 6; ++i) {
            const double valor = n.getDesplazamientoImpuesto(i, j);
            if (valor != 0) componente(p, i, valor, largo, cabeza);
        }
    }
}
