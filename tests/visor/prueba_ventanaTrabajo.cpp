// The window for real work, drawn whole by the display callback: failures on the
// overlay after F5, labels never mirrored, zeros as 0, the colours of a second
// combination, and the picture written by captura.
#include <GL/freeglut.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "capturaGL.h"
#include "prueba_dibujoComun.h"
#include "analisis/leerYResolver.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/analisisMostrado.h"
#include "visor/captura.h"
#include "visor/consolaComandos.h"
#include "visor/elementosPlot.h"
#include "visor/dibujoComun.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/pasadaGuardada.h"
#include "visor/primitivas.h"
#include "visor/proyeccion.h"
#include "tests/unidad/modelosVentana.h"

namespace {

// The same portal braced by a fourth member on its diagonal.
const char* const kPorticoArriostrado = R"(
nudos: 1 0 0 0  2 0 0 3  3 4 0 3  4 4 0 0
barras: 7 1 2  8 2 3  9 4 3  10 1 3
seccionRectangular: V 0.3 0.5 2.0e7 0.2 24  7 8 9 10
apoyo: 1 1 1 1 1 1  1 4
distribuidaLocalY: D -10 -10  8
combo: ELU 1.4 D
combo: DOBLE 2.8 D
precision: 2
)";

const Eigen::Vector3d kRojizo(0.7, 0.2, 0), kFallo(1, 0.2, 0.2);

std::string ruta() { return rutaDeVentana("ventanaTrabajo"); }

}  // namespace

