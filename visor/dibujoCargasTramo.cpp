// A point force is an arrow per local component ending at its point and
// pointing the way it acts, labelled at its tail; a point moment is a
// double-headed vector from its point (right-hand rule), as the loads on nodes.
// A partial load is drawn over its extent only, like a load over a whole
// member; a temperature change is a small label at mid-span. Labels show
// absolute values.
#include "visor/dibujoCargasTramo.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/primitivas.h"

namespace {

using V = Eigen::Vector3d;

const Color kFuerza{0.8, 0.2, 0.2};
const Color kMomento{0.8, 0.8, 0.2};
const Color kCargaY{0.2, 0.2, 0}, kRotuloCargaY{0.7, 0.7, 0.3};
const Color kCargaZ{0, 0.2, 0.2}, kRotuloCargaZ{0.3, 0.7, 0.7};
const Color kCargaAxial{0.7, 0.2, 0.2};
const Color kTemperatura{0.8, 0.4, 0.1};

const int kTramos = 10;  // a partial load is drawn at 11 equally spaced stations of its extent

void flecha(const V& a, const V& b, double cabeza) {
    drawFlecha(a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), cabeza);
}

void rotulo(const V& p, double valor, int alineacion) {
    drawNumFloat(p.x(), p.y(), p.z(), std::fabs(valor), precision, escalaTexto, alineacion);
}

void puntual(const PuntualTramo& p, double S, double cabeza) {
    const V punto(p.a, 0, 0);
    for (int k = 0; k < 3; ++k) {
        const V eje = V::Unit(k);
        if (p.fuerza(k) != 0) {
            const V cola = punto - p.fuerza(k) * S * eje;
            pincel(kFuerza, 2);
            flecha(cola, punto, cabeza);
            glLineWidth(1);
            rotulo(cola, p.fuerza(k), 1);
        }
        if (p.momento(k) != 0) {
            const V punta = punto + p.momento(k) * S * eje;
            pincel(kMomento, 2);
            flecha(punto, punta, cabeza);
            flecha(punto, punto + 0.7 * p.momento(k) * S * eje, cabeza);
            glLineWidth(1);
            rotulo(punta, p.momento(k), 1);
        }
    }
}

// Across the member along local y or z: a positive load lies on the negative
// side with its arrows pointing at the member.
void transversal(double a, double b, double q1, double q2, double S, int eje, const Color& color,
                 const Color& colorRotulo, double cabeza) {
    if (q1 == 0 && q2 == 0) return;
    const V e = V::Unit(eje);
    pincel(color, 1);
    for (int k = 0; k <= kTramos; ++k) {
        const V enEje(a + k * (b - a) / kTramos, 0, 0);
        flecha(enEje - (q1 + k * (q2 - q1) / kTramos) * S * e, enEje, cabeza);
    }
    const V inicio = V(a, 0, 0) - q1 * S * e, fin = V(b, 0, 0) - q2 * S * e;
    glBegin(GL_LINES);
    glVertex3d(inicio.x(), inicio.y(), inicio.z());
    glVertex3d(fin.x(), fin.y(), fin.z());
    glEnd();
    glColor3d(colorRotulo.r, colorRotulo.g, colorRotulo.b);
    rotulo(inicio, q1, 1);
    rotulo(fin, q2, 3);
}

// Along the axis: bare arrowheads pointing the way of the mean load.
void axial(double a, double b, double q1, double q2, double S, double cabeza) {
    if (q1 == 0 && q2 == 0) return;
    pincel(kCargaAxial, 2);
    const double media = (q1 + q2) / 2 * S;
    if (media != 0) {
        const double paso = media > 0 ? 0.0001 : -0.0001;
        for (int k = 0; k <= kTramos; ++k) {
            const double x = a + k * (b - a) / kTramos;
            drawFlecha(x, 0, 0, x + paso, 0, 0, cabeza);
        }
    }
    glLineWidth(1);
    rotulo(V(a, 0.2 * escalaTexto, 0), q1, 1);
    rotulo(V(b, 0.2 * escalaTexto, 0), q2, 3);
}

void parcial(const ParcialTramo& p, double S, double cabeza) {
    transversal(p.a, p.b, p.q1.y(), p.q2.y(), S, 1, kCargaY, kRotuloCargaY, cabeza);
    transversal(p.a, p.b, p.q1.z(), p.q2.z(), S, 2, kCargaZ, kRotuloCargaZ, cabeza);
    axial(p.a, p.b, p.q1.x(), p.q2.x(), S, cabeza);
}

// "dT=<mean> dTy=<+y face - -y face> dTz=<+z - -z>", the differences only when
// there are any; one line per temperature load, above the member's middle.
void temperatura(const TemperaturaTramo& t, double L, int linea) {
    std::string texto = "dT=" + textoFijo(t.uniforme, precision);
    if (t.difY != 0) texto += " dTy=" + textoFijo(t.difY, precision);
    if (t.difZ != 0) texto += " dTz=" + textoFijo(t.difZ, precision);
    pincel(kTemperatura, 1);
    drawTextoEscalado(L / 2, (0.5 + 1.5 * linea) * escalaTexto, 0, texto.c_str(), escalaTexto, 2);
}

}  // namespace

void plotCargasTramo(const objBarra3d& b, int j, double S, double cabeza) {
    if (!b.tieneCargasTramo()) return;
    const CargasTramo c = b.getCargasTramoCombo(j);
    for (const PuntualTramo& p : c.puntuales) puntual(p, S, cabeza);
    for (const ParcialTramo& p : c.parciales) parcial(p, S, cabeza);
    for (std::size_t k = 0; k < c.temperaturas.size(); ++k)
        temperatura(c.temperaturas[k], b.getLongitud(), static_cast<int>(k));
}
