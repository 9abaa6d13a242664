/*
 * Labels are recorded while a pass is kept and placed on screen every frame. registrarRotulo keeps
 * each text with its anchor carried into the pass's frame, the current colour, the current line
 * offset and the current member, all read from file-level state that the register, member and line
 * calls set beforehand. colocarRotulos projects every label through a single VistaDeCamara and
 * drops those behind the eye, too small, on a short member or off the window. It slides member
 * labels past cells already taken in an Ocupacion grid. dibujarRotulos then writes the placed
 * labels in window pixels.
 */
#include "visor/rotulos.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>

#include "elementos/objBarra3d.h"
#include "visor/marcoDePasada.h"
#include "visor/proyeccion.h"

namespace {

// Not owned: points at the caller's vector, and being non-null is what makes the text primitives
// record instead of draw.
std::vector<Rotulo>* registro = nullptr;
// Read when each label is recorded, so the member and line must be set before the drawing call
// that writes the text.
const objBarra3d* barraActual = nullptr;
double renglonActual = 0;

// Same font figures as the primitives: the full height of
// GLUT_STROKE_MONO_ROMAN and its fixed advance, in font units.
constexpr double escalaFuente = 0.006562541015881349;
constexpr double avanceCaracter = 104.76;

// Pixels of the screen taken by labels already drawn this frame, in cells.
class Ocupacion {
public:
    // One extra column and row covers the partial cell at the edge: a 1000 x 800 window gets 251 x
    // 201 cells of 4 pixels.
    Ocupacion(int ancho, int alto)
        : columnas_(ancho / kCelda + 1), filas_(alto / kCelda + 1),
          celdas_(static_cast<std::size_t>(columnas_ * filas_), false) {}

    // A rectangle lying wholly off the grid clamps to an empty range and counts as free.
    bool libre(double x0, double y0, double x1, double y1) const {
        bool l = true;
        recorrer(x0, y0, x1, y1, [&](std::size_t k) { l = l && !celdas_[k]; });
        return l;
    }
    void ocupar(double x0, double y0, double x1, double y1) {
        recorrer(x0, y0, x1, y1, [&](std::size_t k) { celdas_[k] = true; });
    }

private:
    static constexpr int kCelda = 4;
    template <class F>
    void recorrer(double x0, double y0, double x1, double y1, F f) const {
        // Cell of a pixel coordinate by integer division, clamped to the grid: x from 9 to 17
        // covers columns 2 to 4.
        const int c0 = std::max(0, static_cast<int>(x0) / kCelda);
        const int c1 = std::min(columnas_ - 1, static_cast<int>(x1) / kCelda);
        const int f0 = std::max(0, static_cast<int>(y0) / kCelda);
        const int f1 = std::min(filas_ - 1, static_cast<int>(y1) / kCelda);
        for (int fi = f0; fi <= f1; ++fi)
            for (int c = c0; c <= c1; ++c) f(static_cast<std::size_t>(fi * columnas_ + c));
    }
    int columnas_, filas_;
    std::vector<bool> celdas_;
};

// Where the label's text starts on screen, before any slide; false when it is
// not drawn (behind the eye, too small, or on a member too short on screen).
bool colocar(const VistaDeCamara& vista, const Rotulo& r, Colocacion& c) {
    const PuntoPantalla p = vista.aPantalla(r.ancla);
    if (p.profundidad <= 0) return false;
    // Model height over model units per pixel: a height of 0.5 at 0.01 units per pixel is 50
    // pixels.
    c.alturaPx = r.altura / unidadesPorPixel(p.profundidad);
    if (c.alturaPx < alturaMinimaRotuloPx) return false;
    if (r.deBarra) {
        const PuntoPantalla a = vista.aPantalla(r.inicioBarra), b = vista.aPantalla(r.finBarra);
        // Only when both ends are in front of the eye. A member crossing behind it is not skipped
        // for its length.
        if (a.profundidad > 0 && b.profundidad > 0 &&
            std::hypot(a.x - b.x, a.y - b.y) < largoMinimoBarraPx) {
            return false;
        }
    }
    // Pixels per font unit times the fixed advance, times the glyph count: 20 pixels high and 5
    // characters give 20 × 0.6875 × 5 = 68.75 pixels.
    c.anchoPx = c.alturaPx * escalaFuente * avanceCaracter * static_cast<double>(r.texto.size());
    c.x = p.x;
    if (r.alineacion == 2) c.x -= c.anchoPx / 2;
    if (r.alineacion == 3) c.x -= c.anchoPx;
    // Screen y grows upwards, so each line of offset lowers the text by one height.
    c.y = p.y - r.renglon * c.alturaPx;
    return true;
}

// A member's label that would cover another is moved along the member, towards
// its other end, a line height at a time, for at most half the member.
void apartar(const VistaDeCamara& vista, const Rotulo& r, Colocacion& c, const Ocupacion& o) {
    auto libre = [&](double x, double y) {
        return o.libre(x, y, x + c.anchoPx, y + c.alturaPx);
    };
    // Labels not written for a member keep their place even when they cover others.
    if (!r.deBarra || libre(c.x, c.y)) return;
    const PuntoPantalla a = vista.aPantalla(r.inicioBarra), b = vista.aPantalla(r.finBarra);
    const PuntoPantalla p = vista.aPantalla(r.ancla);
    Eigen::Vector2d eje(b.x - a.x, b.y - a.y);
    const double largo = eje.norm();
    if (largo == 0) return;
    eje /= largo;
    // Towards the end farther from the anchor.
    if (std::hypot(p.x - b.x, p.y - b.y) < std::hypot(p.x - a.x, p.y - a.y)) eje = -eje;
    // With a 10 pixel height on a member 100 pixels long, it tries 12, 24, 36 and 48 pixels along.
    // If none is free, the label stays where it was and overlaps.
    const double paso = 1.2 * c.alturaPx;
    for (double d = paso; d <= largo / 2; d += paso) {
        const double x = c.x + d * eje.x(), y = c.y + d * eje.y();
        if (libre(x, y)) {
            c.x = x;
            c.y = y;
            return;
        }
    }
}

void escribir(const Colocacion& c) {
    const Rotulo& r = *c.rotulo;
    // The colour kept when the label was recorded, not the colour current now.
    glColor3f(r.color.x(), r.color.y(), r.color.z());
    glPushMatrix();
    glTranslated(c.x, c.y, 0);
    const double s = c.alturaPx * escalaFuente;
    glScaled(s, s, s);
    for (unsigned char ch : r.texto) glutStrokeCharacter(GLUT_STROKE_MONO_ROMAN, ch);
    glPopMatrix();
}

}  // namespace

