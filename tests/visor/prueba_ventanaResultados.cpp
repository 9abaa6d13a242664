// The window shows only what the solution holds, and says what the reading
// warned about: reactions of springs as the reaction table has them, nothing
// for a combination that buckled, the values of two combinations never on top
// of one another, and the reading's warnings counted and listed in lines that
// keep clear of the combination list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "prueba_dibujoComun.h"
#include "analisis/leerYResolver.h"
#include "modelo/globales.h"
#include "resultados/envolventes.h"
#include "resultados/residuo.h"
#include "resultados/tablasResultados.h"
#include "visor/analisisMostrado.h"
#include "visor/avisosLectura.h"
#include "visor/consolaComandos.h"
#include "visor/dialogo.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/reinicio.h"
#include "visor/rotulos.h"
#include "tests/unidad/modelosVentana.h"

namespace {

// A pinned column 10 long in four members, EI = 200 x 0.02 = 4: Euler's load
// pi^2 EI / L^2 = 0.395 (Timoshenko and Gere, Theory of Elastic Stability,
// ch. 2). Debajo presses it with 0.2 and converges in second order; Encima
// with 0.6 buckles and has no results. A small push across at midheight.
const char* const kColumna = R"(
segundoOrden: 1
nudos: 1 0 0 0  2 0 0 2.5  3 0 0 5  4 0 0 7.5  5 0 0 10
barras: 1 1 2  2 2 3  3 3 4  4 4 5
seccionGenerica: S 0.5 0.02 0.02 0.01 200 0.25 0  1 2 3 4
apoyo: 1 1 1 0 0 1  1
apoyo: 1 1 0 0 0 0  5
puntual: PD 0 0 -0.2 0 0 0  5
puntual: PE 0 0 -0.6 0 0 0  5
puntual: Q 0.001 0 0 0 0 0  3
combo: Debajo 1 PD 1 Q
combo: Encima 1 PE 1 Q
precision: 3
)";

const Eigen::Vector3d kNaranja(1, 0.55, 0.1), kListaAvisos(1, 0.8, 0.55), kFallo(1, 0.2, 0.2);
constexpr double kBordeDeLaLista = 1000 - 200;  // where the combination list begins, pixels

std::string leerArchivo(const std::string& ruta) {
    std::ifstream f(ruta);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// The rows of reacciones.csv for one combination, as the batch mode writes
// them: node number -> Rx, Ry, Rz, Mx, My, Mz.
std::map<int, std::vector<double>> reaccionesDeLaTabla(const std::string& combo) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tablas" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::vector<EscalasResultados> escalas =
        escalasCombinaciones(calcularEnvolventes(analisisMostrado()).barras);
    EXPECT_EQ(escribirTablas(dir.string(), analisisMostrado(), 3, escalas), "");
    std::ifstream f(dir / "reacciones.csv");
    std::map<int, std::vector<double>> filas;
    std::string linea, celda;
    while (std::getline(f, linea)) {
        std::stringstream s(linea);
        std::getline(s, celda, ',');
        if (celda != combo) continue;
        std::getline(s, celda, ',');
        std::vector<double>& fila = filas[std::stoi(celda)];
        while (std::getline(s, celda, ',')) fila.push_back(std::stod(celda));
    }
    std::filesystem::remove_all(dir);
    return filas;
}

// A value as the window's labels write it at the file's precision.
std::string comoRotulo(double v) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", precision, v);
    return numeroLegible(texto);
}

// The user number of the node whose reaction block holds the label: anchored
// beside the node (diagonal / 100 along X) at its height or below.
int nudoDelRotulo(const Rotulo& r) {
    for (const objNudo3d& n : nudo) {
        const Eigen::Vector3d p(n.getX() + diagonal / 100, n.getY(), n.getZ());
        // The frame turned upright goes through OpenGL in single precision.
        const double tol = 1e-6 * diagonal;
        if (std::abs(r.ancla.x() - p.x()) < tol && std::abs(r.ancla.y() - p.y()) < tol &&
            r.ancla.z() <= p.z() + tol && r.ancla.z() >= p.z() - 6 * escalaTexto)
            return n.getNoNudoUsuario();
    }
    return -1;
}

void esperarMismasLineas(const CapturaVentana& a, const CapturaVentana& b) {
    ASSERT_EQ(a.lineas.size(), b.lineas.size());
    for (std::size_t k = 0; k < a.lineas.size(); ++k) {
        EXPECT_LT((a.lineas[k].first.p - b.lineas[k].first.p).norm(), 1e-3) << k;
        EXPECT_LT((a.lineas[k].second.p - b.lineas[k].second.p).norm(), 1e-3) << k;
        EXPECT_LT((a.lineas[k].first.color - b.lineas[k].first.color).norm(), 2e-3) << k;
    }
}

