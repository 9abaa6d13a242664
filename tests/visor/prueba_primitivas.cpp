// Text, number, arrow and arc primitives, checked through OpenGL feedback mode.
#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capturaGL.h"
#include "modelo/globales.h"
#include "visor/estadoVisor.h"
#include "visor/primitivas.h"

namespace {

// Size h at which the stroke font is drawn at scale 1, i.e. in its own units.
const double hUnidadesFuente = 1.0 / 0.006562541015881349;
const double avance = 104.76;  // advance of every glyph of the mono font, font units

// Runs a primitive and checks that it leaves the matrix stack as it found it.
Captura capturarPrimitiva(const std::function<void()>& dibujo) {
    int antes = -1, despues = -1;
    Captura c = capturar([&] {
        antes = profundidadModelview();
        dibujo();
        despues = profundidadModelview();
    });
    EXPECT_EQ(antes, despues) << "pila de matrices alterada";
    return c;
}

// Every captured segment of b equals the image of the same segment of a under f.
template <class F>
void esperarImagen(const Captura& a, const Captura& b, F f, double tol) {
    ASSERT_EQ(a.segmentos.size(), b.segmentos.size());
    ASSERT_FALSE(a.segmentos.empty());
    for (std::size_t i = 0; i < a.segmentos.size(); ++i) {
        EXPECT_LT((f(a.segmentos[i].a) - b.segmentos[i].a).norm(), tol) << "segmento " << i;
        EXPECT_LT((f(a.segmentos[i].b) - b.segmentos[i].b).norm(), tol) << "segmento " << i;
    }
}

void colocarCamara(double x, double y, double z) {
    xCentroObj = 0;
    yCentroObj = 0;
    zCentroObj = 0;
    xCam = x;
    yCam = y;
    zCam = z;
}

Captura textoEnUnidadesDeFuente(const char* texto) {
    return capturarPrimitiva([&] { drawTextoEscalado(0, 0, 0, texto, hUnidadesFuente, 1); });
}

}  // namespace

// p' = anchor + s (p + offset), s = 0.006562541015881349 h, offset along local X:
// 0 for alignment 1 and unknown codes, -n*104.76/2 for 2, -n*104.76 for 3.
TEST(Primitivas, TextoEscaladoSeColocaEscalaYAlineaSobreElAncla) {
    const Captura base = textoEnUnidadesDeFuente("XY");
    struct Caso {
        Eigen::Vector3d ancla;
        double h;
        int alineacion;
        double desplazamiento;
    };
    const std::vector<Caso> casos = {
        {{10, 20, 30}, 100, 1, 0.0},
        {{-5, 0, 7}, 300, 2, -0.5 * avance * 2},
        {{0, -40, 0}, 50, 3, -avance * 2},
        {{1, 2, 3}, 80, 0, 0.0},
        {{1, 2, 3}, 80, 7, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("alineacion " + std::to_string(c.alineacion));
        const double s = c.h / hUnidadesFuente;
        const Captura b = capturarPrimitiva([&] {
            drawTextoEscalado(c.ancla.x(), c.ancla.y(), c.ancla.z(), "XY", c.h, c.alineacion);
        });
        esperarImagen(base, b, [&](const Eigen::Vector3d& p) {
            return Eigen::Vector3d(c.ancla + s * (p + Eigen::Vector3d(c.desplazamiento, 0, 0)));
        }, 1e-3);
    }
}

// The primitives draw with the caller's colour and leave the line width alone.
TEST(Primitivas, UsanElColorYElAnchoDeLineaDelLlamador) {
    glLineWidth(3.0f);
    const Captura c = capturarPrimitiva([] {
        glColor3f(0.25f, 0.5f, 0.75f);
        drawTextoEscalado(0, 0, 0, "A", 100, 1);
        drawFlecha(0, 0, 0, 100, 0, 0, 10);
        plotArcoXY(50, 0, 90);
    });
    ASSERT_FALSE(c.segmentos.empty());
    for (const auto& s : c.segmentos) {
        EXPECT_LT((s.color - Eigen::Vector3d(0.25, 0.5, 0.75)).norm(), 1e-3);
    }
    GLfloat ancho = 0;
    glGetFloatv(GL_LINE_WIDTH, &ancho);
    EXPECT_EQ(ancho, 3.0f);
    glLineWidth(1.0f);
}

// The facing label lies in the plane spanned by the camera's right direction
// (-sin t, cos t, 0) and up direction (-cos t sin f, -sin t sin f, cos f), where t and
// f are the camera's azimuth and elevation seen from the look-at centre.
TEST(Primitivas, TextoFacingMiraALaCamaraDesdeCualquierDireccion) {
    const Captura base = textoEnUnidadesDeFuente("XY");
    struct Caso {
        const char* nombre;
        Eigen::Vector3d camara;
        double t, f;  // degrees, by hand from the camera offset
    };
    const std::vector<Caso> casos = {
        {"desde -Y, horizontal", {0, -10, 0}, -90, 0},
        {"desde +X, 45 grados arriba", {10, 0, 10}, 0, 45},
        {"desde -X-Y, abajo", {-3, -3, -std::sqrt(18.0)}, -135, -45},
        {"justo encima del centro", {0, 0, 10}, 0, 90},
    };
    const Eigen::Vector3d ancla(100, -50, 20);
    const double h = 200, s = h / hUnidadesFuente;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        colocarCamara(c.camara.x(), c.camara.y(), c.camara.z());
        const double t = c.t * PI / 180, f = c.f * PI / 180;
        const Eigen::Vector3d derecha(-std::sin(t), std::cos(t), 0);
        const Eigen::Vector3d arriba(-std::cos(t) * std::sin(f), -std::sin(t) * std::sin(f),
                                     std::cos(f));
        const Eigen::Vector3d haciaCamara = derecha.cross(arriba);
        const Captura b = capturarPrimitiva(
            [&] { drawTextoEscaladoFacing(ancla.x(), ancla.y(), ancla.z(), "XY", h, 2); });
        // Centred: the offset of alignment 2 runs along the turned baseline.
        esperarImagen(base, b, [&](const Eigen::Vector3d& p) {
            const Eigen::Vector3d q = p - Eigen::Vector3d(avance, 0, 0);
            return Eigen::Vector3d(ancla +
                                   s * (q.x() * derecha + q.y() * arriba + q.z() * haciaCamara));
        }, 1e-3);
    }
}

