/*
 * Finds the visible member drawn nearest a window point and builds a text describing it. The text
 * holds the member's number, section and length, plus the end forces in local axes for the first
 * combination that is drawn. seleccionarEn stores that text in a file-level string that
 * textoSeleccion returns until the next selection.
 */
#include "visor/seleccion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analisis/combinacionSismica.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/combos.h"
#include "visor/dibujoComun.h"
#include "visor/proyeccion.h"
#include "visor/rotulos.h"

namespace {

std::string seleccion;

// Projection of p onto the segment, clamped to its ends: for a = (0,0), b = (10,0) and p = (15,3),
// t = 1 and the distance is √34 ≈ 5.83. A segment of zero length measures from a.
double distanciaASegmento(const Eigen::Vector2d& p, const Eigen::Vector2d& a,
                          const Eigen::Vector2d& b) {
    const Eigen::Vector2d ab = b - a;
    const double l2 = ab.squaredNorm();
    const double t = l2 > 0 ? std::clamp((p - a).dot(ab) / l2, 0.0, 1.0) : 0.0;
    return (a + t * ab - p).norm();
}

// -1 when no combination is drawn.
int primerComboDibujado() {
    for (int j = 0; j < combosDibujables(); ++j)
        if (comboDibujado(j)) return j;
    return -1;
}

// Six values from rows fila to fila + 5 of column j, with at least two decimals, each shown as "0"
// when only zeros would appear.
std::string fuerzas(const char* extremo, const Eigen::MatrixXd& f, int fila, int j) {
    static const char* const nombres[6] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
    std::string t = extremo;
    for (int k = 0; k < 6; ++k) {
        t += std::string("  ") + nombres[k] + "=" + numeroLegible(textoFijo(f(fila + k, j), std::max(precision, 2)));
    }
    return t;
}

}  // namespace

int barraEnPantalla(int x, int y, double toleranciaPx) {
    // The y input counts from the top, but aPantalla counts from the bottom-left corner, so y is
    // turned around.
    const Eigen::Vector2d p(x, altoVentana() - y);
    const VistaDeCamara vista;
    int mejor = -1;
    // Starting at the tolerance, a member farther than toleranciaPx from the point is never
    // chosen.
    double menor = toleranciaPx, delante = 0;
    for (int i = 0; i < noBarras && i < static_cast<int>(barra.size()); ++i) {
        if (!barraVisible(i)) continue;
        const objBarra3d& b = barra[i];
        const PuntoPantalla a = vista.aPantalla({b.getXi(), b.getYi(), b.getZi()});
        const PuntoPantalla c = vista.aPantalla({b.getXf(), b.getYf(), b.getZf()});
        if (a.profundidad <= 0 || c.profundidad <= 0) continue;
        const double d = distanciaASegmento(p, {a.x, a.y}, {c.x, c.y});
        const double profundidad = (a.profundidad + c.profundidad) / 2;
        // Within a tenth of a pixel of the nearest, members lie on the same pixels.
        const bool mismosPixeles = mejor >= 0 && std::abs(d - menor) < 0.1;
        // Near-ties go to the member nearer the eye. Otherwise, with an equal distance, the later
        // member wins.
        if (mismosPixeles ? profundidad < delante : d <= menor) {
            menor = d;
            mejor = i;
            delante = profundidad;
        }
    }
    return mejor;
}

std::string describirBarra(int i) {
    objBarra3d& b = barra[static_cast<std::size_t>(i)];
    std::string t = "Barra " + std::to_string(b.getNoBarraUsuario()) + "  sección " +
                    (b.getBoolSeccion() ? b.getNombreDeSeccion() : std::string("(sin sección)")) +
                    "  L=" + textoFijo(b.getLongitud(), std::max(precision, 2));
    const int j = primerComboDibujado();
    if (j < 0) return t + "\nActive un combo para ver sus fuerzas en los extremos.";
    const Eigen::MatrixXd f = fuerzasExtremosConSismo(b, analisisMostrado());
    // Rows 0 to 5 are read as the start and rows 6 to 11 as the end. Too few rows, or no column
    // for the combination, leaves only the first line.
    if (j >= f.cols() || f.rows() < 12) return t;
    return t + "\nCombo " + analisisMostrado().nombreCombinacion(j) + ", ejes locales:\n" +
           fuerzas("inicio:", f, 0, j) + "\n" + fuerzas("final: ", f, 6, j);
}

void seleccionarEn(int x, int y) {
    // A tolerance of 6 pixels. With no member in reach, the selection text becomes empty.
    const int i = barraEnPantalla(x, y, 6.0);
    seleccion = i < 0 ? std::string() : describirBarra(i);
}

const std::string& textoSeleccion() { return seleccion; }
