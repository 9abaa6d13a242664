// Spring symbols at the sprung nodes, in the support symbols' colour and units,
// and the links' zig-zags.
#include <GL/gl.h>

#include <cmath>

#include "modelo/globales.h"
#include "visor/dibujoComun.h"
#include "visor/dibujoModelado.h"
#include "visor/estadoVisor.h"

namespace {

const Color kResorte{0.8, 0.8, 0.3};
const Color kEnlace{0.85, 0.55, 0.1};
const int kDientes = 6;  // half-waves of the zig-zag
const int kPasosEspiral = 24;

// Unit vectors u, v at right angles to the axis e and to each other.
void perpendiculares(const Eigen::Vector3d& e, Eigen::Vector3d& u, Eigen::Vector3d& v) {
    u = std::abs(e.z()) > 0.5 ? Eigen::Vector3d::UnitX() : Eigen::Vector3d::UnitZ();
    v = e.cross(u);
    u = v.cross(e);
}

void vertice(const Eigen::Vector3d& p) { glVertex3d(p.x(), p.y(), p.z()); }

// The vertices of a zig-zag from a to b, its teeth ancho to either side along u.
void verticesZigzag(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const Eigen::Vector3d& u,
                    double ancho) {
    for (int k = 0; k <= kDientes; ++k) {
        const double lado = (k == 0 || k == kDientes) ? 0 : (k % 2 == 1 ? ancho : -ancho);
        vertice(a + (b - a) * k / kDientes + lado * u);
    }
}

// Along -e from the node (as the supports stand below it): a short lead, the
// zig-zag, another lead and a ground bar across.
void zigzag(const Eigen::Vector3d& nudo, const Eigen::Vector3d& e, double s) {
    Eigen::Vector3d u, v;
    perpendiculares(e, u, v);
    const double inicio = 0.2 * s, fin = 1.0 * s, ancho = 0.2 * s;
    glBegin(GL_LINE_STRIP);
    vertice(nudo);
    verticesZigzag(nudo - inicio * e, nudo - fin * e, u, ancho);
    vertice(nudo - 1.2 * s * e);
    glEnd();
    glBegin(GL_LINES);
    vertice(nudo - 1.2 * s * e - 0.4 * s * u);
    vertice(nudo - 1.2 * s * e + 0.4 * s * u);
    glEnd();
}

// Two turns about the axis e, opening from the node.
void espiral(const Eigen::Vector3d& nudo, const Eigen::Vector3d& e, double s) {
    Eigen::Vector3d u, v;
    perpendiculares(e, u, v);
    glBegin(GL_LINE_STRIP);
    for (int k = 0; k <= kPasosEspiral; ++k) {
        const double t = 4 * PI * k / kPasosEspiral;
        const double r = 0.1 * s + 0.3 * s * k / kPasosEspiral;
        vertice(nudo + r * (std::cos(t) * u + std::sin(t) * v));
    }
    glEnd();
}

// The axis a link's zig-zag is drawn along: that of its first translational
// stiffness, X for a link that only holds rotations.
Eigen::Vector3d ejeEnlace(const Enlace& e) {
    for (int eje = 0; eje < 3; ++eje)
        if (e.k[static_cast<std::size_t>(eje)] != 0) return Eigen::Vector3d::Unit(eje);
    return Eigen::Vector3d::UnitX();
}

}  // namespace

void plotResortes(double s) {
    if (s == 0) s = diagonal / 50;
    for (int i = 0; i < noNudos; ++i) {
        const objNudo3d& n = nudo[static_cast<size_t>(i)];
        if (!nudoVisible(i) || !n.tieneResortes()) continue;
        const Eigen::VectorXd k = n.getResortes();
        const Eigen::Vector3d p(n.getX(), n.getY(), n.getZ());
        pincel(kResorte, 1);
        for (int eje = 0; eje < 3; ++eje) {
            if (k(eje) != 0) zigzag(p, Eigen::Vector3d::Unit(eje), s);
            if (k(3 + eje) != 0) espiral(p, Eigen::Vector3d::Unit(eje), s);
        }
    }
}

// Both nodes share the point: from it along +e (away from the support
// symbols, which stand below the node) a bar across, the zig-zag and another
// bar across, the two plates the spring joins.
void plotEnlaces(const std::vector<Enlace>& enlaces, double s) {
    if (s == 0) s = diagonal / 50;
    pincel(kEnlace, 1);
    for (const Enlace& enlace : enlaces) {
        if (!nudoVisible(enlace.nudoA) && !nudoVisible(enlace.nudoB)) continue;
        const objNudo3d& n = nudo[static_cast<size_t>(enlace.nudoA)];
        const Eigen::Vector3d p(n.getX(), n.getY(), n.getZ()), e = ejeEnlace(enlace);
        Eigen::Vector3d u, v;
        perpendiculares(e, u, v);
        glBegin(GL_LINE_STRIP);
        verticesZigzag(p, p + s * e, u, 0.25 * s);
        glEnd();
        glBegin(GL_LINES);
        for (const double a : {0.0, 1.0}) {
            vertice(p + a * s * e - 0.35 * s * u);
            vertice(p + a * s * e + 0.35 * s * u);
        }
        glEnd();
    }
}
