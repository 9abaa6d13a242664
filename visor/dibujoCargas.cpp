// Loads of one combination drawn to scale: a load q is drawn q x S long.
// Labels show absolute values; the sign is told by the side on which a load
// lies and by the direction of its arrows.
#include <GL/gl.h>

#include <cmath>

#include "modelo/globales.h"
#include "visor/dibujoCargasTramo.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"
#include "visor/trazos.h"

namespace {

const Color kFuerzaNodal{0.8, 0.2, 0.2};
const Color kMomentoNodal{0.8, 0.8, 0.2};
const Color kCargaY{0.2, 0.2, 0};
const Color kRotuloCargaY{0.7, 0.7, 0.3};
const Color kCargaZ{0, 0.2, 0.2};
const Color kRotuloCargaZ{0.3, 0.7, 0.7};
const Color kCargaAxial{0.7, 0.2, 0.2};
const Color kTorsor{0.2, 0.2, 0.2};
const Color kRotuloTorsor{0.3, 0.3, 0.3};

const int kTramos = 10;  // member loads are drawn at 11 equally spaced stations

// Arrow heads follow the camera distance, so they keep their size on screen.
double cabezaFlecha() { return distCamObj / 75; }

void rotuloFacing(const Eigen::Vector3d& p, double valor) {
    glLineWidth(1);
    drawNumFloatFacing(p.x(), p.y(), p.z(), std::fabs(valor), precision, escalaTexto, 1);
}

void flecha(const Eigen::Vector3d& a, const Eigen::Vector3d& b, double cabeza) {
    drawFlecha(a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), cabeza);
}

// A force ends at the node, pointing the way it acts; its label sits at the tail.
void fuerzaNodal(const Eigen::Vector3d& p, const Eigen::Vector3d& eje, double valor, double S,
                 double cabeza) {
    if (valor == 0) return;
    const Eigen::Vector3d cola = p - valor * S * eje;
    glLineWidth(2);
    flecha(cola, p, cabeza);
    rotuloFacing(cola, valor);
}

// A moment is a double-headed vector that starts at the node (right-hand rule).
void momentoNodal(const Eigen::Vector3d& p, const Eigen::Vector3d& eje, double valor, double S,
                  double cabeza) {
    if (valor == 0) return;
    const Eigen::Vector3d punta = p + valor * S * eje;
    glLineWidth(2);
    flecha(p, punta, cabeza);
    flecha(p, p + 0.7 * valor * S * eje, cabeza);
    rotuloFacing(punta, valor);
}

void cargasNodales(int j, double S, double cabeza) {
    const Eigen::Vector3d ex = Eigen::Vector3d::UnitX(), ey = Eigen::Vector3d::UnitY(),
                          ez = Eigen::Vector3d::UnitZ();
    for (int i = 0; i < noNudos; ++i) {
        if (!nudoVisible(i)) continue;
        const objNudo3d& n = nudo[i];
        const Eigen::Vector3d p(n.getX(), n.getY(), n.getZ());
        colorear(kFuerzaNodal);
        fuerzaNodal(p, ex, n.getPxCombo(j), S, cabeza);
        fuerzaNodal(p, ey, n.getPyCombo(j), S, cabeza);
        fuerzaNodal(p, ez, n.getPzCombo(j), S, cabeza);
        colorear(kMomentoNodal);
        momentoNodal(p, ex, n.getMxCombo(j), S, cabeza);
        momentoNodal(p, ey, n.getMyCombo(j), S, cabeza);
        momentoNodal(p, ez, n.getMzCombo(j), S, cabeza);
    }
}

