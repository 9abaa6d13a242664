// Camera arithmetic: bounding box and initial view, zoom, orbit, pan and the
// clipping planes, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cargarModelo.h"
#include "modelo/globales.h"
#include "visor/camara.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"

namespace {

Eigen::Vector3d camara() { return {xCam, yCam, zCam}; }
Eigen::Vector3d centro() { return {xCentroObj, yCentroObj, zCentroObj}; }

void cargarNudos(const std::string& nudos) { cargarTexto("nudos:\n" + nudos + "\n"); }

void soltarBotones() {
    clickIzq = -1;
    clickCentro = -1;
}

// Drag with the given freeglut button from (x0, y0) to (x1, y1) in one motion step.
void arrastrar(int boton, int x0, int y0, int x1, int y1) {
    mouseButton(boton, 0, x0, y0);
    mouseMove(x1, y1);
    mouseButton(boton, 1, x1, y1);
}

double elevacion() {
    const Eigen::Vector3d d = camara() - centro();
    return std::atan2(d.z(), std::hypot(d.x(), d.y()));
}

double azimut() {
    const Eigen::Vector3d d = camara() - centro();
    return std::atan2(d.y(), d.x());
}

bool finita(const Eigen::Vector3d& v) { return v.allFinite(); }

}  // namespace

// The box always holds the origin; the camera starts one diagonal to -X and -Y of
// the centre and half a diagonal above the top of the box.
TEST(Camara, CajaCentroYCamaraInicial) {
    struct Caso {
        std::string nudos;
        Eigen::Vector3d minimo, maximo;
    };
    const std::vector<Caso> casos = {
        {"1 10 4 3", {0, 0, 0}, {10, 4, 3}},
        {"1 -2 -6 0\n2 4 0 -1", {-2, -6, -1}, {4, 0, 0}},
        {"7 1 1 1\n8 3 5 9\n9 2 2 2", {0, 0, 0}, {3, 5, 9}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nudos);
        cargarNudos(c.nudos);
        funcionFronteraGraf();
        EXPECT_EQ(Eigen::Vector3d(xMin, yMin, zMin), c.minimo);
        EXPECT_EQ(Eigen::Vector3d(xMax, yMax, zMax), c.maximo);
        const double D = (c.maximo - c.minimo).norm();
        EXPECT_DOUBLE_EQ(diagonal, D);
        const Eigen::Vector3d m = (c.minimo + c.maximo) / 2;
        EXPECT_EQ(centro(), m);
        EXPECT_LT((camara() - Eigen::Vector3d(m.x() - D, m.y() - D, c.maximo.z() + 0.5 * D))
                      .norm(), 1e-12);
        EXPECT_DOUBLE_EQ(distCamObj, (camara() - centro()).norm());
    }
    // Node (10, 4, 3): diagonal sqrt(125), centre (5, 2, 1.5).
    cargarNudos("1 10 4 3");
    funcionFronteraGraf();
    EXPECT_DOUBLE_EQ(diagonal, std::sqrt(125.0));
    EXPECT_DOUBLE_EQ(xCam, 5 - std::sqrt(125.0));
    EXPECT_DOUBLE_EQ(zCam, 3 + 0.5 * std::sqrt(125.0));
}

// A model with no extent would put the eye on the centre; it is placed at a unit
// distance instead, and it can orbit, pan and zoom from there.
TEST(Camara, ModeloSinExtensionDejaLaCamaraDefinida) {
    for (const char* nudos : {"", "1 0 0 0", "1 0 0 0\n2 0 0 0"}) {
        SCOPED_TRACE(nudos);
        cargarNudos(nudos);
        funcionFronteraGraf();
        EXPECT_EQ(diagonal, 0.0);
        EXPECT_EQ(camara(), Eigen::Vector3d(-1, -1, 0.5));
        EXPECT_DOUBLE_EQ(distCamObj, 1.5);
        arrastrar(1, 0, 0, 40, 300);
        arrastrar(0, 0, 0, 25, -10);
        zoomIn();
        EXPECT_TRUE(finita(camara()));
        EXPECT_TRUE(finita(centro()));
        EXPECT_GT(distCamObj, 0.0);
    }
}

