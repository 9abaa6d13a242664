// What the window's camera shows: projection and look-at as set every frame, models
// in any unit inside the clipping planes, and the text overlay.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "capturaGL.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/analisisMostrado.h"
#include "visor/camara.h"
#include "visor/consolaComandos.h"
#include "visor/dialogo.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/proyeccion.h"

namespace {

Eigen::Matrix4d matrizGL(GLenum cual) {
    GLdouble m[16];
    glGetDoublev(cual, m);
    return Eigen::Map<Eigen::Matrix4d>(m);
}

void ponerNudos(const std::vector<Eigen::Vector3d>& puntos) {
    nudo.assign(puntos.size(), objNudo3d());
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        nudo[i].setCoordenadas(puntos[i].x(), puntos[i].y(), puntos[i].z());
    }
    noNudos = static_cast<int>(puntos.size());
}

// Every edge of the model's box, drawn under the window's view.
CapturaVentana verCaja() {
    changeSize(1000, 800);
    return capturarVentana([] {
        aplicarProyeccion();
        aplicarCamara();
        const double x[2] = {xMin, xMax}, y[2] = {yMin, yMax}, z[2] = {zMin, zMax};
        glBegin(GL_LINES);
        for (int i = 0; i < 8; ++i) {
            for (int eje = 0; eje < 3; ++eje) {
                if (i & (1 << eje)) continue;
                const int j = i | (1 << eje);
                glVertex3d(x[i & 1], y[(i >> 1) & 1], z[(i >> 2) & 1]);
                glVertex3d(x[j & 1], y[(j >> 1) & 1], z[(j >> 2) & 1]);
            }
        }
        glEnd();
    });
}

// Three short segments through the look-at centre, along X, Y and Z.
CapturaVentana verCruzEnElCentro() {
    changeSize(1000, 800);
    return capturarVentana([] {
        aplicarProyeccion();
        aplicarCamara();
        const double r = diagonal / 40;
        glBegin(GL_LINES);
        glVertex3d(xCentroObj - r, yCentroObj, zCentroObj);
        glVertex3d(xCentroObj + r, yCentroObj, zCentroObj);
        glVertex3d(xCentroObj, yCentroObj - r, zCentroObj);
        glVertex3d(xCentroObj, yCentroObj + r, zCentroObj);
        glVertex3d(xCentroObj, yCentroObj, zCentroObj - r);
        glVertex3d(xCentroObj, yCentroObj, zCentroObj + r);
        glEnd();
    });
}

void esperarCajaEntera(const CapturaVentana& c) {
    ASSERT_EQ(c.lineas.size(), 12u) << "aristas recortadas";
    for (const auto& l : c.lineas) {
        for (const Vertice* v : {&l.first, &l.second}) {
            EXPECT_GE(v->p.x(), 0.0);
            EXPECT_LE(v->p.x(), 1000.0);
            EXPECT_GE(v->p.y(), 0.0);
            EXPECT_LE(v->p.y(), 800.0);
        }
    }
}

}  // namespace

// For a model in metres the projection is the 45 degree perspective with near plane
// 0.01 (single precision) and far plane 1000, and the modelview the plain look-at.
TEST(VistaCamara, ModeloEnMetrosSeVeComoPerspectivaFija) {
    ponerNudos({{12, 0, 0}, {12, 8, 0}, {0, 8, 6}});
    funcionFronteraGraf();
    changeSize(1000, 800);
    aplicarCamara();
    const Eigen::Matrix4d proyeccion = matrizGL(GL_PROJECTION_MATRIX);
    const Eigen::Matrix4d vista = matrizGL(GL_MODELVIEW_MATRIX);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1000.0 / 800.0, 0.009999999776482582, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(xCam, yCam, zCam, xCentroObj, yCentroObj, zCentroObj, 0, 0, 1);
    EXPECT_EQ(proyeccion, matrizGL(GL_PROJECTION_MATRIX));
    EXPECT_EQ(vista, matrizGL(GL_MODELVIEW_MATRIX));
}

// A 30 m building drawn in millimetres, in metres and in kilometres is seen whole
// from the initial view and zoomed out, and its centre is not cut away when the eye
// comes within a tenth of the diagonal.
TEST(VistaCamara, ModelosEnCualquierUnidadSeVenEnteros) {
    for (double unidad : {1000.0, 1.0, 0.001}) {
        SCOPED_TRACE(unidad);
        ponerNudos({{30 * unidad, 0, 0}, {30 * unidad, 20 * unidad, 0},
                    {0, 20 * unidad, 15 * unidad}});
        funcionFronteraGraf();
        esperarCajaEntera(verCaja());
        for (int i = 0; i < 25; ++i) zoomOut();
        esperarCajaEntera(verCaja());
        while (distCamObj > diagonal / 10) zoomIn();
        EXPECT_EQ(verCruzEnElCentro().lineas.size(), 3u) << "centro recortado de cerca";
    }
}