// Load across the member, linear from a at the start to b at the end, along
// the member's local axis `eje` (y or z). A positive load lies on the negative
// side of the axis with its arrows pointing to the member, in +eje.
void cargaTransversal(double L, double a, double b, double S, const Eigen::Vector3d& eje,
                      const Color& color, const Color& colorRotulo, double cabeza) {
    if (a == 0 && b == 0) return;
    MatrizGuardada m;
    pincel(color, 1);
    for (int k = 0; k <= kTramos; ++k) {
        const double x = k * L / kTramos;
        const double q = a + k * (b - a) / kTramos;
        const Eigen::Vector3d enEje(x, 0, 0);
        flecha(enEje - q * S * eje, enEje, cabeza);
    }
    const Eigen::Vector3d inicio = -a * S * eje, fin = Eigen::Vector3d(L, 0, 0) - b * S * eje;
    {
        Trazo t(GL_LINES);
        t.vertice(inicio.x(), inicio.y(), inicio.z());
        t.vertice(fin.x(), fin.y(), fin.z());
    }
    colorear(colorRotulo);
    drawNumFloat(0.05 * L, inicio.y(), inicio.z(), std::fabs(a), precision, escalaTexto, 1);
    drawNumFloat(0.95 * L, fin.y(), fin.z(), std::fabs(b), precision, escalaTexto, 3);
}

// Load along the axis: bare arrow heads on the member pointing the way of the
// mean load, none when the mean is 0.
void cargaAxial(double L, double a, double b, double S, double cabeza) {
    if (a == 0 && b == 0) return;
    MatrizGuardada m;
    pincel(kCargaAxial, 2);
    const double media = (a + b) / 2 * S;
    if (media != 0) {
        const double paso = media > 0 ? 0.0001 : -0.0001;
        for (int k = 0; k <= kTramos; ++k) {
            const double x = k * L / kTramos;
            drawFlecha(x, 0, 0, x + paso, 0, 0, cabeza);
        }
    }
    glLineWidth(1);
    drawNumFloat(0.1 * L, 0.2 * escalaTexto, 0, std::fabs(a), precision, escalaTexto, 1);
    drawNumFloat(0.9 * L, 0.2 * escalaTexto, 0, std::fabs(b), precision, escalaTexto, 3);
}

// Distributed torque: eleven curved arrows turning about local +x for t > 0
// (right-hand rule) and the other way for t < 0. They scale with the member,
// not with S.
void torsorDistribuido(double L, double t) {
    if (t == 0) return;
    MatrizGuardada m;
    pincel(kTorsor, 1);
    for (int k = 0; k <= kTramos; ++k) {
        MatrizGuardada estacion;
        glTranslated(k * L / kTramos, 0, 0);
        glRotated(t > 0 ? -90 : 90, 0, 1, 0);
        plotArcoXY(L / 40, -90, 180);
        drawFlecha(L / 1000, -L / 40 + L / 3000, 0, 0, -L / 40, 0, L / 80);
    }
    colorear(kRotuloTorsor);
    drawNumFloat(0.5 * L, L / 38, 0, std::fabs(t), precision, escalaTexto, 2);
}

void cargasDeBarras(int j, double S, double cabeza) {
    for (int i = 0; i < noBarras; ++i) {
        if (!barraVisible(i)) continue;
        const objBarra3d& b = barra[i];
        const double L = b.getLongitud();
        MatrizGuardada m;
        entrarMarcoBarra(b, b.getXi(), b.getYi(), b.getZi());
        cargaTransversal(L, b.getFyIniCombo(j), b.getFyFinCombo(j), S, Eigen::Vector3d::UnitY(),
                         kCargaY, kRotuloCargaY, cabeza);
        cargaTransversal(L, b.getFzIniCombo(j), b.getFzFinCombo(j), S, Eigen::Vector3d::UnitZ(),
                         kCargaZ, kRotuloCargaZ, cabeza);
        cargaAxial(L, b.getFxIniCombo(j), b.getFxFinCombo(j), S, cabeza);
        torsorDistribuido(L, b.getTCombo(j));
        plotCargasTramo(b, j, S, cabeza);
    }
}

}  // namespace

void plotCarga(int j, double S) {
    const double cabeza = cabezaFlecha();
    cargasNodales(j, S, cabeza);
    cargasDeBarras(j, S, cabeza);
}