void empezarRegistroRotulos(std::vector<Rotulo>* destino) { registro = destino; }

void terminarRegistroRotulos() { registro = nullptr; }

bool registrandoRotulos() { return registro != nullptr; }

void registrarRotulo(double x, double y, double z, const std::string& texto, double h,
                     int alineacion) {
    if (!registro) return;
    // Carries the point from the current drawing frame into the pass's frame, dividing by w for a
    // homogeneous result.
    const Eigen::Vector4d p = marcoRelativo() * Eigen::Vector4d(x, y, z, 1);
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    Rotulo r{p.head<3>() / p.w(), texto, h, alineacion, Eigen::Vector3f(color[0], color[1], color[2]),
             renglonActual, barraActual != nullptr, Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero()};
    if (barraActual) {
        // The member's ends are kept with the label so that each frame can measure it on screen
        // and slide along it.
        r.inicioBarra = {barraActual->getXi(), barraActual->getYi(), barraActual->getZi()};
        r.finBarra = {barraActual->getXf(), barraActual->getYf(), barraActual->getZf()};
    }
    registro->push_back(std::move(r));
}

void setBarraDeRotulos(const objBarra3d* b) { barraActual = b; }
const objBarra3d* getBarraDeRotulos() { return barraActual; }

// Saving the previous offset and restoring it in the destructor lets these nest.
RenglonDeRotulos::RenglonDeRotulos(double renglones) : anterior_(renglonActual) {
    renglonActual = renglones;
}
RenglonDeRotulos::~RenglonDeRotulos() { renglonActual = anterior_; }

std::string numeroLegible(const std::string& numero) {
    // Only the part before any exponent is checked: "-0.00" and "0.000e+00" become "0", while
    // "1.5e-03" stays.
    const std::size_t fin = numero.find_first_of("eE");
    const std::string mantisa = numero.substr(0, fin);
    return mantisa.find_first_of("123456789") == std::string::npos ? "0" : numero;
}

std::vector<Colocacion> colocarRotulos(std::initializer_list<const std::vector<Rotulo>*> listas) {
    const int ancho = anchoVentana(), alto = altoVentana();
    Ocupacion ocupacion(ancho, alto);
    const VistaDeCamara vista;
    std::vector<Colocacion> colocados;
    for (const std::vector<Rotulo>* rotulos : listas) {
        for (const Rotulo& r : *rotulos) {
            Colocacion c{&r, 0, 0, 0, 0};
            if (!colocar(vista, r, c)) continue;
            // The window test runs before sliding, so a label that starts off the window is never
            // slid onto it.
            if (c.x > ancho || c.y > alto || c.x + c.anchoPx < 0 || c.y + c.alturaPx < 0) continue;
            apartar(vista, r, c, ocupacion);
            // The cells are taken even when no free place was found, so later labels avoid this
            // one too.
            ocupacion.ocupar(c.x, c.y, c.x + c.anchoPx, c.y + c.alturaPx);
            colocados.push_back(c);
        }
    }
    return colocados;
}

void dibujarRotulos(std::initializer_list<const std::vector<Rotulo>*> listas) {
    const std::vector<Colocacion> colocados = colocarRotulos(listas);
    // The window-pixel matrices last until the end of the function, after every label is written.
    const CoordenadasDePantalla pantalla;
    glLineWidth(1);
    for (const Colocacion& c : colocados) escribir(c);
}
