/*
 * Writes the three envelope tables with EscritorCsv: one per member and internal force, one per
 * node, and one per supported node and reaction component. Each extreme is a Gobernante carrying
 * its value and the combination that gives it. The value is zeroed against that combination's
 * scale of the matching kind, taken from escalasDe. escribirEnvolventes writes the tables in a
 * fixed order and stops at the first one that fails.
 */
#include "resultados/tablasEnvolventes.h"

#include <filesystem>

#include "modelo/globales.h"
#include "resultados/escritorCsv.h"
#include "resultados/nombresResultados.h"
#include "resultados/residuo.h"

namespace {

using Escalas = std::vector<EscalasResultados>;

// The value, against the scale of its kind in the combination that gives it,
// and that combination.
void valorYCombo(const ResultadoAnalisis& analisis, EscritorCsv& csv, const Gobernante& g,
                 double escala) {
    // Writes two cells, the value and then the combination name, with no position along a member.
    csv.numero(anularResiduo(g.valor, escala));
    csv.texto(analisis.nombreCombinacion(g.combo));
}

bool tablaBarras(const ResultadoAnalisis& analisis, const std::string& ruta,
                 const EnvolventesBarras& e, const Escalas& escalas) {
    EscritorCsv csv(ruta);
    csv.encabezado({"barra", "esfuerzo", "max", "xMax", "comboMax", "min", "xMin", "comboMin"});
    // The noCombos > 0 test in the loop condition leaves only the header when the model has no
    // combinations.
    for (std::size_t m = 0; noCombos > 0 && m < barra.size(); ++m) {
        for (std::size_t k = 0; k < esfuerzosEnvolvente.size(); ++k) {
            const Envolvente& v = e.porBarra[m][k];
            const Esfuerzo esfuerzo = esfuerzosEnvolvente[k];
            csv.entero(barra[m].getNoBarraUsuario());
            csv.texto(nombreEsfuerzo(esfuerzo));
            // Max comes first, then min, each as value, x along the member and combination name,
            // matching the header.
            for (const Gobernante& g : {v.max, v.min}) {
                // Each extreme is measured against the scale of its own governing combination, so
                // the max and min of one row may use different scales.
                csv.numero(anularResiduo(g.valor, escalasDe(escalas, g.combo).esfuerzo(esfuerzo)));
                csv.numero(g.x);
                csv.texto(analisis.nombreCombinacion(g.combo));
            }
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

bool tablaNudos(const ResultadoAnalisis& analisis, const std::string& ruta,
                const std::vector<EnvolventeNudo>& e, const Escalas& escalas) {
    EscritorCsv csv(ruta);
    csv.encabezado({"nudo", "traslacion", "comboTraslacion", "giro", "comboGiro"});
    for (std::size_t k = 0; noCombos > 0 && k < nudo.size(); ++k) {
        csv.entero(nudo[k].getNoNudoUsuario());
        const Gobernante &t = e[k].traslacion, &g = e[k].giro;
        valorYCombo(analisis, csv, t, escalasDe(escalas, t.combo).traslacion);
        valorYCombo(analisis, csv, g, escalasDe(escalas, g.combo).giro);
        csv.finDeFila();
    }
    return csv.cerrar();
}

bool tablaReacciones(const ResultadoAnalisis& analisis, const std::string& ruta,
                     const std::vector<std::array<Envolvente, 6>>& e, const Escalas& escalas) {
    // These names follow the order of the six entries in each node's envelope array.
    static const char* const componentes[6] = {"Rx", "Ry", "Rz", "Mx", "My", "Mz"};
    EscritorCsv csv(ruta);
    csv.encabezado({"nudo", "componente", "max", "comboMax", "min", "comboMin"});
    for (std::size_t k = 0; noCombos > 0 && k < nudo.size(); ++k) {
        // Nodes without a support get no rows; the rest get six, one per component.
        if (!tieneApoyo(nudo[k])) continue;
        for (std::size_t c = 0; c < 6; ++c) {
            csv.entero(nudo[k].getNoNudoUsuario());
            csv.texto(componentes[c]);
            for (const Gobernante& g : {e[k][c].max, e[k][c].min})
                valorYCombo(analisis, csv, g,
                            escalasDe(escalas, g.combo).accion(static_cast<int>(c)));
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

}  // namespace

std::string escribirEnvolventes(const std::string& carpeta, const ResultadoAnalisis& analisis,
                                const EnvolventesModelo& e,
                                const std::vector<EscalasResultados>& escalas) {
    const std::filesystem::path dir(carpeta);
    // A failure returns at once, so the later tables are not attempted.
    if (!tablaBarras(analisis, (dir / "envolventes.csv").string(), e.barras, escalas))
        return "envolventes.csv";
    if (!tablaNudos(analisis, (dir / "envolventeNudos.csv").string(), e.nudos, escalas))
        return "envolventeNudos.csv";
    if (!tablaReacciones(analisis, (dir / "envolventeReacciones.csv").string(), e.reacciones,
                         escalas))
        return "envolventeReacciones.csv";
    return "";
}
