/*
 * Writes the buckling CSV tables from analisis.estatico.pandeo into a folder, one after the other,
 * and stops at the first one that fails. Each table walks the combinations by index and names each
 * with nombreCombinacion. The modes inside a combination come from the factores and the columns of
 * formas. The effective-length table pairs each combination's first factor with each member's
 * largest compression from compresionMayor. Values under the combination's residue are written as
 * 0 through anularResiduo.
 */
#include "resultados/tablasPandeo.h"

#include <cmath>
#include <filesystem>

#include "modelo/globales.h"
#include "resultados/escritorCsv.h"

namespace {

bool tablaFactores(const std::string& ruta, const ResultadoAnalisis& analisis) {
    const ResultadosPandeo& p = analisis.estatico.pandeo;
    EscritorCsv csv(ruta);
    csv.encabezado({"combo", "modo", "factorCritico"});
    // A combination with no modes adds no rows, because the inner loop then runs zero times.
    for (std::size_t j = 0; j < p.combinaciones.size(); ++j) {
        const PandeoCombinacion& c = p.combinaciones[j];
        for (int k = 0; k < c.noModos(); ++k) {
            csv.texto(analisis.nombreCombinacion(static_cast<int>(j)));
            csv.entero(k + 1);
            csv.numero(c.factores(k));
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

bool tablaFormas(const std::string& ruta, const ResultadoAnalisis& analisis) {
    const ResultadosPandeo& p = analisis.estatico.pandeo;
    EscritorCsv csv(ruta);
    csv.encabezado({"combo", "modo", "nudo", "Ux", "Uy", "Uz", "Gx", "Gy", "Gz"});
    for (std::size_t j = 0; j < p.combinaciones.size(); ++j) {
        const PandeoCombinacion& c = p.combinaciones[j];
        // One scale per mode, read as escalas[k] below, so that a shape's residue is judged
        // against that mode's own size.
        const std::vector<EscalasResultados> escalas = escalasDeFormas(c.formas);
        for (int k = 0; k < c.noModos(); ++k) {
            for (std::size_t i = 0; i < nudo.size(); ++i) {
                csv.texto(analisis.nombreCombinacion(static_cast<int>(j)));
                csv.entero(k + 1);
                csv.entero(nudo[i].getNoNudoUsuario());
                // formas holds six rows per node, stacked in node order: node i, component d is
                // row 6*i+d. For example, node 2's Gx (d=3) is row 15.
                for (int d = 0; d < 6; ++d)
                    csv.numero(
                        anularResiduo(c.formas(static_cast<Eigen::Index>(6 * i) + d, k),
                                      escalas[static_cast<std::size_t>(k)].desplazamiento(d)));
                csv.finDeFila();
            }
        }
    }
    return csv.cerrar();
}

bool tablaLongitudes(const std::string& ruta, const ResultadoAnalisis& analisis,
                     const std::vector<EscalasResultados>& escalas) {
    const ResultadosPandeo& p = analisis.estatico.pandeo;
    EscritorCsv csv(ruta);
    csv.encabezado({"combo", "barra", "N", "Lky", "Lkz"});
    for (std::size_t j = 0; j < p.combinaciones.size(); ++j) {
        const PandeoCombinacion& c = p.combinaciones[j];
        // Skipping here is needed, because factores(0) below would otherwise read a mode that does
        // not exist.
        if (c.noModos() == 0) continue;
        // Modes come lowest factor first, so mode 0 gives the combination's critical factor.
        const double alfa = c.factores(0);
        for (objBarra3d& b : barra) {
            const int combo = static_cast<int>(j);
            const double N = compresionMayor(b, combo, escalasDe(escalas, combo));
            // N is 0 for tension, for a member with no section or material, or for a compression
            // under the residue; none of these gets a row.
            if (N == 0) continue;
            csv.texto(analisis.nombreCombinacion(combo));
            csv.entero(b.getNoBarraUsuario());
            csv.numero(N);
            csv.numero(longitudEfectiva(b.getModE() * b.getIz(), alfa, N));
            csv.numero(longitudEfectiva(b.getModE() * b.getIy(), alfa, N));
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

}  // namespace

double longitudEfectiva(double EI, double alfa, double N) {
    // acos(-1) is pi. For example, EI=1000, alfa=2.5 and N=-40 give alfa|N|=100 and
    // sqrt(10)≈3.162, so Lk≈9.93. The abs lets the negative compression be passed as it is.
    return std::acos(-1.0) * std::sqrt(EI / (alfa * std::abs(N)));
}

double compresionMayor(objBarra3d& b, int j, const EscalasResultados& escala) {
    if (!b.tieneSeccionYMaterial()) return 0.0;
    // The min of the axial force along the member is its most negative value, that is, the largest
    // compression.
    const double N = anularResiduo(b.getExtremos(j, Esfuerzo::N).min, escala.fuerza);
    return N < 0 ? N : 0.0;
}

std::string escribirTablasPandeo(const std::string& carpeta, const ResultadoAnalisis& analisis,
                                 const std::vector<EscalasResultados>& escalas) {
    const std::filesystem::path dir(carpeta);
    // Later tables are not written once one fails; the returned name tells the caller which one it
    // was.
    if (!tablaFactores((dir / "pandeo.csv").string(), analisis)) return "pandeo.csv";
    if (!tablaFormas((dir / "formasPandeo.csv").string(), analisis)) return "formasPandeo.csv";
    if (!tablaLongitudes((dir / "longitudesPandeo.csv").string(), analisis, escalas))
        return "longitudesPandeo.csv";
    return "";
}