// After F5 on a mechanism or a missing file the overlay says so in red at the top
// left and no moment diagram is drawn (the zero results would look believable);
// the next good F5 clears the message and draws the diagram again.
TEST(VentanaTrabajo, FallosEnRojoTrasF5) {
    std::ifstream f(std::string(VELMORA_MODELOS_PRUEBA) + "/solver_mecanismo.txt");
    const std::string mecanismo((std::istreambuf_iterator<char>(f)), {});
    for (const char* contenido : {mecanismo.c_str(), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(contenido ? "mecanismo" : "sin archivo");
        const CapturaVentana c = recargarYDibujar(contenido, {0});
        EXPECT_GT(cuantos(c.mapasDeBits, kFallo), 20);
        for (const Vertice& v : c.mapasDeBits) {
            if ((v.color - kFallo).norm() < 2e-3) {
                EXPECT_GT(v.p.y(), 600);
            }
        }
        EXPECT_EQ(cuantas(c.lineas, kRojizo), 0);
    }
    const CapturaVentana bien = recargarYDibujar(kPorticoDosCombos.c_str(), {0});
    EXPECT_EQ(cuantos(bien.mapasDeBits, kFallo), 0);
    EXPECT_GT(cuantas(bien.lineas, kRojizo), 0);
}

// Rows of text in a colour on the overlay (glyphs of one row share their height).
std::size_t renglones(const std::vector<Vertice>& mapas, const Eigen::Vector3d& color) {
    std::set<double> y;
    for (const Vertice& v : mapas)
        if ((v.color - color).norm() < 2e-3) y.insert(v.p.y());
    return y.size();
}

// F5 on a file that has vanished keeps the model on screen, says so in red under
// the reason and draws none of its results; the next good F5 shows the new model
// and its diagram, and the message is gone.
TEST(VentanaTrabajo, ModeloAnteriorTrasF5SinArchivo) {
    const Eigen::Vector3d gris(0.5, 0.5, 0.5);
    const CapturaVentana antes = recargarYDibujar(kPorticoDosCombos.c_str(), {0});
    const int barrasAntes = cuantas(antes.lineas, gris);
    ASSERT_GT(barrasAntes, 0);

    const CapturaVentana sinArchivo = recargarYDibujar(nullptr, {0}, false);
    EXPECT_EQ(cuantas(sinArchivo.lineas, gris), barrasAntes);
    EXPECT_EQ(cuantas(sinArchivo.lineas, kRojizo), 0);
    EXPECT_EQ(renglones(sinArchivo.mapasDeBits, kFallo),
              mensajeDeFallo(analisisMostrado(), 6).size() + 1);

    const CapturaVentana despues = recargarYDibujar(kPorticoArriostrado, {0});
    EXPECT_EQ(renglones(despues.mapasDeBits, kFallo), 0u);
    EXPECT_GT(cuantas(despues.lineas, gris), barrasAntes);
    EXPECT_GT(cuantas(despues.lineas, kRojizo), 0);
}

// From the second active combination on, the diagram is drawn in a hue of its own
// and the combination list shows that name in it; the first keeps its colours.
TEST(VentanaTrabajo, ColoresDeUnSegundoCombo) {
    const CapturaVentana c = recargarYDibujar(kPorticoDosCombos.c_str(), {0, 1});
    Color segundo;
    {
        TinteDeCombo tinte(1);
        segundo = conTinte({0.7, 0.2, 0});
    }
    const Eigen::Vector3d otro(segundo.r, segundo.g, segundo.b);
    EXPECT_GT((otro - kRojizo).norm(), 0.3);
    EXPECT_EQ(cuantas(c.lineas, kRojizo), 60);  // 20 segments on each of 3 members
    EXPECT_EQ(cuantas(c.lineas, otro), 60);
    const Color lista = colorDeCombo(1);
    EXPECT_EQ(cuantos(c.mapasDeBits, Eigen::Vector3d(lista.r, lista.g, lista.b)),
              static_cast<int>(std::string("DOBLE").size()));
    EXPECT_EQ(cuantos(c.mapasDeBits, Eigen::Vector3d(0, 1, 0.2)), 3);  // ELU, the first
}

// A text written in a member's plane is drawn on the screen's plane: seen from the
// front or from the back, an "L" has its foot to the right of its stem (text
// direction along the screen's +x) and its stem going up. A value that rounds to
// zero is written 0.
TEST(VentanaTrabajo, RotulosNuncaEspejadosYCeros) {
    recargarYDibujar(kPorticoDosCombos.c_str(), {});
    for (double lado : {-1.0, 1.0}) {
        SCOPED_TRACE(lado);
        xCam = 2;
        yCam = 20 * lado;
        zCam = 1.5;
        PasadaGuardada pasada;
        const CapturaVentana c = capturarVentana([&] {
            aplicarProyeccion();
            aplicarCamara();
            pasada.actualizar({lado}, [] {
                glColor3d(1, 1, 1);
                glPushMatrix();
                glRotated(90, 1, 0, 0);  // the plane x-z, seen mirrored from +y
                drawTextoEscalado(2, 1.5, 0, "L", 0.8, 1);
                glColor3d(0, 1, 1);
                drawNumFloat(0, 0, 0, -0.001, 2, 0.5, 1);
                glPopMatrix();
            });
            dibujarRotulos({&pasada.rotulos()});
        });
        ASSERT_EQ(pasada.rotulos().size(), 2u);
        EXPECT_EQ(pasada.rotulos()[1].texto, "0");
        double pieMin = 1e9, pieMax = -1e9, fusteX = 0, fusteArriba = -1e9, pieY = 0;
        for (const auto& l : c.lineas) {
            if ((l.first.color - Eigen::Vector3d(1, 1, 1)).norm() > 1e-3) continue;
            const Eigen::Vector3d d = l.second.p - l.first.p;
            if (std::abs(d.y()) < 1e-3) {  // the foot
                pieMin = std::min({pieMin, l.first.p.x(), l.second.p.x()});
                pieMax = std::max({pieMax, l.first.p.x(), l.second.p.x()});
                pieY = l.first.p.y();
            } else if (std::abs(d.x()) < 1e-3) {  // the stem
                fusteX = l.first.p.x();
                fusteArriba = std::max(l.first.p.y(), l.second.p.y());
            }
        }
        EXPECT_NEAR(pieMin, fusteX, 0.5);
        EXPECT_GT(pieMax, fusteX + 5);
        EXPECT_GT(fusteArriba, pieY + 5);
    }
}

// The deformed shape writes a node's six values in exponent notation, where the
// rounding residue of the solve would still show digits: the sideways
// translation and the rotations out of the plane of the portal (about 1e-19
// here) are written 0, never -0 or 1e-19, while the real values keep theirs.
// Uz is the shortening of a column, N L / (E A) = 28 x 3 / (2e7 x 0.15).
TEST(VentanaTrabajo, ResiduoDeLaDeformadaSeEscribeCero) {
    recargarYDibujar(kPorticoDosCombos.c_str(), {});
    flags[verValores] = 1;
    nudosAislados << 0, 1, 0, 0;  // node 2 alone
    PasadaGuardada pasada;
    capturarVentana([&] {
        aplicarProyeccion();
        aplicarCamara();
        pasada.actualizar({1}, [] { plotDeformada(0, 100); });
    });
    std::vector<std::string> textos;
    for (const Rotulo& r : pasada.rotulos()) textos.push_back(r.texto);
    ASSERT_EQ(textos.size(), 7u);  // the header, Ux, Uy, Uz, Gx, Gy, Gz
    EXPECT_EQ(textos[2], "0");
    EXPECT_EQ(textos[3], "-2.80e-05");
    EXPECT_EQ(textos[4], "0");
    EXPECT_EQ(textos[6], "0");
    EXPECT_NE(textos[1], "0");  // Ux and Gy: the beam bends the columns inwards
    EXPECT_NE(textos[5], "0");
    iniciarInterruptores();
    mostrarTodo();
}

// "captura FILE.png" writes the view of the frame just drawn: a PNG of the
// window's size whose pixels show the members' grey, without the overlay's dark
// bands; "captura completa FILE.png" writes them too.
TEST(VentanaTrabajo, CapturaEscribeElPngDeLaVentana) {
    recargarYDibujar(kPorticoDosCombos.c_str(), {});
    changeSize(320, 240);
    const std::string png = ruta() + ".png";
    auto contar = [&png](int r, int g, int b) {
        png_image imagen{};
        imagen.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&imagen, png.c_str()));
        imagen.format = PNG_FORMAT_RGB;
        std::vector<unsigned char> pixeles(PNG_IMAGE_SIZE(imagen));
        EXPECT_TRUE(png_image_finish_read(&imagen, nullptr, pixeles.data(), 0, nullptr));
        EXPECT_EQ(imagen.width, 320u);
        EXPECT_EQ(imagen.height, 240u);
        int n = 0;
        for (std::size_t i = 0; i + 2 < pixeles.size(); i += 3)
            n += std::abs(pixeles[i] - r) <= 1 && std::abs(pixeles[i + 1] - g) <= 1 &&
                 std::abs(pixeles[i + 2] - b) <= 1;
        return n;
    };
    pedirCaptura(png, AlcanceCaptura::vista);
    draw();
    EXPECT_FALSE(capturaPendiente());
    EXPECT_EQ(dialogo.rfind("Captura guardada en " + png, 0), 0u) << dialogo;
    EXPECT_GT(contar(128, 128, 128), 50);
    EXPECT_EQ(contar(26, 26, 31), 0);  // the overlay's bands
    pedirCaptura(png, AlcanceCaptura::completa);
    draw();
    EXPECT_GT(contar(128, 128, 128), 50);
    EXPECT_GT(contar(26, 26, 31), 1000);
    std::filesystem::remove(png);
    dialogo = dialogoInicial;
    changeSize(1000, 800);
}
