// Internal-force diagrams of one combination along every shown member: a
// polyline through 21 stations offset from the axis in proportion to the
// value, optional ordinate lines, end values and the label at zero shear.
// The six diagrams differ only in the rows of the table below.
#include <GL/gl.h>

#include <string>

#include "analisis/combinacionSismica.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/dibujoComun.h"
#include "visor/elementosPlot.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"
#include "visor/trazos.h"

namespace {

const int kEstaciones = 21;

struct Diagrama {
    Esfuerzo esfuerzo;
    double (*xCortanteNulo)(objBarra3d&, int j);        // null for N
    double (*momentoEnX0)(objBarra3d&, int j);          // null for N and shears
    int eje;       // local axis of the offset: 1 = y, 2 = z
    double signo;  // +1: positive values towards +eje; -1: moments, drawn opposite
    Color ordenada, contorno, rotulo;
};

// My and Vy belong to the x-y plane (deflection along local y, moment about
// local z), Mz and Vz to the x-z plane. A positive moment is drawn on the
// negative side, N, Vy and Vz on the positive side.
const Color kAzul{0, 0.2, 0.7}, kAzulClaro{0.4, 0.4, 0.9};
const Color kOcreOscuro{0.4, 0.4, 0}, kOcre{0.5, 0.5, 0};
const Color kPardo{0.5, 0.1, 0}, kRojizo{0.7, 0.2, 0};

const Diagrama kAxial{Esfuerzo::N,
                      nullptr, nullptr, 1, +1, kAzul, kAzul, kAzulClaro};
const Diagrama kCortanteY{Esfuerzo::Vy,
                          [](objBarra3d& b, int j) { return b.getXVYcero(j); }, nullptr, 1, +1,
                          kOcreOscuro, kOcre, kOcre};
const Diagrama kMomentoY{Esfuerzo::My,
                         [](objBarra3d& b, int j) { return b.getXVYcero(j); },
                         [](objBarra3d& b, int j) { return b.getMymax(j); }, 1, -1, kPardo,
                         kRojizo, kOcre};
const Diagrama kCortanteZ{Esfuerzo::Vz,
                          [](objBarra3d& b, int j) { return b.getXVZcero(j); }, nullptr, 2, +1,
                          kOcreOscuro, kOcre, kOcre};
// The torque, like N, is drawn along local y on the side of positive values.
const Color kMorado{0.5, 0.1, 0.6}, kMoradoClaro{0.7, 0.3, 0.8}, kLila{0.8, 0.6, 0.9};
const Diagrama kTorsion{Esfuerzo::T,
                        nullptr, nullptr, 1, +1, kMorado, kMoradoClaro, kLila};
const Diagrama kMomentoZ{Esfuerzo::Mz,
                         [](objBarra3d& b, int j) { return b.getXVZcero(j); },
                         [](objBarra3d& b, int j) { return b.getMzmax(j); }, 2, -1, kPardo,
                         kRojizo, kOcre};

// Point at distance x along the member, offset along the diagram's axis.
Eigen::Vector3d punto(const Diagrama& d, double x, double desplazamiento) {
    Eigen::Vector3d p(x, 0, 0);
    p(d.eje) = desplazamiento;
    return p;
}

void vertice(Trazo& t, const Eigen::Vector3d& p) { t.vertice(p.x(), p.y(), p.z()); }

// Shears get "x0= " a fifth of the text height off the axis on the positive
// side, whatever their sign; moments get the moment at x0 on their polyline.
// Either is written in the member's local x-y plane.
// A combination with a seismic part has no such point of its own: its values
// are written at the ends only.
void rotuloCentral(const Diagrama& d, objBarra3d& b, int j, double s) {
    const double x0 = d.xCortanteNulo(b, j);
    if (x0 == -1) return;
    const double e = escalaTexto;
    if (d.momentoEnX0) {
        const double M = d.momentoEnX0(b, j);
        const Eigen::Vector3d p = punto(d, x0, d.signo * s * M);
        drawNumFloat(p.x(), p.y(), p.z(), M, precision, e, 2);
    } else {
        const Eigen::Vector3d p = punto(d, x0, 0.2 * e);
        const std::string texto = "x0= " + textoFijo(x0, precision);
        drawTextoEscalado(p.x(), p.y(), p.z(), texto.c_str(), e, 2);
    }
}

void diagramaDeBarra(const Diagrama& d, objBarra3d& b, int j, double s) {
    const ResultadoAnalisis& analisis = analisisMostrado();
    const Eigen::MatrixXd t = solicitacionesConSismo(b, j, d.esfuerzo, kEstaciones, analisis);
    const Eigen::Index n = t.cols();
    if (n == 0) return;
    MatrizGuardada m;
    entrarMarcoBarra(b, b.getXi(), b.getYi(), b.getZi());
    glLineWidth(1);
    auto D = [&](Eigen::Index k) { return punto(d, t(0, k), d.signo * s * t(1, k)); };
    if (interruptorEncendido(verOrdenadas)) {
        colorear(d.ordenada);
        Trazo ordenadas(GL_LINES);
        for (Eigen::Index k = 0; k < n; ++k) {
            vertice(ordenadas, Eigen::Vector3d(t(0, k), 0, 0));
            vertice(ordenadas, D(k));
        }
    }
    colorear(d.contorno);
    {
        Trazo contorno(GL_LINES);
        for (Eigen::Index k = 0; k + 1 < n; ++k) {
            vertice(contorno, D(k));
            vertice(contorno, D(k + 1));
        }
    }
    if (!interruptorEncendido(verValores)) return;
    // The numbers are the forces themselves, not their scaled offsets.
    colorear(d.rotulo);
    const Eigen::Vector3d a = D(0), z = D(n - 1);
    drawNumFloat(a.x(), a.y(), a.z(), t(1, 0), precision, escalaTexto, 1);
    drawNumFloat(z.x(), z.y(), z.z(), t(1, n - 1), precision, escalaTexto, 3);
    if (d.xCortanteNulo && parteSismica(analisis, j).empty()) rotuloCentral(d, b, j, s);
}

void plotDiagrama(const Diagrama& d, int j, double s) {
    for (int i = 0; i < noBarras; ++i)
        if (barraVisible(i)) diagramaDeBarra(d, barra[i], j, s);
}

}  // namespace

void plotAxial(int j, double s) { plotDiagrama(kAxial, j, s); }
void plotCortanteY(int j, double s) { plotDiagrama(kCortanteY, j, s); }
void plotMomentoY(int j, double s) { plotDiagrama(kMomentoY, j, s); }
void plotCortanteZ(int j, double s) { plotDiagrama(kCortanteZ, j, s); }
void plotMomentoZ(int j, double s) { plotDiagrama(kMomentoZ, j, s); }
void plotTorsion(int j, double s) { plotDiagrama(kTorsion, j, s); }