// Orbited as far up as it goes, the camera still gives a finite view.
TEST(VistaCamara, VistaDefinidaEnLaElevacionMaxima) {
    ponerNudos({{10, 4, 3}});
    funcionFronteraGraf();
    clickCentro = -1;
    clickIzq = -1;
    mouseButton(1, 0, 0, 0);
    mouseMove(0, 5000);
    mouseButton(1, 1, 0, 5000);
    const CapturaVentana c = verCaja();
    ASSERT_FALSE(c.lineas.empty());
    for (const auto& l : c.lineas) EXPECT_TRUE(l.first.p.allFinite() && l.second.p.allFinite());
}

// Combinations with these names on the first node and in the table of the
// analysis the window shows, as the loader leaves both.
void ponerCombinaciones(const std::vector<std::string>& nombres) {
    ResultadoAnalisis analisis;
    for (const std::string& n : nombres) {
        nudo[0].setCombo(n, 1.0, "D");
        analisis.modelo.combinaciones.push_back({n, {1.0}, {"D"}});
    }
    mostrarAnalisis(analisis);
}

// The overlay: the reply and the command line at the bottom left, the heading and
// one line per combination at the top right, active combinations bright. One bitmap
// token per byte, and the matrix stack as it was.
TEST(VistaCamara, ElDialogoMuestraRespuestaLineaYCombos) {
    ponerNudos({{1, 0, 0}});
    ponerCombinaciones({"ELU", "SERV"});
    iniciarInterruptores();
    flags[primerCombo + 1] = 1;
    dialogo = "Ingrese Comando:";
    comando = "plo";
    changeSize(1000, 800);
    const int profundidad = profundidadModelview();
    const CapturaVentana c = capturarVentana([] { plotDialogo(); });
    EXPECT_EQ(profundidadModelview(), profundidad);

    const std::size_t consola = std::strlen("Ingrese Comando:\n/>plo");
    const std::size_t fijas = c.mapasDeBits.size() - consola - std::strlen("COMBOS ACTIVADOS:") -
                              std::strlen("ELU") - std::strlen("SERV");
    ASSERT_GT(fijas, 0u);
    ASSERT_LT(fijas, 80u);
    const Vertice& reply = c.mapasDeBits.front();
    EXPECT_LT(reply.p.x(), 200);
    EXPECT_LT(reply.p.y(), 80);
    EXPECT_EQ(reply.color, Eigen::Vector3d(0, 1, 0));
    // The last two lines are the combinations, dim ELU then bright SERV.
    const std::size_t serv = c.mapasDeBits.size() - 4, elu = serv - 3;
    EXPECT_GT(c.mapasDeBits[elu].p.x(), 800);
    EXPECT_GT(c.mapasDeBits[elu].p.y(), 700);
    EXPECT_GT(c.mapasDeBits[elu].p.y(), c.mapasDeBits[serv].p.y());
    EXPECT_LT((c.mapasDeBits[elu].color - Eigen::Vector3d(0, 0.3, 0.05)).norm(), 1e-3);
    EXPECT_LT((c.mapasDeBits[serv].color - Eigen::Vector3d(0, 1, 0.2)).norm(), 1e-3);

    // Without nodes there is nothing to list and nothing is read.
    nudo.clear();
    noNudos = 0;
    const CapturaVentana vacio = capturarVentana([] { plotDialogo(); });
    EXPECT_EQ(vacio.mapasDeBits.size(), c.mapasDeBits.size() - 7);
    dialogo = dialogoInicial;
    comando.clear();
}

// A second-order model says so under the combinations, in one more line.
TEST(VistaCamara, ElDialogoDiceSegundoOrden) {
    ponerNudos({{1, 0, 0}});
    ponerCombinaciones({"ELU"});
    iniciarInterruptores();
    changeSize(1000, 800);
    const CapturaVentana primero = capturarVentana([] { plotDialogo(); });
    ResultadoAnalisis analisis = analisisMostrado();
    analisis.modelo.segundoOrden = true;
    mostrarAnalisis(analisis);
    const CapturaVentana segundo = capturarVentana([] { plotDialogo(); });
    mostrarAnalisis(ResultadoAnalisis{});
    const std::size_t texto = std::strlen("segundo orden");
    ASSERT_EQ(segundo.mapasDeBits.size(), primero.mapasDeBits.size() + texto);
    // Its glyphs close the overlay, at the top right below the combination ELU.
    const Vertice& elu = segundo.mapasDeBits[segundo.mapasDeBits.size() - texto - 3];
    const Vertice& inicio = segundo.mapasDeBits[segundo.mapasDeBits.size() - texto];
    EXPECT_GT(inicio.p.x(), 800);
    EXPECT_LT(inicio.p.y(), elu.p.y());
}

