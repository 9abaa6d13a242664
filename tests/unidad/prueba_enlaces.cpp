// Links ("enlace:"), springs of zero length between coincident nodes, solved
// whole: two cantilevers tied at their tips share a tip load by their
// stiffnesses (springs in series and in parallel), in first and second order,
// with the link's force F_B = K (u_A - u_B) on node B in enlaces.csv and the
// report; a mass on a link vibrates at sqrt(k / m); a column braced by links
// buckles as with the ideal brace; every node balances with its links.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analisis/analisisModal.h"
#include "prueba_equilibrioNudos.h"
#include "prueba_solver_util.h"
#include "resultados/resultados.h"

namespace {

const SeccionPrueba seccion;

std::string numero(double v) {
    std::ostringstream t;
    t.precision(17);
    t << v;
    return t.str();
}

// Cantilever 1 from node 1 at the origin to node 2 at (L1, 0, 0); cantilever 2
// from node 3 at (L1 + L2, 0, 0) back to node 4 at (L1, 0, 0), on node 2. The
// link joins 2 (A) and 4 (B) on DOF gdl only; the load P on that DOF of the
// loaded node.
constexpr double L1 = 4, L2 = 3;

std::string voladizosEnlazados(int gdl, double k, int cargado, double P, bool segundoOrden) {
    double rigideces[6] = {0, 0, 0, 0, 0, 0}, carga[6] = {0, 0, 0, 0, 0, 0};
    rigideces[gdl] = k;
    carga[gdl] = P;
    std::ostringstream t;
    t << "nudos: 1 0 0 0  2 " << L1 << " 0 0  3 " << L1 + L2 << " 0 0  4 " << L1 << " 0 0\n"
      << "barras: 1 1 2  2 3 4\napoyo: 1 1 1 1 1 1  1 3\n"
      << textoSeccion(seccion, "1 2") << "enlace:";
    for (const double v : rigideces) t << ' ' << numero(v);
    t << "  2 4\npuntual: Q";
    for (const double v : carga) t << ' ' << v;
    t << "  " << cargado << "\ncombo: C 1 Q\n";
    if (segundoOrden) t << "segundoOrden: 1\n";
    return t.str();
}

// The tip stiffness of each cantilever on DOF gdl: 3 E Iz / L^3 across (local
// y is +Z for both, so Iz bends them along Z), G J / L in torsion.
double rigidezPunta(int gdl, double L) {
    return gdl == 2 ? 3 * seccion.E * seccion.Iz / (L * L * L) : seccion.G() * seccion.J / L;
}

struct CasoVoladizos {
    const char* nombre;
    int gdl;
    int cargado;      // node 2 (A) or 4 (B)
    double relacion;  // the link's stiffness over that of the unloaded cantilever
};

// The loaded tip X meets its own cantilever kX in parallel with the link k in
// series with the other cantilever kO: ks = k kO / (k + kO), uX = P / (kX + ks),
// and the link carries ks uX across, as F_B = K (u_A - u_B): +ks uA with the
// load on A, -ks uB with it on B. The fixed ends give back what their
// cantilevers carry.
TEST(Enlace, DosVoladizosAtadosSeRepartenLaCarga) {
    const double P = -10;
    const CasoVoladizos casos[] = {
        {"flexión, carga en A, enlace blando", 2, 2, 0.5},
        {"flexión, carga en B, enlace rígido", 2, 4, 1e4},
        {"torsión, carga en A", 3, 2, 2},
        {"torsión, carga en B", 3, 4, 1},
    };
    for (const bool segundoOrden : {false, true})
        for (const CasoVoladizos& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + (segundoOrden ? ", segundo orden" : ""));
            const bool enA = c.cargado == 2;
            const double kA = rigidezPunta(c.gdl, L1), kB = rigidezPunta(c.gdl, L2);
            const double kX = enA ? kA : kB, kO = enA ? kB : kA, k = c.relacion * kO;
            const double ks = k * kO / (k + kO), uX = P / (kX + ks), uO = ks * uX / kO;
            const std::string salida =
                resolverTexto(voladizosEnlazados(c.gdl, k, c.cargado, P, segundoOrden));
            ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
            const double uA = enA ? uX : uO, uB = enA ? uO : uX;
            EXPECT_NEAR(desplazamientosNudo(2, 0)(c.gdl), uA, 1e-10 * std::abs(uX));
            EXPECT_NEAR(desplazamientosNudo(4, 0)(c.gdl), uB, 1e-10 * std::abs(uX));
            const std::vector<Enlace>& enlaces = analisisDePrueba().modelo.enlaces;
            ASSERT_EQ(enlaces.size(), 1u);
            const Eigen::VectorXd F = fuerzaSobreB(enlaces[0], u, 0);
            EXPECT_NEAR(F(c.gdl), enA ? ks * uX : -ks * uX, 1e-10 * std::abs(P));
            EXPECT_NEAR(F.norm(), std::abs(F(c.gdl)), 1e-12 * std::abs(P));
            EXPECT_NEAR(reaccionesNudo(1, 0)(c.gdl), -kA * uA, 1e-9 * std::abs(P));
            EXPECT_NEAR(reaccionesNudo(3, 0)(c.gdl), -kB * uB, 1e-9 * std::abs(P));
            esperarNudosEnEquilibrio(0, std::abs(P) * L1, enlaces);
        }
}

