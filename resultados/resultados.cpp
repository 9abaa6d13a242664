/*
 * Runs the batch output after an analysis: it checks that the model was read and admitted, creates
 * the results folder, and forms the envelopes and the residue scales once. The same scales go to
 * every writer, so each file zeroes the same residue. Load results are written first (CSV tables,
 * ParaView, report, buckling), then the mode tables, then the printed summaries; any write failure
 * returns before the summaries. The exit status is decided last from the analysis alone, so a run
 * whose files were all written can still end with a non-zero status.
 */
#include "resultados/resultados.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "modelo/codigosSalida.h"
#include "modelo/globales.h"
#include "resultados/archivoVtk.h"
#include "resultados/envolventes.h"
#include "resultados/informeHtml.h"
#include "resultados/residuo.h"
#include "resultados/resumenModal.h"
#include "resultados/resumenSismico.h"
#include "resultados/resumenPandeo.h"
#include "resultados/resumenResultados.h"
#include "resultados/tablasEnvolventes.h"
#include "resultados/tablasModales.h"
#include "resultados/tablasPandeo.h"
#include "resultados/tablasResultados.h"

namespace {

// The model could be read and solved; otherwise says why and gives the status.
int revisarModelo(bool admitido) {
    // Checked before the node count so that a file that cannot be opened gets its own message.
    if (!std::ifstream(nombreArchivo)) {
        std::cout << "Error: no se puede leer el archivo " << nombreArchivo << std::endl;
        return salidaModeloIlegible;
    }
    if (noNudos == 0) {
        std::cout << "Error: el modelo " << nombreArchivo
                  << " no tiene nudos (falta la etiqueta nudos: o sus datos están incompletos)"
                  << std::endl;
        return salidaModeloIlegible;
    }
    // The three failures share one status; only the message printed differs.
    if (!admitido) {
        std::cout << "Error: el modelo " << nombreArchivo
                  << " tiene errores de datos (las líneas \"Error:\" de arriba); no se resuelve "
                     "ni se escriben tablas de resultados"
                  << std::endl;
        return salidaModeloIlegible;
    }
    return salidaCorrecta;
}

bool crearCarpeta(const std::string& directorio) {
    std::error_code error;
    // The error_code overload reports failure instead of throwing; the is_directory test also
    // rejects a path that exists as something other than a folder.
    std::filesystem::create_directories(directorio, error);
    if (error || !std::filesystem::is_directory(directorio)) {
        std::cout << "Error: no se puede crear la carpeta de resultados " << directorio
                  << std::endl;
        return false;
    }
    return true;
}

// Combinations that buckled or did not settle in second order: written
// nowhere, and the status says so.
bool combinacionesSinResultados(const ResultadoAnalisis& analisis) {
    for (int j = 0; j < noCombos; ++j)
        if (!analisis.conResultados(j)) return true;
    return false;
}

bool escritas(const std::string& fallida, const std::string& directorio) {
    // Writers report the name of the file that failed, or an empty name on success.
    if (fallida.empty()) return true;
    std::cout << "Error: no se puede escribir " << fallida << " en la carpeta " << directorio
              << std::endl;
    return false;
}

// The envelopes, and the scales that tell rounding residue from results in
// every writer.
struct ResultadosDeCargas {
    EnvolventesModelo envolventes;
    std::vector<EscalasResultados> escalas;
};

ResultadosDeCargas resultadosDeCargas(const ResultadoAnalisis& analisis) {
    // The envelopes come first because the scales take each combination's largest internal forces
    // from them.
    ResultadosDeCargas r{calcularEnvolventes(analisis), {}};
    r.escalas = escalasCombinaciones(r.envolventes.barras);
    return r;
}

// What the options ask for from the solved combinations. False, after saying
// what, when something cannot be written.
bool escribirResultadosDeCargas(const OpcionesResultados& op, const ResultadoAnalisis& analisis,
                                const ResultadosDeCargas& r) {
    const std::string& directorio = op.carpeta;
    // todas passes both tests below, so it writes the full tables and the envelopes.
    const bool todas = op.tablas == TablasResultados::todas;
    if (op.tablas == TablasResultados::completas || todas) {
        // Each block returns at its first failure, so nothing after it is written and only the
        // files actually written are announced.
        if (!escritas(escribirTablas(directorio, analisis, op.estaciones, r.escalas), directorio))
            return false;
        std::cout << "Tablas de resultados escritas en " << directorio
                  << ": desplazamientos.csv, reacciones.csv, fuerzasExtremos.csv, "
                     "solicitaciones.csv"
                  << (analisis.modelo.enlaces.empty() ? "" : ", enlaces.csv") << std::endl;
    }
    if (op.tablas == TablasResultados::envolventes || todas) {
        if (!escritas(escribirEnvolventes(directorio, analisis, r.envolventes, r.escalas),
                      directorio))
            return false;
        std::cout << "Tablas de resultados escritas en " << directorio
                  << ": envolventes.csv, envolventeNudos.csv, envolventeReacciones.csv"
                  << std::endl;
    }
    if (!op.vtk.empty()) {
        if (!escribirVtk(op.vtk, analisis, r.escalas)) {
            std::cout << "Error: no se puede escribir el archivo de ParaView " << op.vtk
                      << std::endl;
            return false;
        }
        std::cout << "Archivo de ParaView escrito en " << op.vtk << std::endl;
    }
    if (op.informe) {
        // escribirInforme answers true or false; a failure is turned into the file name so that
        // escritas prints the same message as for the other writers.
        const std::string ruta = (std::filesystem::path(directorio) / "informe.html").string();
        if (!escritas(
                escribirInforme(ruta, analisis, r.envolventes, r.escalas) ? "" : "informe.html",
                directorio))
            return false;
        std::cout << "Informe escrito en " << ruta << std::endl;
    }
    // Buckling tables follow any choice of tables except ninguna, whether it is completas,
    // envolventes or todas.
    if (analisis.estatico.pandeo.calculado() && op.tablas != TablasResultados::ninguna) {
        if (!escritas(escribirTablasPandeo(directorio, analisis, r.escalas), directorio))
            return false;
        std::cout << "Tablas de resultados escritas en " << directorio
                  << ": pandeo.csv, formasPandeo.csv, longitudesPandeo.csv" << std::endl;
    }
    return true;
}

// The mode tables go with any tables; "--tablas ninguna" leaves them out too.
bool escribirResultadosModales(const OpcionesResultados& op, const ResultadosModales& modos) {
    // Leaving the mode tables out is not a failure of the run.
    if (op.tablas == TablasResultados::ninguna) return true;
    if (!escritas(escribirTablasModales(op.carpeta, modos), op.carpeta)) return false;
    std::cout << "Tablas de resultados escritas en " << op.carpeta
              << ": modos.csv, formasModales.csv" << std::endl;
    return true;
}

// The largest internal forces agree with the tables written: at the stations
// of solicitaciones.csv, or exact like envolventes.csv (with both tables, the
// exact ones).
void imprimirResumenDeCargas(const OpcionesResultados& op, const ResultadoAnalisis& analisis,
                             const ResultadosDeCargas& r) {
    // Only completas uses the stations; envolventes, todas and ninguna all print the exact maxima.
    if (op.tablas == TablasResultados::completas)
        imprimirResumen(analisis, op.estaciones, r.escalas);
    else
        imprimirResumen(analisis, r.envolventes.barras.porCombo, r.escalas);
}

// A structure that cannot take loads (one without supports, say) may still
// have modes; only combinations to solve make it a failure of the run.
int salidaSegunAnalisis(const ResultadoAnalisis& analisis) {
    // The order of the tests sets which status is returned when several failures apply; a failed
    // static solve with combinations to solve wins over every other failure.
    const bool estatica = analisis.resuelto();
    const bool modal = analisis.modos.calculados;
    // Example: noCombos 0 with modes computed passes this test, so a model without supports that
    // asks only for modes can still end with salidaCorrecta.
    if (!estatica && (noCombos > 0 || !modal)) return salidaSinSolucion;
    if (analisis.sismoFallido()) return salidaSinModos;
    if (estatica && combinacionesSinResultados(analisis)) return salidaSinSegundoOrden;
    if (analisis.estatico.pandeo.fallido()) return salidaSinModos;
    if (analisis.modelo.modales.pedidos() && !modal) return salidaSinModos;
    return salidaCorrecta;
}

}  // namespace

