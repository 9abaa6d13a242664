#include "resultados/tablasEnvolventes.h"

#include <filesystem>

#include "modelo/globales.h"
#include "resultados/escritorCsv.h"
#include "resultados/nombresResultados.h"

namespace {

void valorYCombo(EscritorCsv& csv, const Gobernante& g) {
    csv.numero(g.valor);
    csv.texto(nombreCombinacion(g.combo));
}

bool tablaBarras(const std::string& ruta, const EnvolventesBarras& e) {
    EscritorCsv csv(ruta);
    csv.encabezado({"barra", "esfuerzo", "max", "xMax", "comboMax", "min", "xMin", "comboMin"});
    for (std::size_t m = 0; noCombos > 0 && m < barra.size(); ++m) {
        for (std::size_t k = 0; k < esfuerzosEnvolvente.size(); ++k) {
            const Envolvente& v = e.porBarra[m][k];
            csv.entero(barra[m].getNoBarraUsuario());
            csv.texto(nombreEsfuerzo(esfuerzosEnvolvente[k]));
            csv.numero(v.max.valor);
            csv.numero(v.max.x);
            csv.texto(nombreCombinacion(v.max.combo));
            csv.numero(v.min.valor);
            csv.numero(v.min.x);
            csv.texto(nombreCombinacion(v.min.combo));
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

bool tablaNudos(const std::string& ruta, const std::vector<EnvolventeNudo>& e) {
    EscritorCsv csv(ruta);
    csv.encabezado({"nudo", "traslacion", "comboTraslacion", "giro", "comboGiro"});
    for (std::size_t k = 0; noCombos > 0 && k < nudo.size(); ++k) {
        csv.entero(nudo[k].getNoNudoUsuario());
        valorYCombo(csv, e[k].traslacion);
        valorYCombo(csv, e[k].giro);
        csv.finDeFila();
    }
    return csv.cerrar();
}

bool tablaReacciones(const std::string& ruta, const std::vector<std::array<Envolvente, 6>>& e) {
    static const char* const componentes[6] = {"Rx", "Ry", "Rz", "Mx", "My", "Mz"};
    EscritorCsv csv(ruta);
    csv.encabezado({"nudo", "componente", "max", "comboMax", "min", "comboMin"});
    for (std::size_t k = 0; noCombos > 0 && k < nudo.size(); ++k) {
        if (!tieneApoyo(nudo[k])) continue;
        for (std::size_t c = 0; c < 6; ++c) {
            csv.entero(nudo[k].getNoNudoUsuario());
            csv.texto(componentes[c]);
            valorYCombo(csv, e[k][c].max);
            valorYCombo(csv, e[k][c].min);
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

}  // namespace

std::string escribirEnvolventes(const std::string& carpeta, const EnvolventesModelo& e) {
    const std::filesystem::path dir(carpeta);
    if (!tablaBarras((dir / "envolventes.csv").string(), e.barras)) return "envolventes.csv";
    if (!tablaNudos((dir / "envolventeNudos.csv").string(), e.nudos))
        return "envolventeNudos.csv";
    if (!tablaReacciones((dir / "envolventeReacciones.csv").string(), e.reacciones))
        return "envolventeReacciones.csv";
    return "";
}
