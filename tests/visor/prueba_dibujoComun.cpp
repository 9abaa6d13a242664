// Not a test file of its own: the support code of the drawing tests.
#include "prueba_dibujoComun.h"

#include <GL/freeglut.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../unidad/cargarModelo.h"
#include "analisis/funcionSolve.h"
#include "modelo/globales.h"
#include "visor/aislamiento.h"
#include "visor/camara.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"
#include "visor/funcionPlot.h"
#include "visor/proyeccion.h"
#include "visor/reinicio.h"

// Every switch is cleared first, so switches left on by an earlier test do not carry over; then
// only the five view switches and the first combination are turned on.
void prepararVisor(double diagonalModelo, double distanciaCamara) {
    for (int& f : flags) f = 0;
    for (int k : {verApoyos, verEjes, verValores, verOrdenadas, verEsferas}) flags[k] = 1;
    flags[primerCombo] = 1;
    // The visibility lists are sized from noNudos and noBarras as they stand at the call, so this
    // must run after the model is in place.
    nudosAislados = Eigen::VectorXi::Ones(noNudos);
    barrasAisladas = Eigen::VectorXi::Ones(noBarras);
    diagonal = diagonalModelo;
    xCentroObj = yCentroObj = zCentroObj = 0;
    // The camera sits on the negative X axis at distanciaCamara from the object centre at the
    // origin; the default 150 puts it at (-150, 0, 0).
    xCam = -distanciaCamara;
    yCam = zCam = 0;
    distCamObj = distanciaCamara;
    precision = 2;
    escalaTexto = 0.2;
}

// The loader's output comes back from cargarTexto, and the solver's stdout is captured and
// appended after it. prepararVisor runs only after solving, so its lists match the new model.
std::string cargarYResolver(const std::string& contenido) {
    std::string salida = cargarTexto(contenido);
    testing::internal::CaptureStdout();
    resolverCargado();
    salida += testing::internal::GetCapturedStdout();
    prepararVisor();
    return salida;
}

// Replaces the nodes with `cantidad` default nodes and empties the members, so ponerNudo can then
// fill indices 0 to cantidad - 1.
void ponerNudos(int cantidad) {
    nudo.assign(cantidad, objNudo3d());
    noNudos = cantidad;
    barra.clear();
    noBarras = 0;
}

void ponerNudo(int i, const Eigen::Vector3d& p, const std::vector<int>& apoyo,
               const std::vector<double>& reacciones, const std::vector<double>& desplazamientos) {
    objNudo3d& n = nudo[i];
    n.setNoNudoUsuario(i + 1);
    n.setNoNudoInterno(i);
    n.setCoordenadas(p.x(), p.y(), p.z());
    // apoyo must hold at least six codes, because they are read by index.
    n.setApoyo(apoyo[0], apoyo[1], apoyo[2], apoyo[3], apoyo[4], apoyo[5]);
    n.setCombo("C1", 1, "D");  // one combination, so the result tables have one column
    // The node takes its own six rows (6i ... 6i + 5) of a structure table.
    auto tabla = [&](const std::vector<double>& v) {
        // Each table has 6 * noNudos rows and one column, and entries past v.size() stay zero. For
        // example, i = 1 with six values fills rows 6 to 11, and an empty vector gives all zeros.
        Eigen::MatrixXd t = Eigen::MatrixXd::Zero(6 * noNudos, 1);
        for (size_t k = 0; k < v.size(); ++k) t(6 * i + k, 0) = v[k];
        return t;
    };
    n.setReacciones(tabla(reacciones));
    n.setDesplazamientos(tabla(desplazamientos));
}

std::vector<SegmentoCapturado> deColor(const Captura& c, const Eigen::Vector3d& color) {
    std::vector<SegmentoCapturado> r;
    for (const SegmentoCapturado& s : c.segmentos)
        if ((s.color - color).norm() < 1e-3) r.push_back(s);
    return r;
}

bool haySegmento(const std::vector<SegmentoCapturado>& a, const Eigen::Vector3d& p,
                 const Eigen::Vector3d& q, double tol) {
    for (const SegmentoCapturado& s : a) {
        // Either orientation counts, since a line may be emitted from either end.
        if ((s.a - p).norm() < tol && (s.b - q).norm() < tol) return true;
        if ((s.a - q).norm() < tol && (s.b - p).norm() < tol) return true;
    }
    return false;
}

bool contieneTodos(const std::vector<SegmentoCapturado>& a,
                   const std::vector<SegmentoCapturado>& referencia, double tol) {
    for (const SegmentoCapturado& s : referencia) {
        std::vector<SegmentoCapturado> mismoColor;
        // Only segments of the reference segment's colour are searched. An empty reference list
        // returns true.
        for (const SegmentoCapturado& t : a)
            if ((t.color - s.color).norm() < 1e-3) mismoColor.push_back(t);
        if (!haySegmento(mismoColor, s.a, s.b, tol)) return false;
    }
    return true;
}

void esperarIguales(const std::vector<SegmentoCapturado>& a,
                    const std::vector<SegmentoCapturado>& b, double tol) {
    // A size mismatch makes ASSERT return from this function only, which skips the per-segment
    // checks.
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_LT((a[k].a - b[k].a).norm(), tol) << "segment " << k;
        EXPECT_LT((a[k].b - b[k].b).norm(), tol) << "segment " << k;
        EXPECT_LT((a[k].color - b[k].color).norm(), 1e-3) << "segment " << k;
    }
}

std::string rutaDeVentana(const std::string& nombre) {
    // The process id in the name keeps separate test processes apart; "ventana" becomes
    // ventana<pid>.txt in the temp directory.
    return (std::filesystem::temp_directory_path() /
            (nombre + std::to_string(::getpid()) + ".txt"))
        .string();
}

std::string recargar(const char* contenido) {
    nombreArchivo = rutaDeVentana("ventana");
    // Removing the file first means that a null contenido leaves reiniciarAnalisis with no file to
    // read.
    std::filesystem::remove(nombreArchivo);
    if (contenido) std::ofstream(nombreArchivo) << contenido;
    testing::internal::CaptureStdout();
    reiniciarAnalisis();
    std::string salida = testing::internal::GetCapturedStdout();
    std::filesystem::remove(nombreArchivo);
    return salida;
}

CapturaVentana cuadro() {
    changeSize(1000, 800);
    // This uncaptured draw makes the captured one a later frame.
    draw();
    return capturarVentana([] { draw(); });
}

CapturaVentana recargarYDibujar(const char* contenido, std::initializer_list<int> combos,
                                bool encuadrar, int dibujo) {
    recargar(contenido);
    // Switches are reset before the drawing and the combinations are turned on; combination j sets
    // flags[primerCombo + j].
    iniciarInterruptores();
    flags[dibujo] = 1;
    for (int j : combos) flags[primerCombo + j] = 1;
    mostrarTodo();
    if (encuadrar) funcionFronteraGraf();
    return cuadro();
}

int cuantas(const std::vector<std::pair<Vertice, Vertice>>& lineas, const Eigen::Vector3d& color) {
    int n = 0;
    // Lines are counted by their first vertex's colour, with a 2e-3 tolerance, which is looser
    // than deColor's.
    for (const auto& l : lineas) n += (l.first.color - color).norm() < 2e-3;
    return n;
}

int cuantos(const std::vector<Vertice>& mapas, const Eigen::Vector3d& color) {
    int n = 0;
    for (const Vertice& v : mapas) n += (v.color - color).norm() < 2e-3;
    return n;
}
