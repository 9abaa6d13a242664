// A kept pass, replayed, draws the lines its drawings draw directly: the same
// segments in the same colours, wherever they were drawn from (frames turned,
// moved and scaled, strips, thick and thin strokes in turn).
#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "capturaGL.h"
#include "visor/pasadaGuardada.h"
#include "visor/primitivas.h"
#include "visor/trazos.h"

namespace {

void dibujoDePrueba() {
    glColor3d(0.8, 0.8, 0.3);
    drawFlecha(1, 2, 3, 4, 6, 3, 0.5);
    glPushMatrix();
    glTranslated(10, -5, 2);
    glRotated(30, 1, 1, 0);
    glScaled(2, 2, 2);
    glLineWidth(3);
    plotArcoXY(1.5, 0, 270);
    glColor3d(0.2, 0.9, 0.1);
    glLineWidth(1);
    {
        Trazo t(GL_LINES);
        t.vertice(0, 0, 0);
        t.vertice(1, 1, 1);
        t.vertice(7, 7, 7);  // without its pair: nothing
    }
    glPopMatrix();
    glLineWidth(3);
    Trazo t(GL_LINES, Union::colineales);
    t.vertice(-3, 0, 0);
    t.vertice(-2, 0, 0);
}

// The segments as sortable rows: ends in a fixed order, then colour.
std::vector<std::vector<double>> filas(const Captura& c) {
    std::vector<std::vector<double>> f;
    for (const SegmentoCapturado& s : c.segmentos) {
        Eigen::Vector3d a = s.a, b = s.b;
        if (std::lexicographical_compare(b.data(), b.data() + 3, a.data(), a.data() + 3))
            std::swap(a, b);
        f.push_back({a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), s.color.x(), s.color.y(),
                     s.color.z()});
    }
    std::sort(f.begin(), f.end());
    return f;
}

}  // namespace

TEST(PasadaGuardada, RepetidaDibujaLoMismoQueElDibujoDirecto) {
    const Captura directa = capturar(dibujoDePrueba, 20);
    PasadaGuardada pasada;
    capturar([&] { pasada.actualizar({1}, dibujoDePrueba); }, 20);
    const Captura repetida = capturar([&] { pasada.dibujar(); }, 20);
    const auto a = filas(directa), b = filas(repetida);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 10u);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k < a[i].size(); ++k) EXPECT_NEAR(a[i][k], b[i][k], 1e-4) << i;
}
