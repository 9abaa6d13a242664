// The results of every load case on its own ("casos: 1" or --casos): a
// combination per case, factor 1, before the file's own, checked against the
// cantilever's closed forms and superposition.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analisis/leerYResolver.h"
#include "prueba_solver_util.h"
#include "visor/analisisMostrado.h"
#include "visor/reinicio.h"

namespace {

// Cantilever along X, fixed at node 1, tip at node 2. Local y is global Z,
// so both loads bend it about local z (Iz). The distributed case comes first
// in the file although its tag and its name sort after the point load's.
const SeccionPrueba s;
const double L = 3, q = 2, P = 5;

std::string voladizo(const std::string& extra) {
    std::ostringstream t;
    t.precision(17);
    t << "nudos: 1 0 0 0  2 " << L << " 0 0\nbarras: 1 1 2\n"
      << textoSeccion(s, "1") << "apoyo: 1 1 1 1 1 1  1\n"
      << "distribuidaLocalY: VIVA " << -q << ' ' << -q << "  1\n"
      << "puntual: MUERTA 0 0 " << -P << " 0 0 0  2\n"
      << "combo: ELU 1.2 MUERTA 1.6 VIVA\n"
      << extra;
    return t.str();
}

// Tip deflection along Z: q L^4 / 8EI under the distributed load, P L^3 / 3EI
// under the tip load (both downwards).
const double EI = s.E * s.Iz;
const double flechaViva = -q * L * L * L * L / (8 * EI);
const double flechaMuerta = -P * L * L * L / (3 * EI);

std::vector<std::string> nombres() {
    std::vector<std::string> n;
    for (int j = 0; j < noCombos; ++j) n.push_back(analisisDePrueba().nombreCombinacion(j));
    return n;
}

}  // namespace

// With the option or the tag, the cases come first in the order of their
// first block, each with its own closed form; the file's combination is the
// factored sum, the same as without the cases.
TEST(CombinacionesPorCaso, CadaCasoSegunSuFormaCerradaYLaCombinacionEsLaSuma) {
    const struct {
        const char* nombre;
        std::string extra;
        OpcionesLectura opciones;
    } variantes[] = {{"opcion", "", {true}}, {"etiqueta", "casos: 1\n", {}},
                     {"ambas", "casos: 0\n", {true}}};
    for (const auto& v : variantes) {
        SCOPED_TRACE(v.nombre);
        const std::string salida = cargarTexto(voladizo(v.extra), v.opciones);
        resolverCargado();
        ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
        ASSERT_EQ(nombres(), (std::vector<std::string>{"VIVA", "MUERTA", "ELU"})) << salida;
        EXPECT_NEAR(desplazamientosNudo(2, 0)(2), flechaViva, 1e-12 * std::abs(flechaViva));
        EXPECT_NEAR(desplazamientosNudo(2, 1)(2), flechaMuerta, 1e-12 * std::abs(flechaMuerta));
        const double elu = 1.2 * flechaMuerta + 1.6 * flechaViva;
        EXPECT_NEAR(desplazamientosNudo(2, 2)(2), elu, 1e-12 * std::abs(elu));
        // The base carries each case's load: q L and P upwards.
        EXPECT_NEAR(reaccionesNudo(1, 0)(2), q * L, 1e-12 * q * L);
        EXPECT_NEAR(reaccionesNudo(1, 1)(2), P, 1e-12 * P);
        EXPECT_EQ(salida.find("Advertencia: " + nombreArchivo), std::string::npos) << salida;
    }
    // Without either, the file's combination alone, with the same result.
    cargarTexto(voladizo("casos: 0\n"));
    resolverCargado();
    ASSERT_EQ(nombres(), std::vector<std::string>{"ELU"});
    const double elu = 1.2 * flechaMuerta + 1.6 * flechaViva;
    EXPECT_NEAR(desplazamientosNudo(2, 0)(2), elu, 1e-12 * std::abs(elu));
}

// A combination of the file named like a case keeps its place and its pairs,
// with a warning naming the file, the tag and the name; the other case still
// gets its own.
TEST(CombinacionesPorCaso, UnaCombinacionConElNombreDeUnCasoQuedaLaDelArchivo) {
    const std::string salida =
        cargarTexto(voladizo("combo: MUERTA 2 MUERTA\n"), OpcionesLectura{true});
    resolverCargado();
    ASSERT_TRUE(analisisDePrueba().resuelto()) << salida;
    ASSERT_EQ(nombres(), (std::vector<std::string>{"VIVA", "ELU", "MUERTA"})) << salida;
    EXPECT_NEAR(desplazamientosNudo(2, 2)(2), 2 * flechaMuerta, 1e-12 * std::abs(flechaMuerta));
    EXPECT_NE(salida.find("Advertencia: " + nombreArchivo +
                          ": combo: la combinación MUERTA tiene el nombre de un caso de carga"),
              std::string::npos)
        << salida;
    EXPECT_EQ(salida.find("VIVA tiene el nombre"), std::string::npos) << salida;
}

// F5 reads the file again with the options of the command line: the cases'
// combinations stay.
TEST(CombinacionesPorCaso, F5ConservaLaOpcionDeLaLineaDeOrdenes) {
    const std::filesystem::path ruta = escribirTemporal(voladizo(""));
    nombreArchivo = ruta.string();
    nudo.clear();
    barra.clear();
    testing::internal::CaptureStdout();
    mostrarAnalisis(leerYResolver(EntregaResultados::completa, OpcionesLectura{true}));
    reiniciarAnalisis();
    const std::string salida = testing::internal::GetCapturedStdout();
    std::filesystem::remove(ruta);
    const ResultadoAnalisis& a = analisisMostrado();
    ASSERT_EQ(a.modelo.combinaciones.size(), 3u) << salida;
    EXPECT_EQ(a.nombreCombinacion(0), "VIVA");
    EXPECT_EQ(noCombos, 3);
    EXPECT_NEAR(desplazamientosNudo(2, 1)(2), flechaMuerta, 1e-12 * std::abs(flechaMuerta));
    mostrarAnalisis(ResultadoAnalisis{});
}
