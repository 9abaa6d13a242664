// The linear static analysis as one sequence of named steps: the program and
// the benchmark run the same steps, in the same order, whatever the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "analisis/funcionSolve.h"
#include "analisis/tablasEstructura.h"
#include "prueba_solver_util.h"

namespace {

const SeccionPrueba seccion;

// A 4 m cantilever (node 1 fixed) with a tip load; without supports it is a
// free body that nothing holds.
std::string voladizo(const std::string& apoyo) {
    return "nudos: 1 0 0 0  2 4 0 0\nbarras: 1 1 2\n" + textoSeccion(seccion, "1") + apoyo +
           "puntual: P 0 0 -1 0 0 0  2\ncombo: C 1 P\n";
}

}  // namespace

// Every step runs and is announced once, in order, also when the structure
// cannot be solved (the hand-over then gives zeros); the summary tells the
// size of the reduced system and agrees with funcionSolve's verdict.
TEST(SecuenciaAnalisis, PasosEnOrdenYResumenDelSistemaReducido) {
    struct Caso {
        const char* nombre;
        std::string modelo;
        bool valida;
        std::size_t gdlLibres;
    };
    const Caso casos[] = {
        {"voladizo", voladizo("apoyo: 1 1 1 1 1 1  1\n"), true, 6},
        {"sin apoyos", voladizo(""), false, 12},
    };
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() /
        ("velmora_secuencia_" + std::to_string(getpid()) + ".txt");
    for (const Caso& c : casos) {
        std::ofstream(ruta) << c.modelo;
        cargarArchivo(ruta.string());
        std::vector<std::string> pasos;
        testing::internal::CaptureStdout();
        const ResumenAnalisis resumen = analisisLineal(
            analisisDePrueba().modelo, [&](PasoAnalisis p) { pasos.push_back(nombrePaso(p)); });
        const std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(pasos, (std::vector<std::string>{"ensamblaje", "factorizacion", "solucion",
                                                   "entrega"}))
            << c.nombre;
        EXPECT_EQ(resumen.valida, c.valida) << c.nombre << salida;
        EXPECT_EQ(resumen.gdlLibres, c.gdlLibres) << c.nombre;
        // Two nodes joined by one member: the lower triangle of the reduced
        // matrix holds at most the lower triangle of its dense form.
        EXPECT_GT(resumen.noCeros, 0) << c.nombre;
        EXPECT_LE(resumen.noCeros, static_cast<std::ptrdiff_t>(c.gdlLibres * (c.gdlLibres + 1) / 2))
            << c.nombre;
        EXPECT_EQ(u.cols(), 1) << c.nombre;
        EXPECT_EQ(u.isZero(0.0), !c.valida) << c.nombre;

        cargarArchivo(ruta.string());
        testing::internal::CaptureStdout();
        resolverCargado();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), salida) << c.nombre;
        EXPECT_EQ(analisisDePrueba().resuelto(), c.valida) << c.nombre;
    }
    std::filesystem::remove(ruta);
}
