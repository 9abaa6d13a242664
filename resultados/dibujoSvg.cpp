/*
 * Draws the model and its bending-moment diagrams as inline SVG strings in an isometric view.
 * Lienzo collects shapes into a text body while it tracks their projected extent. svg() then wraps
 * that body in a viewBox fitting the extent plus a margin. Marks, text and strokes are sized as
 * fractions of the model size, so they scale with the picture. coloresSecciones gives palette
 * colours by first appearance of each section name, and svgModelo uses them for the members.
 * svgMomento draws every member's axis and a filled diagram sampled at 21 stations, adding the
 * seismic part where there is one.
 */
#include "resultados/dibujoSvg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <Eigen/Dense>

#include "analisis/combinacionSismica.h"
#include "modelo/globales.h"
#include "resultados/nombresResultados.h"
#include "resultados/paginaHtml.h"

namespace {

// Orthographic view along (-1, -1, -1): screen right is (1, -1, 0)/sqrt 2 and
// screen up (-1, -1, 2)/sqrt 6; SVG's y grows downwards.
Eigen::Vector2d proyectar(const Eigen::Vector3d& p) {
    // (1, 1, 1), the view direction, lands on (0, 0); (0, 0, 1) lands on (0, -0.816), which is
    // upwards on screen because y is negated.
    return {(p.x() - p.y()) / std::sqrt(2.0), -(2 * p.z() - p.x() - p.y()) / std::sqrt(6.0)};
}

Eigen::Vector3d posicionNudo(const objNudo3d& n) { return {n.getX(), n.getY(), n.getZ()}; }
Eigen::Vector3d inicio(const objBarra3d& b) { return {b.getXi(), b.getYi(), b.getZi()}; }
Eigen::Vector3d fin(const objBarra3d& b) { return {b.getXf(), b.getYf(), b.getZf()}; }

// The size that sets text and marks: the model's, or 1 for a model without one.
double tamanoDibujo() {
    const double d = tamanoModelo();
    return d > 0 ? d : 1.0;
}

// Shapes collected first, written once their extent is known.
class Lienzo {
public:
    // tamano is the unit for mark size, text height, margin and stroke width.
    explicit Lienzo(double tamano) : tamano(tamano) {}

    void linea(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const std::string& color) {
        const Eigen::Vector2d p = proyectar(a), q = proyectar(b);
        abarcar(p);
        abarcar(q);
        cuerpo += "<line x1=\"" + n(p.x()) + "\" y1=\"" + n(p.y()) + "\" x2=\"" + n(q.x()) +
                  "\" y2=\"" + n(q.y()) + "\" stroke=\"" + color + "\"/>\n";
    }
    void poligono(const std::vector<Eigen::Vector3d>& puntos, const std::string& relleno) {
        cuerpo += "<polygon fill=\"" + relleno + "\" fill-opacity=\"0.45\" stroke=\"" + relleno +
                  "\" points=\"";
        for (const Eigen::Vector3d& p3 : puntos) {
            const Eigen::Vector2d p = proyectar(p3);
            abarcar(p);
            cuerpo += n(p.x()) + "," + n(p.y()) + " ";
        }
        cuerpo += "\"/>\n";
    }
    void punto(const Eigen::Vector3d& a, double lado, const std::string& color, bool cuadrado) {
        const Eigen::Vector2d p = proyectar(a);
        // Only a shape's anchor points enter the extent, not its radius, stroke or text; the
        // margin added in svg leaves room for them.
        abarcar(p);
        // lado is a fraction of tamano: lado 0.02 with tamano 10 gives r = 0.1, a mark 0.2 wide.
        const double r = lado * tamano / 2;
        if (cuadrado)
            cuerpo += "<rect x=\"" + n(p.x() - r) + "\" y=\"" + n(p.y() - r) + "\" width=\"" +
                      n(2 * r) + "\" height=\"" + n(2 * r) + "\" fill=\"" + color + "\"/>\n";
        else
            cuerpo += "<circle cx=\"" + n(p.x()) + "\" cy=\"" + n(p.y()) + "\" r=\"" + n(r) +
                      "\" fill=\"" + color + "\"/>\n";
    }
    void texto(const Eigen::Vector3d& a, const std::string& t) {
        const Eigen::Vector2d p = proyectar(a);
        abarcar(p);
        cuerpo += "<text x=\"" + n(p.x()) + "\" y=\"" + n(p.y()) + "\" font-size=\"" +
                  n(0.03 * tamano) + "\">" + textoXml(t) + "</text>\n";
    }

