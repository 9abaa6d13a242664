/*
 * Writes modos.csv and formasModales.csv with EscritorCsv. escribirTablasModales computes the
 * modal scales once with escalasModales and hands them to both writers. The writers zero
 * participation factors, mass fractions and shape components through anularResiduo, while
 * frequencies and periods go out unchanged. It stops at the first table that fails and returns
 * that table's name.
 */
#include "resultados/tablasModales.h"

#include <filesystem>

#include "analisis/resultadosModales.h"
#include "modelo/globales.h"
#include "resultados/escritorCsv.h"
#include "resultados/residuo.h"

namespace {

// Frequencies and periods are written as computed: the residue of an
// eigenvalue is far above the fraction that marks residue here, and a rigid-body
// mode already has frequency 0.
bool tablaModos(const std::string& ruta, const ResultadosModales& r,
                const EscalasModales& escalas) {
    EscritorCsv csv(ruta);
    csv.encabezado({"modo", "frecuencia", "periodo", "factorX", "factorY", "factorZ", "masaX",
                    "masaY", "masaZ"});
    for (int k = 0; k < r.noModos(); ++k) {
        csv.entero(k + 1);
        csv.numero(r.frecuencias(k));
        csv.numero(r.periodos(k));
        for (int d = 0; d < 3; ++d) csv.numero(anularResiduo(r.factores(k, d), escalas.factor));
        for (int d = 0; d < 3; ++d)
            csv.numero(anularResiduo(r.fraccionesMasa(k, d), escalas.fraccion));
        csv.finDeFila();
    }
    return csv.cerrar();
}

bool tablaFormas(const std::string& ruta, const ResultadosModales& r,
                 const EscalasModales& escalas) {
    EscritorCsv csv(ruta);
    csv.encabezado({"modo", "nudo", "Ux", "Uy", "Uz", "Gx", "Gy", "Gz"});
    // Rows go mode by mode, each mode listing every node, so the table has modes times nodes rows.
    for (int k = 0; k < r.noModos(); ++k) {
        for (size_t i = 0; i < nudo.size(); ++i) {
            csv.entero(k + 1);
            csv.entero(nudo[i].getNoNudoUsuario());
            // Each mode shape has its own scales, so a component is judged only against that mode.
            const EscalasResultados& forma = escalas.formas[static_cast<std::size_t>(k)];
            // Node i occupies rows 6i to 6i+5 of the shape column: three translations, then three
            // rotations. For example, node 2 uses rows 12 to 17.
            for (int c = 0; c < 6; ++c)
                csv.numero(anularResiduo(r.formas(static_cast<Eigen::Index>(6 * i) + c, k),
                                         forma.desplazamiento(c)));
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

}  // namespace

std::string escribirTablasModales(const std::string& carpeta, const ResultadosModales& modos) {
    const std::filesystem::path dir(carpeta);
    const EscalasModales escalas = escalasModales(modos);
    if (!tablaModos((dir / "modos.csv").string(), modos, escalas)) return "modos.csv";
    if (!tablaFormas((dir / "formasModales.csv").string(), modos, escalas))
        return "formasModales.csv";
    return "";
}
