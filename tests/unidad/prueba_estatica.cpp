// Solved models against closed-form results and against statics.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analisis/funcionSolve.h"
#include "prueba_solver_util.h"

namespace {

Eigen::Vector3d v3(double x, double y, double z) {
    return Eigen::Vector3d(x, y, z);
}

std::string numero(double v) {
    std::ostringstream t;
    t.precision(17);
    t << v;
    return t.str();
}

// Cantilever from the origin to L*e, fixed at node 1, loaded at its tip (node 2)
// by a force and a moment in one combination.
std::string voladizo(const Eigen::Vector3d& extremo, double rolido, const Eigen::Vector3d& fuerza,
                     const Eigen::Vector3d& momento, const SeccionPrueba& s,
                     const std::string& cargasExtra = "") {
    std::ostringstream t;
    t << "nudos: 1 0 0 0  2 " << numero(extremo.x()) << ' ' << numero(extremo.y()) << ' '
      << numero(extremo.z()) << "\n"
      << "barras: 1 1 2\n"
      << textoSeccion(s, "1") << "apoyo: 1 1 1 1 1 1  1\n";
    if (rolido != 0.0) {
        t << "rotacionBarra: " << rolido << " 1\n";
    }
    t << "puntual: P " << numero(fuerza.x()) << ' ' << numero(fuerza.y()) << ' '
      << numero(fuerza.z()) << ' ' << numero(momento.x()) << ' ' << numero(momento.y()) << ' '
      << numero(momento.z()) << "  2\n"
      << cargasExtra << "combo: C 1 P 1 Q\n";
    return t.str();
}

void esperarVector(const Eigen::VectorXd& obtenido, const Eigen::VectorXd& esperado,
                   double tolRelativa, const std::string& que) {
    const double escala = std::max(esperado.cwiseAbs().maxCoeff(), 1e-300);
    for (Eigen::Index i = 0; i < esperado.size(); ++i) {
        EXPECT_NEAR(obtenido(i), esperado(i), tolRelativa * escala) << que << ", componente " << i;
    }
}

Eigen::VectorXd juntar(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
    Eigen::VectorXd r(6);
    r << a, b;
    return r;
}

struct Orientacion {
    const char* nombre;
    Eigen::Vector3d direccion;  // unit vector start -> end
    double rolido;              // degrees
    Eigen::Vector3d ejeY;       // member's local y in global axes (member conventions)
};

// Local y of each orientation: not vertical and no roll, y lies in the vertical
// plane of the member pointing up; vertical up y = -X, vertical down y = +X; a
// roll of 90 degrees turns +X's y = +Z into -Y. Loads along local y bend about
// local z (Iz governs), loads along local z bend about local y (Iy governs).
const Orientacion orientaciones[] = {
    {"a lo largo de +X", v3(1, 0, 0), 0.0, v3(0, 0, 1)},
    {"a lo largo de +Y", v3(0, 1, 0), 0.0, v3(0, 0, 1)},
    {"vertical hacia arriba", v3(0, 0, 1), 0.0, v3(-1, 0, 0)},
    {"vertical hacia abajo", v3(0, 0, -1), 0.0, v3(1, 0, 0)},
    {"a lo largo de +X con rolido de 90", v3(1, 0, 0), 90.0, v3(0, -1, 0)},
};

}  // namespace

// Tip load P along each global axis and a tip torque T on a cantilever of
// length L. Closed forms: bending delta = P L^3 / (3 E I), tip rotation
// P L^2 / (2 E I) about e x d; axial P L / (E A); torsion T L / (G J). The
// support reacts with -P and -(L e x P d).
TEST(Voladizo, CargaEnLaPuntaSegunCadaEjeYTorsion) {
    const SeccionPrueba s;
    const double L = 3.0, P = 10.0, T = 4.0;
    for (const Orientacion& o : orientaciones) {
        for (int eje = 0; eje < 3; ++eje) {
            const Eigen::Vector3d d = Eigen::Vector3d::Unit(eje);
            const std::string salida =
                resolverTexto(voladizo(L * o.direccion, o.rolido, P * d, v3(0, 0, 0), s));
            ASSERT_TRUE(analisisDePrueba().resuelto()) << o.nombre << salida;
            Eigen::Vector3d traslacion, giro;
            if (std::abs(d.dot(o.direccion)) > 0.5) {
                traslacion = P * L / (s.E * s.A) * d;
                giro.setZero();
            } else {
                const double I = std::abs(d.dot(o.ejeY)) > 0.5 ? s.Iz : s.Iy;
                traslacion = P * L * L * L / (3 * s.E * I) * d;
                giro = P * L * L / (2 * s.E * I) * o.direccion.cross(d);
            }
            const std::string que = std::string(o.nombre) + ", carga según eje " + "XYZ"[eje];
            esperarVector(desplazamientosNudo(2, 0), juntar(traslacion, giro), 1e-9, que);
            EXPECT_TRUE(desplazamientosNudo(1, 0).isZero(0.0)) << que;
            esperarVector(reaccionesNudo(1, 0),
                          juntar(-P * d, -(L * o.direccion).cross(P * d)), 1e-9, que);
            EXPECT_LT(reaccionesNudo(2, 0).cwiseAbs().maxCoeff(), 1e-9 * P) << que;
        }
        resolverTexto(voladizo(L * o.direccion, o.rolido, v3(0, 0, 0), T * o.direccion, s));
        esperarVector(desplazamientosNudo(2, 0),
                      juntar(v3(0, 0, 0), T * L / (s.G() * s.J) * o.direccion), 1e-9,
                      std::string(o.nombre) + ", torsión");
    }
}