// Alignment codes other than 1, 2, 3 skip the facing turn and the offset.
TEST(Primitivas, TextoFacingConAlineacionDesconocidaNoGira) {
    colocarCamara(3, -7, 2);
    const Captura plano = capturarPrimitiva([] { drawTextoEscalado(5, 6, 7, "AB", 90, 0); });
    const Captura facing = capturarPrimitiva([] { drawTextoEscaladoFacing(5, 6, 7, "AB", 90, 0); });
    esperarImagen(plano, facing, [](const Eigen::Vector3d& p) { return p; }, 1e-4);
}

// A number is drawn as the text printf makes of it with the given decimals.
TEST(Primitivas, NumerosSeEscribenComoSuTextoFormateado) {
    struct Caso {
        double valor;
        int decimales;
        bool cientifico;
        std::string texto;
    };
    const std::string enorme = [] {  // 1e300 in fixed notation has 301 digits: cut to 99
        char b[400];
        std::snprintf(b, sizeof b, "%.0f", 1e300);
        return std::string(b).substr(0, 99);
    }();
    const std::vector<Caso> casos = {
        {12, 0, false, "12"},
        {-0.5, 3, false, "-0.500"},
        {250, 1, true, "2.5e+02"},
        {7.25, -2, false, "7"},  // negative decimals count as none
        {1e300, 0, false, enorme},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const Captura esperado = capturarPrimitiva(
            [&] { drawTextoEscalado(1, 2, 3, c.texto.c_str(), 0.5, 3); });
        const Captura numero = capturarPrimitiva([&] {
            if (c.cientifico) {
                drawNumSci(1, 2, 3, c.valor, c.decimales, 0.5, 3);
            } else {
                drawNumFloat(1, 2, 3, c.valor, c.decimales, 0.5, 3);
            }
        });
        esperarImagen(esperado, numero, [](const Eigen::Vector3d& p) { return p; }, 1e-5);
    }
    colocarCamara(-4, 1, 3);
    const Captura textoFacing =
        capturarPrimitiva([] { drawTextoEscaladoFacing(1, 2, 3, "-0.500", 40, 2); });
    const Captura numeroFacing =
        capturarPrimitiva([] { drawNumFloatFacing(1, 2, 3, -0.5, 3, 40, 2); });
    esperarImagen(textoFacing, numeroFacing, [](const Eigen::Vector3d& p) { return p; }, 1e-5);
}

