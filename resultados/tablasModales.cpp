#include "resultados/tablasModales.h"

#include <filesystem>

#include "analisis/resultadosModales.h"
#include "modelo/globales.h"
#include "resultados/escritorCsv.h"

namespace {

bool tablaModos(const std::string& ruta) {
    const ResultadosModales& r = resultadosModales;
    EscritorCsv csv(ruta);
    csv.encabezado({"modo", "frecuencia", "periodo", "factorX", "factorY", "factorZ", "masaX",
                    "masaY", "masaZ"});
    for (int k = 0; k < r.noModos(); ++k) {
        csv.entero(k + 1);
        csv.numero(r.frecuencias(k));
        csv.numero(r.periodos(k));
        for (int d = 0; d < 3; ++d) csv.numero(r.factores(k, d));
        for (int d = 0; d < 3; ++d) csv.numero(r.fraccionesMasa(k, d));
        csv.finDeFila();
    }
    return csv.cerrar();
}

bool tablaFormas(const std::string& ruta) {
    const ResultadosModales& r = resultadosModales;
    EscritorCsv csv(ruta);
    csv.encabezado({"modo", "nudo", "Ux", "Uy", "Uz", "Gx", "Gy", "Gz"});
    for (int k = 0; k < r.noModos(); ++k) {
        for (size_t i = 0; i < nudo.size(); ++i) {
            csv.entero(k + 1);
            csv.entero(nudo[i].getNoNudoUsuario());
            for (int c = 0; c < 6; ++c) csv.numero(r.formas(static_cast<Eigen::Index>(6 * i) + c, k));
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

}  // namespace

std::string escribirTablasModales(const std::string& carpeta) {
    const std::filesystem::path dir(carpeta);
    if (!tablaModos((dir / "modos.csv").string())) return "modos.csv";
    if (!tablaFormas((dir / "formasModales.csv").string())) return "formasModales.csv";
    return "";
}