// Distributed loads on a cantilever along +X (local y = +Z, local z = -Y).
// Tip values: uniform transverse q L^4 / (8 E I) and slope q L^3 / (6 E I);
// uniform axial p L^2 / (2 E A); axial growing from 0 to p: p L^2 / (3 E A);
// uniform torque t L^2 / (2 G J).
TEST(Voladizo, CargasDistribuidas) {
    const SeccionPrueba s;
    const double L = 3.0, q = 2.0;
    const double flechaZ = q * std::pow(L, 4) / (8 * s.E * s.Iz);
    const double giroZ = q * std::pow(L, 3) / (6 * s.E * s.Iz);
    const double flechaY = q * std::pow(L, 4) / (8 * s.E * s.Iy);
    const double giroY = q * std::pow(L, 3) / (6 * s.E * s.Iy);
    struct Caso {
        const char* carga;
        Eigen::VectorXd punta;
    };
    auto seis = [](double a, double b, double c, double d, double e, double f) {
        Eigen::VectorXd r(6);
        r << a, b, c, d, e, f;
        return r;
    };
    const std::vector<Caso> casos = {
        {"distribuidaLocalX: Q 2 2 1", seis(q * L * L / (2 * s.E * s.A), 0, 0, 0, 0, 0)},
        {"distribuidaLocalX: Q 0 2 1", seis(q * L * L / (3 * s.E * s.A), 0, 0, 0, 0, 0)},
        {"distribuidaLocalT: Q 2 1", seis(0, 0, 0, q * L * L / (2 * s.G() * s.J), 0, 0)},
        // along +Z: the slope dz/dx is -thetaY
        {"distribuidaLocalY: Q 2 2 1", seis(0, 0, flechaZ, 0, -giroZ, 0)},
        // along -Y: rotation about X x (-Y) = -Z
        {"distribuidaLocalZ: Q 2 2 1", seis(0, -flechaY, 0, 0, 0, -giroY)},
        {"distribuidaGlobal: Q 2 2 0 0 -7 1", seis(0, 0, -flechaZ, 0, giroZ, 0)},
    };
    for (const Caso& c : casos) {
        const std::string salida = resolverTexto(
            voladizo(v3(L, 0, 0), 0.0, v3(0, 0, 0), v3(0, 0, 0), s, std::string(c.carga) + "\n"));
        ASSERT_TRUE(analisisDePrueba().resuelto()) << c.carga << salida;
        esperarVector(desplazamientosNudo(2, 0), c.punta, 1e-9, c.carga);
    }
}