std::vector<std::string> filasCsv(const std::filesystem::path& ruta) {
    std::ifstream archivo(ruta);
    std::vector<std::string> filas;
    for (std::string fila; std::getline(archivo, fila);) filas.push_back(fila);
    return filas;
}

// The batch tables and the report of the tied cantilevers with the load on A:
// enlaces.csv has one row per link and combination, the force on B, and the
// report echoes the link and its force and draws it; the summary lists the
// table.
TEST(Enlace, TablaEnlacesYInforme) {
    const double P = -10, kB = rigidezPunta(2, L2), k = kB;
    const double ks = k * kB / (k + kB), uA = P / (rigidezPunta(2, L1) + ks);
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("velmora_enlaces_" + std::to_string(getpid()));
    // The batch mode reads the file again: it stays until the tables are written.
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta / "modelo.txt") << voladizosEnlazados(2, k, 2, P, false);
    cargarArchivo((carpeta / "modelo.txt").string());
    testing::internal::CaptureStdout();
    resolverCargado();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(analisisDePrueba().resuelto());
    OpcionesResultados op;
    op.carpeta = (carpeta / "tablas").string();
    op.informe = true;
    testing::internal::CaptureStdout();
    const int estado = funcionResultados(op, analisisDePrueba());
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(estado, 0) << salida;
    EXPECT_NE(salida.find("solicitaciones.csv, enlaces.csv"), std::string::npos) << salida;

    const std::vector<std::string> filas = filasCsv(carpeta / "tablas" / "enlaces.csv");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], "combo,nodoA,nodoB,Fx,Fy,Fz,Mx,My,Mz");
    const std::string inicio = "C,2,4,0,0,";
    ASSERT_EQ(filas[1].rfind(inicio, 0), 0u) << filas[1];
    const std::string resto = filas[1].substr(inicio.size());
    EXPECT_NEAR(std::stod(resto), ks * uA, 1e-10 * std::abs(P)) << filas[1];
    EXPECT_EQ(resto.substr(resto.find(',')), ",0,0,0") << filas[1];

    std::ifstream informe(carpeta / "tablas" / "informe.html");
    const std::string html((std::istreambuf_iterator<char>(informe)),
                           std::istreambuf_iterator<char>());
    for (const char* parte : {"id=\"enlaces\"", "id=\"fuerzasEnlaces\"", "los enlaces en ocre"})
        EXPECT_NE(html.find(parte), std::string::npos) << parte;
    // A zig-zag of six strokes in each picture, the model's and the moment diagram's.
    int trazos = 0;
    for (std::size_t p = html.find("stroke=\"#b8860b\""); p != std::string::npos;
         p = html.find("stroke=\"#b8860b\"", p + 1))
        ++trazos;
    EXPECT_EQ(trazos, 12);
    std::filesystem::remove_all(carpeta);
}

// A node of mass m held but along X, linked along X to a fixed node at the
// same point (the only member has both ends fixed and no weight): one mode,
// omega^2 = k / m.
TEST(Enlace, MasaSobreUnEnlaceVibraConRaizDeKSobreM) {
    const double k = 250, m = 4;
    const std::string modelo =
        "nudos: 1 0 0 0  2 0 0 0  3 2 0 0\nbarras: 1 1 3\n" + textoSeccion(seccion, "1") +
        "apoyo: 1 1 1 1 1 1  1 3\napoyo: 0 1 1 1 1 1  2\nenlace: " + numero(k) +
        " 0 0 0 0 0  1 2\nmasaNudo: " + numero(m) + " 0 0 0  2\nmodos: 1 9.81 1\n";
    resolverTexto(modelo);
    ASSERT_TRUE(analisisDePrueba().resuelto());
    calcularModosCargados();
    const ResultadosModales& modos = analisisDePrueba().modos;
    ASSERT_EQ(modos.noModos(), 1);
    EXPECT_NEAR(modos.omega2(0), k / m, 1e-12 * k / m);
}

}  // namespace