// One notch forward is a factor 0.9 on the distance, backward 1.1; on release only.
TEST(Camara, LaRuedaAcercaYAlejaUnPasoPorMuesca) {
    cargarNudos("1 10 4 3");
    funcionFronteraGraf();
    const double d0 = distCamObj;
    const Eigen::Vector3d c0 = centro(), u0 = (camara() - centro()).normalized();
    mouseButton(3, 0, 500, 400);
    EXPECT_DOUBLE_EQ(distCamObj, d0);
    mouseButton(3, 1, 500, 400);
    EXPECT_DOUBLE_EQ(distCamObj, 0.9 * d0);
    mouseButton(4, 0, 500, 400);
    mouseButton(4, 1, 500, 400);
    EXPECT_DOUBLE_EQ(distCamObj, 0.99 * d0);
    EXPECT_EQ(centro(), c0);
    EXPECT_LT(((camara() - centro()).normalized() - u0).norm(), 1e-12);
    zoomOut();
    EXPECT_DOUBLE_EQ(distCamObj, 1.089 * d0);
}

// Zooming in approaches the centre but stops short of it: the view direction stays.
TEST(Camara, AcercarseSinFinNoLlegaAlCentro) {
    cargarNudos("1 10 4 3");
    funcionFronteraGraf();
    for (int i = 0; i < 2000; ++i) zoomIn();
    EXPECT_GT(distCamObj, 0.0);
    EXPECT_GE(distCamObj, 1e-6 * diagonal * 0.9);
    EXPECT_NE(camara(), centro());
    zoomOut();
    EXPECT_TRUE(finita(camara()));
}

// Middle drag: 0.003 rad per pixel (single precision); right lowers the azimuth,
// down raises the camera. Distance and centre stay.
TEST(Camara, OrbitaAlrededorDelCentro) {
    cargarNudos("1 10 4 3");
    funcionFronteraGraf();
    soltarBotones();
    const double d0 = distCamObj, a0 = azimut(), e0 = elevacion();
    const Eigen::Vector3d c0 = centro();
    arrastrar(1, 500, 400, 600, 380);
    EXPECT_EQ(deltaAngHoriz, static_cast<double>(0.003f * 100.0f));
    EXPECT_EQ(deltaAngVert, static_cast<double>(0.003f * -20.0f));
    EXPECT_NEAR(azimut(), a0 - 0.3, 1e-6);
    EXPECT_NEAR(elevacion(), e0 - 0.06, 1e-6);
    EXPECT_NEAR(distCamObj, d0, 1e-9);
    EXPECT_EQ(centro(), c0);
    EXPECT_EQ(xLast, 600);
    EXPECT_EQ(yLast, 380);
}

// Dragging down far enough stops just short of straight above the centre and does
// not tip over; the azimuth survives, so the camera stays defined. Upside down too.
TEST(Camara, LaElevacionSeDetieneJuntoALaVertical) {
    for (int signo : {1, -1}) {
        SCOPED_TRACE(signo);
        cargarNudos("1 10 4 3");
        funcionFronteraGraf();
        soltarBotones();
        const double a0 = azimut(), d0 = distCamObj;
        arrastrar(1, 500, 400, 500, 400 + signo * 2000);
        EXPECT_NEAR(elevacion(), signo * elevacionMaxima(), 1e-9);
        EXPECT_NEAR(azimut(), a0, 1e-9);
        arrastrar(1, 500, 400, 500, 400 + signo * 300);
        EXPECT_NEAR(elevacion(), signo * elevacionMaxima(), 1e-9);
        EXPECT_NEAR(azimut(), a0, 1e-9);
        EXPECT_NEAR(distCamObj, d0, 1e-9);
        EXPECT_GT(std::hypot(xCam - xCentroObj, yCam - yCentroObj), 0.0);
    }
    EXPECT_GT(elevacionMaxima(), 89.9 * PI / 180);
    EXPECT_LT(elevacionMaxima(), PI / 2);
}