// Beam fixed at both ends, span L split at mid-span, under a linear load along
// local y (+Z) from q1 to q2. Fixed-end results (any structural analysis text,
// superposing uniform q1 and triangular q2 - q1): reactions q1 L/2 + 3(q2-q1)L/20
// and q1 L/2 + 7(q2-q1)L/20; end moments q1 L^2/12 + (q2-q1)L^2/30 and
// q1 L^2/12 + (q2-q1)L^2/20; mid-span moment -(q1+q2)L^2/48 (hogging ends
// positive here); mid-span deflection of the mean load qm L^4/(384 E Iz), the
// antisymmetric part of the load giving none.
TEST(VigaBiempotrada, CargaUniformeTriangularYTrapecial) {
    const SeccionPrueba s;
    const double L = 6.0;
    struct Caso {
        const char* nombre;
        double q1, q2;
    };
    const Caso casos[] = {{"uniforme", 2, 2}, {"triangular", 0, 2}, {"trapecial", 1, 4}};
    for (const Caso& c : casos) {
        const double qm = (c.q1 + c.q2) / 2;
        const double dq = c.q2 - c.q1;
        std::ostringstream t;
        t << "nudos: 1 0 0 0  2 " << L / 2 << " 0 0  3 " << L << " 0 0\n"
          << "barras: 1 1 2  2 2 3\n"
          << textoSeccion(s, "1 2") << "apoyo: 1 1 1 1 1 1  1 3\n"
          << "distribuidaLocalY: Q " << numero(c.q1) << ' ' << numero(qm) << " 1\n"
          << "distribuidaLocalY: Q " << numero(qm) << ' ' << numero(c.q2) << " 2\n"
          << "combo: C 1 Q\n";
        const std::string salida = resolverTexto(t.str());
        ASSERT_TRUE(analisisDePrueba().resuelto()) << c.nombre << salida;
        const double tol = 1e-9 * c.q2 * L * L;
        EXPECT_NEAR(desplazamientosNudo(2, 0)(2), qm * std::pow(L, 4) / (384 * s.E * s.Iz),
                    1e-9 * qm * std::pow(L, 4) / (s.E * s.Iz))
            << c.nombre;
        EXPECT_NEAR(reaccionesNudo(1, 0)(2), -(c.q1 * L / 2 + 3 * dq * L / 20), tol) << c.nombre;
        EXPECT_NEAR(reaccionesNudo(3, 0)(2), -(c.q1 * L / 2 + 7 * dq * L / 20), tol) << c.nombre;
        const Eigen::MatrixXd my1 = barra[0].getSolicitacionMy(0, 21);
        const Eigen::MatrixXd my2 = barra[1].getSolicitacionMy(0, 21);
        EXPECT_NEAR(my1(1, 0), c.q1 * L * L / 12 + dq * L * L / 30, tol) << c.nombre;
        EXPECT_NEAR(my2(1, 20), c.q1 * L * L / 12 + dq * L * L / 20, tol) << c.nombre;
        EXPECT_NEAR(my1(1, 20), -(c.q1 + c.q2) * L * L / 48, tol) << c.nombre;
        EXPECT_NEAR(my2(1, 0), my1(1, 20), tol) << c.nombre;
    }
}

// Fixed-base portal, columns of height h, beam of span b, equal E I in the
// frame's plane, lateral load H at the top of one column; axial strain made
// negligible with a huge area. Slope-deflection with sidesway (as in
// Hibbeler, Structural Analysis, "frames with sidesway"): with k = (I/b)/(I/h),
// joint rotation theta = 3 psi / (2 + 3k), sway H = 24 E I D (1 + 6k) / (h^3 (4 + 6k)),
// base moments H h (1 + 3k) / (2 (1 + 6k)), top moments 3k H h / (2 (1 + 6k)).
// Here h = 4, b = 6, k = 2/3: D = H h^3 / (15 E I), base 0.3 H h, top 0.2 H h.
TEST(Portico, CargaLateralContraSolucionDePendienteDeflexion) {
    SeccionPrueba s;
    s.A = 1e6;
    s.Iy = s.Iz = 0.05;
    s.J = 0.1;
    const double h = 4, b = 6, H = 10;
    std::ostringstream t;
    t << "nudos: 1 0 0 0  2 0 0 " << h << "  3 " << b << " 0 " << h << "  4 " << b << " 0 0\n"
      << "barras: 1 1 2  2 2 3  3 4 3\n"
      << textoSeccion(s, "1 2 3") << "apoyo: 1 1 1 1 1 1  1 4\n"
      << "puntual: H " << H << " 0 0 0 0 0  2\n"
      << "combo: C 1 H\n";
    const std::string salida = resolverTexto(t.str());
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    const double EI = s.E * s.Iz;
    const double desplazamiento = H * h * h * h / (15 * EI);
    EXPECT_NEAR(desplazamientosNudo(2, 0)(0), desplazamiento, 1e-5 * desplazamiento);
    EXPECT_NEAR(desplazamientosNudo(3, 0)(0), desplazamiento, 1e-5 * desplazamiento);
    for (int base : {1, 4}) {
        EXPECT_NEAR(reaccionesNudo(base, 0)(0), -H / 2, 1e-5 * H) << "nudo " << base;
        EXPECT_NEAR(std::abs(reaccionesNudo(base, 0)(4)), 0.3 * H * h, 1e-5 * H * h)
            << "nudo " << base;
    }
    // Top of the loaded column: its moment at the end node.
    const Eigen::MatrixXd m = barra[0].getSolicitacionMy(0, 21);
    EXPECT_NEAR(std::abs(m(1, 20)), 0.2 * H * h, 1e-5 * H * h);
}