EntregaResultados entregaResultados(const OpcionesResultados& op) {
    // Any output that reads every combination of every member needs the full hand-over;
    // envolventes or ninguna alone, without the report or the ParaView file, take it deferred.
    const bool cadaCombinacion = op.tablas == TablasResultados::completas ||
                                 op.tablas == TablasResultados::todas || op.informe ||
                                 !op.vtk.empty();
    return cadaCombinacion ? EntregaResultados::completa : EntregaResultados::diferida;
}

int funcionResultados(const OpcionesResultados& op, const ResultadoAnalisis& analisis) {
    // Nothing is created or written for a model that fails these checks.
    const int estado = revisarModelo(analisis.admitido());
    if (estado != salidaCorrecta) return estado;
    const bool estatica = analisis.resuelto();
    const bool modal = analisis.modos.calculados;
    // Without a static solution but with modes, the run goes on to write only the mode tables.
    if (!estatica) {
        std::cout << (modal ? "No se escriben las tablas de cargas: la estructura no se pudo "
                              "resolver."
                            : "No se escriben tablas de resultados: la estructura no se pudo "
                              "resolver.")
                  << std::endl;
        if (!modal) return salidaSinSolucion;
    }
    // The folder is created in every run that gets here, even with ninguna and no report.
    if (!crearCarpeta(op.carpeta)) return salidaSinEscritura;

    std::optional<ResultadosDeCargas> cargas;
    // Envelopes and scales are formed only from a static solution; otherwise the optional stays
    // empty and every load step below is skipped.
    if (estatica) cargas = resultadosDeCargas(analisis);
    // Every file is written before any summary is printed; a failed write returns
    // salidaSinEscritura with no summary.
    if (cargas && !escribirResultadosDeCargas(op, analisis, *cargas)) return salidaSinEscritura;
    if (modal && !escribirResultadosModales(op, analisis.modos)) return salidaSinEscritura;
    if (cargas) imprimirResumenDeCargas(op, analisis, *cargas);
    if (cargas) imprimirResumenPandeo(analisis);
    if (modal) imprimirResumenModal(analisis);
    // Called in every run that reaches this point, static, modal or both.
    imprimirResumenSismico(analisis);
    // The status comes from the analysis, not from the writes, which have all succeeded by now.
    return salidaSegunAnalisis(analisis);
}