// What a label is written for: its member, or else the node nearest its anchor.
std::string duenoDe(const Rotulo& r) {
    std::ostringstream s;
    if (r.deBarra) {
        s << "barra " << r.inicioBarra.transpose() << " " << r.finBarra.transpose();
        return s.str();
    }
    double menor = 1e300;
    for (const objNudo3d& n : nudo) {
        const double d = (r.ancla - Eigen::Vector3d(n.getX(), n.getY(), n.getZ())).norm();
        if (d < menor) {
            menor = d;
            s.str("");
            s << "nudo " << n.getNoNudoUsuario();
        }
    }
    return s.str();
}

bool seTapan(const Colocacion& a, const Colocacion& b) {
    return a.x < b.x + b.anchoPx && b.x < a.x + a.anchoPx && a.y < b.y + b.alturaPx &&
           b.y < a.y + a.alturaPx;
}

void teclearLinea(const std::string& texto) {
    for (unsigned char c : texto) procesarTecla(c, 0);
    procesarTecla(13, 0);
}

std::vector<const Vertice*> deColor(const std::vector<Vertice>& mapas, const Eigen::Vector3d& c) {
    std::vector<const Vertice*> v;
    for (const Vertice& m : mapas)
        if ((m.color - c).norm() < 2e-3) v.push_back(&m);
    return v;
}

// Every glyph of the colour lies left of the combination list and above the
// console at the bottom.
void esperarEnLaZonaDeAvisos(const std::vector<Vertice>& mapas, const Eigen::Vector3d& color) {
    for (const Vertice* v : deColor(mapas, color)) {
        EXPECT_LT(v->p.x(), kBordeDeLaLista - 8);
        EXPECT_GT(v->p.y(), 60);
    }
}

}  // namespace

// naveAcero's footings stand on springs: the window writes, for combination
// ELU2, exactly the nodes and values of reacciones.csv. Its footings hold or
// spring every component, so every node of the table gets six lines; footing 2
// shows the Rz = 86.59 and My = -1.42 of its springs, footing 3 the My of its
// rotational spring.
TEST(VentanaResultados, ReaccionesDeResortesComoLaTabla) {
    const std::string nave = leerArchivo(std::string(VELMORA_EJEMPLOS) + "/naveAcero.txt");
    recargarYDibujar(nave.c_str(), {1}, true, verReacciones);
    ASSERT_EQ(nudo.front().getNombreCombo(1), "ELU2");
    const std::map<int, std::vector<double>> tabla = reaccionesDeLaTabla("ELU2");
    ASSERT_FALSE(tabla.empty());

    static const char* const nombres[6] = {"Rx: ", "Ry: ", "Rz: ", "Mx: ", "My: ", "Mz: "};
    std::map<int, std::vector<std::string>> esperado, enVentana;
    for (const auto& [n, R] : tabla) {
        ASSERT_EQ(R.size(), 6u);
        for (int k = 0; k < 6; ++k) esperado[n].push_back(nombres[k] + comoRotulo(R[k]));
    }
    for (const Rotulo& r : rotulosDeResultados()) enVentana[nudoDelRotulo(r)].push_back(r.texto);
    EXPECT_EQ(enVentana, esperado);

    auto escrito = [&](int n, const std::string& t) {
        const std::vector<std::string>& l = enVentana[n];
        return std::find(l.begin(), l.end(), t) != l.end();
    };
    EXPECT_TRUE(escrito(2, "Rz: 86.59"));
    EXPECT_TRUE(escrito(2, "My: -1.42"));
    EXPECT_TRUE(escrito(3, "My: -1.42"));
}

// A combination that buckled in second order has no results: switched on, it
// draws nothing, whatever drawing is on (the frame is the one with no
// combination), and beside one that converged it adds nothing to that one's
// drawing, which keeps the first combination's colours. The list shows it dim,
// marked, as not active.
TEST(VentanaResultados, ComboSinResultadosNoSeDibuja) {
    const Eigen::Vector3d brillante(0, 1, 0.2), apagado(0, 0.3, 0.05);
    for (int dibujo : {+verDeformada, +verMomentoY, +verReacciones, +verCargas}) {
        SCOPED_TRACE(dibujo);
        const CapturaVentana ninguno = recargarYDibujar(kColumna, {}, true, dibujo);
        ASSERT_TRUE(analisisMostrado().conResultados(0));
        ASSERT_FALSE(analisisMostrado().conResultados(1));
        esperarMismasLineas(recargarYDibujar(kColumna, {1}, true, dibujo), ninguno);
        EXPECT_TRUE(rotulosDeResultados().empty());
        EXPECT_NE(pistaCombo().find("no tienen resultados"), std::string::npos);

        const CapturaVentana debajo = recargarYDibujar(kColumna, {0}, true, dibujo);
        EXPECT_GT(debajo.lineas.size(), ninguno.lineas.size());
        const CapturaVentana ambos = recargarYDibujar(kColumna, {0, 1}, true, dibujo);
        esperarMismasLineas(ambos, debajo);
        EXPECT_EQ(cuantos(ambos.mapasDeBits, brillante), 6);  // "Debajo"
        EXPECT_EQ(cuantos(ambos.mapasDeBits, apagado),
                  static_cast<int>(std::string("Encima (sin resultados)").size()));
    }
}