namespace {

// Resultant force and moment (about the member's start, local axes) of the
// member's combined distributed loads of combination j: a component growing
// linearly from p1 to p2 gives L (p1 + p2)/2 and a first moment L^2 (p1/6 + p2/3).
void resultanteDistribuida(objBarra3d& b, int j, Eigen::Vector3d& fuerza,
                           Eigen::Vector3d& momento) {
    const Eigen::MatrixXd c = b.getMatrizCargasCombo();
    const double L = b.getLongitud();
    Eigen::Vector3d primerMomento;
    for (int k = 0; k < 3; ++k) {
        const double p1 = c(j, 2 * k), p2 = c(j, 2 * k + 1);
        fuerza(k) = L * (p1 + p2) / 2;
        primerMomento(k) = L * L * (p1 / 6 + p2 / 3);
    }
    momento = Eigen::Vector3d::UnitX().cross(primerMomento) + c(j, 6) * L * Eigen::Vector3d::UnitX();
}

// Every member in equilibrium with its own loads, and the reactions in
// equilibrium with all applied loads (forces and moments about the origin).
void comprobarEstatica(const std::string& modelo) {
    for (int j = 0; j < noCombos; ++j) {
        Eigen::Vector3d fuerzaAplicada = Eigen::Vector3d::Zero();
        Eigen::Vector3d momentoAplicado = Eigen::Vector3d::Zero();
        Eigen::Vector3d fuerzaReaccion = Eigen::Vector3d::Zero();
        Eigen::Vector3d momentoReaccion = Eigen::Vector3d::Zero();
        double escala = 0.0, extension = 1.0;
        for (const objNudo3d& n : nudo) {
            const Eigen::Vector3d r(n.getX(), n.getY(), n.getZ());
            const Eigen::Vector3d p(n.getPxCombo(j), n.getPyCombo(j), n.getPzCombo(j));
            const Eigen::Vector3d m(n.getMxCombo(j), n.getMyCombo(j), n.getMzCombo(j));
            const Eigen::Vector3d rf(n.getReaccionRx(j), n.getReaccionRy(j), n.getReaccionRz(j));
            const Eigen::Vector3d rm(n.getReaccionMx(j), n.getReaccionMy(j), n.getReaccionMz(j));
            fuerzaAplicada += p;
            momentoAplicado += r.cross(p) + m;
            fuerzaReaccion += rf;
            momentoReaccion += r.cross(rf) + rm;
            escala = std::max({escala, p.norm(), m.norm(), rf.norm(), rm.norm()});
            extension = std::max(extension, r.norm());
        }
        for (objBarra3d& b : barra) {
            Eigen::Vector3d q, mq;
            resultanteDistribuida(b, j, q, mq);
            const Eigen::Matrix3d R = b.getT().topLeftCorner(3, 3);  // rows: local axes
            const Eigen::Vector3d ri(b.getXi(), b.getYi(), b.getZi());
            fuerzaAplicada += R.transpose() * q;
            momentoAplicado += ri.cross(R.transpose() * q) + R.transpose() * mq;

            const Eigen::VectorXd F = b.getFuerzasExtremos().col(j);
            const double L = b.getLongitud();
            const Eigen::Vector3d f1 = F.segment<3>(0), m1 = F.segment<3>(3);
            const Eigen::Vector3d f2 = F.segment<3>(6), m2 = F.segment<3>(9);
            const double escalaBarra = std::max({f1.norm(), f2.norm(), q.norm(), 1e-12}) *
                                       std::max(L, 1.0);
            const std::string que = modelo + ", combinación " + std::to_string(j) + ", barra " +
                                    std::to_string(b.getNoBarraUsuario());
            EXPECT_LT((f1 + f2 + q).norm(), 1e-9 * escalaBarra) << que;
            EXPECT_LT((m1 + m2 + (L * Eigen::Vector3d::UnitX()).cross(f2) + mq).norm(),
                      1e-9 * escalaBarra)
                << que;
            escala = std::max(escala, q.norm());
        }
        const std::string que = modelo + ", combinación " + std::to_string(j);
        EXPECT_LT((fuerzaAplicada + fuerzaReaccion).norm(), 1e-9 * escala) << que;
        EXPECT_LT((momentoAplicado + momentoReaccion).norm(), 1e-9 * escala * extension) << que;
    }
}

std::vector<std::string> modelosDePrueba() {
    std::vector<std::string> rutas;
    for (const char* carpeta : {VELMORA_MODELOS_PRUEBA, VELMORA_EJEMPLOS}) {
        if (!std::filesystem::is_directory(carpeta)) {
            continue;
        }
        for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
            if (entrada.path().extension() == ".txt") {
                rutas.push_back(entrada.path().string());
            }
        }
    }
    return rutas;
}

}  // namespace

// Statics on every model kept with the tests and every example that solves.
TEST(Estatica, ReaccionesYBarrasEnEquilibrioEnCadaModelo) {
    int resueltos = 0;
    for (const std::string& ruta : modelosDePrueba()) {
        cargarArchivo(ruta);
        testing::internal::CaptureStdout();
        resolverCargado();
        testing::internal::GetCapturedStdout();
        if (!analisisDePrueba().resuelto() || noCombos == 0) {
            continue;
        }
        ++resueltos;
        comprobarEstatica(ruta);
    }
    EXPECT_GT(resueltos, 0);
}