// A model that mixes orders says each combination's beside its name, on its
// line, and nothing under them.
TEST(VistaCamara, ElDialogoDiceElOrdenDeCadaCombinacionSiSeMezclan) {
    ponerNudos({{1, 0, 0}});
    ponerCombinaciones({"ELU", "SERV"});
    iniciarInterruptores();
    changeSize(1000, 800);
    const CapturaVentana unOrden = capturarVentana([] { plotDialogo(); });
    ResultadoAnalisis analisis = analisisMostrado();
    analisis.modelo.combinaciones[0].segundoOrden = true;
    mostrarAnalisis(analisis);
    const CapturaVentana mezcla = capturarVentana([] { plotDialogo(); });
    mostrarAnalisis(ResultadoAnalisis{});
    const std::size_t elu = std::strlen("ELU (segundo orden)");
    const std::size_t serv = std::strlen("SERV (primer orden)");
    ASSERT_EQ(mezcla.mapasDeBits.size(), unOrden.mapasDeBits.size() + elu + serv - 7);
    // The overlay ends with the two lines, each one's glyphs left to right on it.
    const std::size_t inicioServ = mezcla.mapasDeBits.size() - serv, inicioElu = inicioServ - elu;
    for (const auto& [inicio, largo] : {std::pair{inicioElu, elu}, std::pair{inicioServ, serv}}) {
        const Vertice& primero = mezcla.mapasDeBits[inicio];
        const Vertice& ultimo = mezcla.mapasDeBits[inicio + largo - 1];
        EXPECT_GT(primero.p.x(), 800);
        EXPECT_EQ(ultimo.p.y(), primero.p.y());
        EXPECT_GT(ultimo.p.x(), primero.p.x());
    }
    EXPECT_GT(mezcla.mapasDeBits[inicioElu].p.y(), mezcla.mapasDeBits[inicioServ].p.y());
}

// A whole frame keeps the matrix stack balanced, with a result drawing on.
TEST(VistaCamara, UnCuadroCompletoDejaLaPilaComoEstaba) {
    ponerNudos({{0, 0, 0}, {4, 0, 3}});
    noBarras = 0;
    barra.clear();
    noCombos = 0;
    iniciarInterruptores();
    flags[verNumerosNudos] = flags[verMomentoY] = 1;
    ajustarListasVisibles();
    funcionFronteraGraf();
    changeSize(1000, 800);
    const int profundidad = profundidadModelview();
    const CapturaVentana c = capturarVentana([] { draw(); });
    EXPECT_EQ(profundidadModelview(), profundidad);
    EXPECT_FALSE(c.mapasDeBits.empty());
    iniciarInterruptores();
}

// What is drawn lies where the right click and the labels look for it: each
// corner of the box on the pixel aPantalla gives, in perspective and in the
// orthographic projection. Only the orthographic view shows what lies behind an
// eye zoomed in past it, again where aPantalla says.
TEST(VistaCamara, ElDibujoCaeDondeLoBuscaElClic) {
    ponerNudos({{12, 0, 0}, {12, 8, 0}, {0, 8, 6}});
    for (Proyeccion proyeccion : {Proyeccion::perspectiva, Proyeccion::ortografica}) {
        SCOPED_TRACE(static_cast<int>(proyeccion));
        funcionFronteraGraf();
        ponerProyeccion(proyeccion);
        const CapturaVentana caja = verCaja();
        ASSERT_EQ(caja.lineas.size(), 12u);
        for (const auto& l : caja.lineas) {
            for (const Vertice* v : {&l.first, &l.second}) {
                double menor = 1e9;
                for (double x : {xMin, xMax})
                    for (double y : {yMin, yMax})
                        for (double z : {zMin, zMax}) {
                            const PuntoPantalla p = aPantalla({x, y, z});
                            menor = std::min(menor, std::hypot(p.x - v->p.x(), p.y - v->p.y()));
                        }
                EXPECT_LT(menor, 1e-3) << v->p.transpose();
            }
        }

        for (int i = 0; i < 30; ++i) zoomIn();
        const Eigen::Vector3d ojo(xCam, yCam, zCam), centro(xCentroObj, yCentroObj, zCentroObj);
        // As far behind the eye as the centre is ahead of it.
        const Eigen::Vector3d detras = ojo - (centro - ojo);
        const CapturaVentana c = capturarVentana([&] {
            aplicarProyeccion();
            aplicarCamara();
            glBegin(GL_LINES);
            glVertex3d(detras.x() - 0.01, detras.y(), detras.z());
            glVertex3d(detras.x() + 0.01, detras.y(), detras.z());
            glEnd();
        });
        if (proyeccion == Proyeccion::perspectiva) {
            EXPECT_TRUE(c.lineas.empty());
            continue;
        }
        ASSERT_EQ(c.lineas.size(), 1u);
        const PuntoPantalla p = aPantalla(detras);
        EXPECT_GT(p.profundidad, 0);
        const Eigen::Vector3d medio = (c.lineas[0].first.p + c.lineas[0].second.p) / 2;
        EXPECT_NEAR(medio.x(), p.x, 1e-3);
        EXPECT_NEAR(medio.y(), p.y, 1e-3);
    }
    funcionFronteraGraf();
}