// Two combinations switched on: no label the second writes for a node or a
// member lies over one the first writes for it. Their values share anchors at
// the fixed bases (reactions, and the displacements of nodes that do not move)
// and along the members where a diagram is zero in both; the second writes a
// block (or a line) lower. (Labels of different nodes that the camera brings
// together may touch, as with one combination.)
TEST(VentanaResultados, ValoresDeDosCombosNoSeTapan) {
    for (int dibujo : {+verReacciones, +verDeformada, +verAxial, +verCortanteY, +verMomentoY,
                       +verCortanteZ, +verMomentoZ, +verTorsion}) {
        SCOPED_TRACE(dibujo);
        recargarYDibujar(kPorticoDosCombos.c_str(), {0, 1}, true, dibujo);
        const std::vector<Colocacion> c = colocarRotulos({&rotulosDeResultados()});
        ASSERT_FALSE(c.empty());
        // The first label is the first combination's; the second draws in its own hue.
        const Eigen::Vector3f primero = c.front().rotulo->color;
        std::vector<const Colocacion*> a, b;
        for (const Colocacion& k : c)
            ((k.rotulo->color - primero).norm() < 1e-3 ? a : b).push_back(&k);
        ASSERT_FALSE(b.empty());
        for (const Colocacion* p : a)
            for (const Colocacion* q : b) {
                if (duenoDe(*p->rotulo) == duenoDe(*q->rotulo)) {
                    EXPECT_FALSE(seTapan(*p, *q))
                        << duenoDe(*p->rotulo) << ": " << p->rotulo->texto << " / " << q->rotulo->texto;
                }
            }
    }
}

// The reading's warnings reach the window: one mistyped tag is counted in
// orange at the top left (the eleven lines about display settings the file
// leaves out are not), "avisos" lists it, a second "avisos" closes the list,
// and a good F5 leaves nothing to count.
TEST(VentanaResultados, CuentaYListaDeAvisos) {
    recargar(kPorticoMalEscrito.c_str());
    iniciarInterruptores();
    const std::string cuenta = "1 advertencia al leer el archivo: escriba avisos";
    EXPECT_EQ(cuantos(cuadro().mapasDeBits, kNaranja), static_cast<int>(cuenta.size()));

    teclearLinea("avisos");
    EXPECT_EQ(dialogo, "Avisos de la lectura arriba a la izquierda. Ingrese Comando:");
    const CapturaVentana lista = cuadro();
    const std::string titulo = "1 advertencia al leer el archivo (avisos cierra esta lista):";
    EXPECT_EQ(cuantos(lista.mapasDeBits, kNaranja), static_cast<int>(titulo.size()));
    const std::vector<std::string> avisos =
        avisosDeLectura(analisisMostrado().lineas).advertencias;
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("distribuidaLoclY:"), std::string::npos);
    EXPECT_EQ(cuantos(lista.mapasDeBits, kListaAvisos),
              static_cast<int>(aLatin1(avisos[0]).size()));
    esperarEnLaZonaDeAvisos(lista.mapasDeBits, kListaAvisos);

    teclearLinea("avisos");
    EXPECT_EQ(cuantos(cuadro().mapasDeBits, kNaranja), static_cast<int>(cuenta.size()));
    recargar(kPorticoDosCombos.c_str());
    EXPECT_EQ(cuantos(cuadro().mapasDeBits, kNaranja), 0);
}

// Long lines are cut to the room left of the combination list: the failure of
// a file with a long path, and a list of warnings longer than the window, which
// is cut to the rows above the console.
TEST(VentanaResultados, LineasLargasCortadasJuntoALaListaDeCombos) {
    iniciarInterruptores();
    nombreArchivo = rutaDeVentana(std::string(150, 'x'));
    std::filesystem::remove(nombreArchivo);
    testing::internal::CaptureStdout();
    reiniciarAnalisis();
    testing::internal::GetCapturedStdout();
    const CapturaVentana fallo = cuadro();
    EXPECT_GT(deColor(fallo.mapasDeBits, kFallo).size(), nombreArchivo.size());
    esperarEnLaZonaDeAvisos(fallo.mapasDeBits, kFallo);

    std::string muchos = kPorticoDosCombos;
    for (int i = 0; i < 80; ++i)
        muchos += "puntual: X" + std::to_string(i) + " 0 0 -1 0 0 0  " + std::to_string(90 + i) +
                  "\n";
    recargar(muchos.c_str());
    flags[verAvisos] = 1;
    const CapturaVentana lista = cuadro();
    esperarEnLaZonaDeAvisos(lista.mapasDeBits, kListaAvisos);
    std::set<double> renglones;
    for (const Vertice* v : deColor(lista.mapasDeBits, kListaAvisos)) renglones.insert(v->p.y());
    EXPECT_GT(renglones.size(), 20u);
    EXPECT_LT(renglones.size(), 80u);  // 80 warnings: the list is cut
    flags[verAvisos] = 0;
}