// Shaft P1-P2, then four barbs from the tip P2 to P2 + g u +- (g/3) v and
// P2 + g u +- (g/3) w, u pointing back to P1, v horizontal and w the remaining axis
// of the head frame. The expected ends below are worked out by hand.
TEST(Primitivas, FlechaTieneLaPuntaEnElFinalYCuatroBarbas) {
    struct Caso {
        const char* nombre;
        Eigen::Vector3d p1, p2;
        double g;
        std::vector<Eigen::Vector3d> barbas;
    };
    const std::vector<Caso> casos = {
        {"vertical hacia arriba", {0, 0, 0}, {0, 0, 100}, 30,
         {{0, 10, 70}, {0, -10, 70}, {10, 0, 70}, {-10, 0, 70}}},
        {"de +X al origen", {100, 0, 0}, {0, 0, 0}, 30,
         {{30, 10, 0}, {30, -10, 0}, {30, 0, 10}, {30, 0, -10}}},
        {"hacia +Y", {5, -100, 5}, {5, 50, 5}, 30,
         {{-5, 20, 5}, {15, 20, 5}, {5, 20, 15}, {5, 20, -5}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Captura f = capturarPrimitiva([&] {
            drawFlecha(c.p1.x(), c.p1.y(), c.p1.z(), c.p2.x(), c.p2.y(), c.p2.z(), c.g);
        });
        ASSERT_EQ(f.segmentos.size(), 5u);
        EXPECT_LT((f.segmentos[0].a - c.p1).norm(), 1e-3);
        EXPECT_LT((f.segmentos[0].b - c.p2).norm(), 1e-3);
        for (std::size_t k = 1; k < 5; ++k) {
            EXPECT_LT((f.segmentos[k].a - c.p2).norm(), 1e-3);
            bool hallada = false;
            for (const auto& e : c.barbas) hallada |= (f.segmentos[k].b - e).norm() < 1e-3;
            EXPECT_TRUE(hallada) << "barba " << k << " termina en " << f.segmentos[k].b.transpose();
        }
    }
}

// Oblique arrows: every barb ends g back along the shaft and g/3 off it, in two
// perpendicular planes that contain the shaft.
TEST(Primitivas, FlechaOblicuaAbreSusBarbasHaciaElInicio) {
    const Eigen::Vector3d p1(-60, 80, -30), p2(40, -20, 70);
    const double g = 24;
    const Captura f = capturarPrimitiva(
        [&] { drawFlecha(p1.x(), p1.y(), p1.z(), p2.x(), p2.y(), p2.z(), g); });
    ASSERT_EQ(f.segmentos.size(), 5u);
    const Eigen::Vector3d u = (p1 - p2).normalized();
    std::vector<Eigen::Vector3d> laterales;
    for (std::size_t k = 1; k < 5; ++k) {
        const Eigen::Vector3d d = f.segmentos[k].b - p2;
        EXPECT_NEAR(d.dot(u), g, 1e-3);
        laterales.push_back(d - d.dot(u) * u);
        EXPECT_NEAR(laterales.back().norm(), g / 3, 1e-3);
    }
    EXPECT_LT((laterales[0] + laterales[1]).norm(), 1e-3);
    EXPECT_LT((laterales[2] + laterales[3]).norm(), 1e-3);
    EXPECT_NEAR(laterales[0].dot(laterales[2]), 0, 1e-2);
}

// A zero-length arrow has no direction: it draws nothing at all.
TEST(Primitivas, FlechaDeLongitudNulaNoDibujaNada) {
    const Captura f = capturarPrimitiva([] { drawFlecha(3, 4, 5, 3, 4, 5, 10); });
    EXPECT_TRUE(f.segmentos.empty());
}

// Ten segments whatever the span, vertices every (a1 - a0)/10 on the circle.
TEST(Primitivas, ArcoTieneDiezSegmentosEnElPlanoXY) {
    struct Caso {
        double r, a0, a1;
    };
    for (const Caso& c : std::vector<Caso>{{100, -90, 180}, {50, 0, 360}, {200, 30, 30}}) {
        SCOPED_TRACE(std::to_string(c.a0) + " a " + std::to_string(c.a1));
        const Captura a = capturarPrimitiva([&] { plotArcoXY(c.r, c.a0, c.a1); });
        ASSERT_EQ(a.segmentos.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const double t0 = (c.a0 + (c.a1 - c.a0) * i / 10.0) * PI / 180;
            const double t1 = (c.a0 + (c.a1 - c.a0) * (i + 1) / 10.0) * PI / 180;
            EXPECT_LT((a.segmentos[i].a - Eigen::Vector3d(c.r * std::cos(t0), c.r * std::sin(t0), 0))
                          .norm(), 1e-3);
            EXPECT_LT((a.segmentos[i].b - Eigen::Vector3d(c.r * std::cos(t1), c.r * std::sin(t1), 0))
                          .norm(), 1e-3);
        }
    }
    // -90 to 180 starts at (0, -r) and ends at (-r, 0), going counter-clockwise.
    const Captura a = capturarPrimitiva([] { plotArcoXY(100, -90, 180); });
    EXPECT_LT((a.segmentos.front().a - Eigen::Vector3d(0, -100, 0)).norm(), 1e-3);
    EXPECT_LT((a.segmentos.back().b - Eigen::Vector3d(-100, 0, 0)).norm(), 1e-3);
}