    std::string svg(const std::string& descripcion) const {
        // Margin is 6% of tamano, stroke width 0.3%, so both grow with the model.
        const double margen = 0.06 * tamano;
        const Eigen::Vector2d a = menor.array() - margen, b = mayor.array() + margen;
        const Eigen::Vector2d d = b - a;
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" viewBox=\"" + n(a.x()) +
               " " + n(a.y()) + " " + n(d.x()) + " " + n(d.y()) +
               "\" stroke-width=\"" + n(0.003 * tamano) +
               "\" style=\"width:100%;max-height:32em\">\n<title>" + textoXml(descripcion) +
               "</title>\n" + cuerpo + "</svg>\n";
    }

private:
    // Five significant digits keep the markup short.
    static std::string n(double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.5g", v);
        return buffer;
    }
    void abarcar(const Eigen::Vector2d& p) {
        menor = menor.cwiseMin(p);
        mayor = mayor.cwiseMax(p);
    }

    double tamano;
    // The extent starts at the opposite extremes, so the first point drawn sets both corners.
    Eigen::Vector2d menor = Eigen::Vector2d::Constant(std::numeric_limits<double>::max());
    Eigen::Vector2d mayor = Eigen::Vector2d::Constant(std::numeric_limits<double>::lowest());
    std::string cuerpo;
};

// Eight colours; a ninth section wraps round to the first.
const char* const paleta[] = {"#1f5fa8", "#c2571a", "#2e8b57", "#8a3ea0",
                              "#b8860b", "#00868b", "#a0522d", "#4b4b4b"};

std::map<std::string, std::string> colorPorSeccion() {
    std::map<std::string, std::string> r;
    // A map for lookup by name when members are drawn.
    for (const auto& [nombre, color] : coloresSecciones()) r[nombre] = color;
    return r;
}

void dibujarApoyos(Lienzo& lienzo) {
    for (const objNudo3d& n : nudo)
        if (tieneApoyo(n)) lienzo.punto(posicionNudo(n), 0.02, "#d00000", true);
}

// The two nodes of a link share their point: a zig-zag across it, along the
// screen's horizontal ((1, -1, 0) in the model) with its teeth along the
// screen's vertical ((-1, -1, 2)), as long as a support square is wide.
void dibujarEnlaces(Lienzo& lienzo, const std::vector<Enlace>& enlaces) {
    // With tamanoDibujo 10, the zig-zag is 0.4 long and reaches 0.1 to each side of its axis.
    const double largo = 0.04 * tamanoDibujo(), ancho = 0.01 * tamanoDibujo();
    const Eigen::Vector3d a = Eigen::Vector3d(1, -1, 0).normalized() * largo;
    const Eigen::Vector3d d = Eigen::Vector3d(-1, -1, 2).normalized() * ancho;
    const int dientes = 6;
    for (const Enlace& e : enlaces) {
        // Only nudoA is used, because both nodes of the link sit at this point.
        const Eigen::Vector3d centro = posicionNudo(nudo[static_cast<std::size_t>(e.nudoA)]);
        Eigen::Vector3d previo = centro - a / 2;
        for (int k = 1; k <= dientes; ++k) {
            // Vertices 1 to 5 alternate above and below the axis. Vertex 6 ends on the axis at
            // centre + a/2, so the figure is centred on the node.
            const double lado = k == dientes ? 0 : (k % 2 == 1 ? 1 : -1);
            const Eigen::Vector3d p = centro - a / 2 + a * k / dientes + lado * d;
            lienzo.linea(previo, p, "#b8860b");
            previo = p;
        }
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> coloresSecciones() {
    std::vector<std::pair<std::string, std::string>> r;
    for (const objBarra3d& b : barra) {
        // Empty names are entered too, so every member has a colour, with or without a section.
        const std::string s = b.getNombreDeSeccion();
        const bool nueva =
            std::none_of(r.begin(), r.end(), [&](const auto& p) { return p.first == s; });
        // The colour index is the number of sections already listed, taken modulo the palette
        // size.
        if (nueva) r.emplace_back(s, paleta[r.size() % (sizeof paleta / sizeof paleta[0])]);
    }
    return r;
}

std::string svgModelo(const std::vector<Enlace>& enlaces) {
    Lienzo lienzo(tamanoDibujo());
    const std::map<std::string, std::string> colores = colorPorSeccion();
    for (const objBarra3d& b : barra)
        lienzo.linea(inicio(b), fin(b), colores.at(b.getNombreDeSeccion()));
    // Nodes, supports and links are drawn after the members, so they lie on top.
    for (const objNudo3d& n : nudo) lienzo.punto(posicionNudo(n), 0.008, "#000000", false);
    dibujarApoyos(lienzo);
    dibujarEnlaces(lienzo, enlaces);
    return lienzo.svg("Modelo en vista isométrica");
}

std::string svgMomento(const ResultadoAnalisis& analisis, int combo, Esfuerzo e,
                       int barraGobierna, double xGobierna, double valorGobierna) {
    const double tamano = tamanoDibujo();
    Lienzo lienzo(tamano);
    const int estaciones = 21;
    // The largest ordinate is drawn at a tenth of the model's size.
    const double escala = valorGobierna != 0 ? 0.1 * tamano / std::abs(valorGobierna) : 0.0;
    // Rows of getT are the local axes in global components; row 1 is local y and row 2 is local z.
    const int filaEje = e == Esfuerzo::My ? 1 : 2;  // local y or z, in global axes
    for (objBarra3d& b : barra) {
        lienzo.linea(inicio(b), fin(b), "#808080");
        const double L = b.getLongitud();
        // A member of zero or not-a-number length keeps its line but gets no diagram, since ex
        // divides by L.
        if (!(L > 0)) continue;
        const Eigen::Vector3d ex = (fin(b) - inicio(b)) / L;
        const Eigen::Vector3d eje = b.getT().block<1, 3>(filaEje, 0).transpose();
        auto ordenada = [&](double x, double m) -> Eigen::Vector3d {
            // Subtracting puts a positive moment on the negative side of the local axis.
            return inicio(b) + x * ex - escala * m * eje;
        };
        // The contour starts and ends on the member's ends, so the polygon closes along its axis.
        std::vector<Eigen::Vector3d> contorno{inicio(b)};
        const SismoEnBarra sismo(b, analisis, combo);
        for (int i = 0; i < estaciones; ++i) {
            // 21 stations including both ends: x = 0, L/20, ..., L.
            const double x = L * i / (estaciones - 1);
            const double m = b.getSolicitacion(combo, e, x);
            // When the combination has a seismic part on this member, it is added to the static
            // moment.
            contorno.push_back(ordenada(x, sismo.vacio() ? m : m + sismo.solicitacion(e, x)));
        }
        contorno.push_back(fin(b));
        lienzo.poligono(contorno, "#1f5fa8");
        // The governing member is matched by user number. Its dot and label sit at the ordinate of
        // the given value and position.
        if (b.getNoBarraUsuario() == barraGobierna) {
            lienzo.punto(ordenada(xGobierna, valorGobierna), 0.012, "#d00000", false);
            lienzo.texto(ordenada(xGobierna, valorGobierna),
                         " " + numeroInforme(valorGobierna) + " (barra " +
                             std::to_string(barraGobierna) + ", x = " + numeroInforme(xGobierna) +
                             ")");
        }
    }
    dibujarApoyos(lienzo);
    dibujarEnlaces(lienzo, analisis.modelo.enlaces);
    return lienzo.svg(std::string("Diagrama de ") + (e == Esfuerzo::My ? "My" : "Mz"));
}