// The middle button wins when both are held; the right button does nothing.
TEST(Camara, BotonesQueMuevenYQueNo) {
    cargarNudos("1 10 4 3");
    funcionFronteraGraf();
    soltarBotones();
    const Eigen::Vector3d c0 = centro(), e0 = camara();
    mouseButton(0, 0, 500, 400);
    mouseButton(1, 0, 500, 400);
    mouseMove(550, 400);
    EXPECT_EQ(centro(), c0);  // orbit, not pan
    EXPECT_NE(camara(), e0);
    mouseButton(0, 1, 550, 400);
    mouseButton(1, 1, 550, 400);
    EXPECT_EQ(clickIzq, -1);
    EXPECT_EQ(clickCentro, -1);
    const Eigen::Vector3d e1 = camara();
    arrastrar(2, 500, 400, 700, 100);
    mouseMove(800, 100);
    EXPECT_EQ(camara(), e1);
    EXPECT_EQ(centro(), c0);
}

// Left drag: eye and centre move together as many units as a pixel spans at the
// centre's distance, right-drag along the camera's horizontal left direction and
// down-drag along its up direction.
TEST(Camara, DesplazaOjoYCentroJuntos) {
    cargarNudos("1 10 4 3");
    funcionFronteraGraf();
    soltarBotones();
    const Eigen::Vector3d d = camara() - centro();
    const Eigen::Vector3d izquierda = Eigen::Vector3d(d.y(), -d.x(), 0).normalized();
    const Eigen::Vector3d arriba = izquierda.cross(d).normalized();
    const double u = unidadesPorPixel(d.norm());
    struct Caso {
        int dx, dy;
        Eigen::Vector3d esperado;
    };
    for (const Caso& c : std::vector<Caso>{{100, 0, 100 * u * izquierda}, {0, 50, 50 * u * arriba},
                                           {-30, 0, -30 * u * izquierda}}) {
        const Eigen::Vector3d c0 = centro(), e0 = camara();
        arrastrar(0, 500, 400, 500 + c.dx, 400 + c.dy);
        EXPECT_LT((centro() - c0 - c.esperado).norm(), 1e-12);
        EXPECT_LT((camara() - e0 - c.esperado).norm(), 1e-12);
    }
    EXPECT_LT((camara() - centro() - d).norm(), 1e-12);
}

// Near 0.01 (single precision) and far 1000 for a model in metres seen from an
// ordinary distance; otherwise the planes hold the whole model: near at most 1/100
// of the eye's distance, far at least twice the farthest point of the model.
TEST(Camara, PlanosDeRecorteSegunElTamanoDelModelo) {
    struct Caso {
        const char* nombre;
        double distancia, diagonal;
    };
    const std::vector<Caso> metros = {{"portico 10 m", 16, 10}, {"edificio 60 m", 100, 60},
                                      {"alejado", 150, 90}};
    for (const Caso& c : metros) {
        const PlanosRecorte p = planosDeRecorte(c.distancia, c.diagonal);
        EXPECT_EQ(p.cerca, 0.009999999776482582) << c.nombre;
        EXPECT_EQ(p.lejos, 1000.0) << c.nombre;
    }
    const std::vector<Caso> otros = {
        {"edificio en mm", 48000, 30000},      {"mm, acercado", 300, 30000},
        {"mm, alejado", 4e6, 30000},           {"km", 0.08, 0.05},
        {"km, acercado", 0.0005, 0.05},        {"metros, muy cerca", 0.2, 10},
    };
    for (const Caso& c : otros) {
        SCOPED_TRACE(c.nombre);
        const PlanosRecorte p = planosDeRecorte(c.distancia, c.diagonal);
        EXPECT_GT(p.cerca, 0.0);
        EXPECT_LE(p.cerca, c.distancia / 100);
        EXPECT_GE(p.lejos, 2 * (c.distancia + c.diagonal));
    }
}
