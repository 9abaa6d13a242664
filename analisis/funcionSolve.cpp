/*
 * Runs the static analysis steps in order: assembly and partition, factorisation, the solve of
 * every combination, optional buckling, then the hand-over, with the step callback called after
 * each one. funcionSolve picks either the second-order analysis or the linear sequence, and it
 * forces a full hand-over when buckling modes are asked for. funcionSinResolver solves nothing: it
 * clears the structure globals and hands over zero results.
 */
#include "analisis/funcionSolve.h"

#include "analisis/analisisPandeo.h"
#include "analisis/pasosAnalisis.h"
#include "analisis/progreso.h"
#include "analisis/segundoOrden.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"

const char* nombrePaso(PasoAnalisis paso) {
    switch (paso) {
    case PasoAnalisis::ensamblaje:
        return "ensamblaje";
    case PasoAnalisis::factorizacion:
        return "factorizacion";
    case PasoAnalisis::solucion:
        return "solucion";
    case PasoAnalisis::pandeo:
        return "pandeo";
    case PasoAnalisis::segundoOrden:
        return "segundoOrden";
    case PasoAnalisis::entrega:
        return "entrega";
    }
    // Reached only for a value outside the enumeration, since the switch names every step.
    return "";
}

bool resolverPrimerOrden(SistemaEstructura& s, const ModeloLeido& modelo,
                         const std::function<void(PasoAnalisis)>& trasPaso) {
    s.n = 6 * noNudos;
    s.nc = noCombos;
    ensamblarYParticionar(s, modelo.combinaciones, modelo.enlaces);
    pasoTerminado(trasPaso, PasoAnalisis::ensamblaje);
    bool resuelto = factorizarRigidez(s);
    pasoTerminado(trasPaso, PasoAnalisis::factorizacion);
    // The solve runs only after a successful factorisation, but the step is still reported, so a
    // timing caller sees every step.
    resuelto = resuelto && resolverCombinaciones(s);
    pasoTerminado(trasPaso, PasoAnalisis::solucion);
    return resuelto;
}

ResumenAnalisis analisisLineal(const ModeloLeido& modelo,
                               const std::function<void(PasoAnalisis)>& trasPaso,
                               EntregaResultados entrega) {
    SistemaEstructura s;
    s.entrega = entrega;
    const bool resuelto = resolverPrimerOrden(s, modelo, trasPaso);
    ResultadosPandeo pandeo;
    if (resuelto && modelo.modosPandeo > 0) {
        pandeo = calcularPandeo(modelo.modosPandeo, s, modelo.combinaciones);
        pasoTerminado(trasPaso, PasoAnalisis::pandeo);
    }
    s.factorizacion.reset();  // not needed by the hand-over: its memory is free for the results
    entregarResultados(s, resuelto);
    pasoTerminado(trasPaso, PasoAnalisis::entrega);
    return {resuelto, s.libres.size(), s.S.nonZeros(), {}, entrega, std::move(pandeo)};
}

ResumenAnalisis funcionSolve(const ModeloLeido& modelo, EntregaResultados pedida) {
    Progreso progreso("velmora3d");
    // Each finished step is shown on the progress display under its name.
    const auto etapa = [&](PasoAnalisis paso) { progreso.etapa(nombrePaso(paso)); };
    // The buckling tables read every member's diagrams.
    const EntregaResultados entrega =
        modelo.modosPandeo > 0 ? EntregaResultados::completa : pedida;
    return modelo.conSegundoOrden() ? analisisSegundoOrden(modelo, etapa)
                                    : analisisLineal(modelo, etapa, entrega);
}

ResumenAnalisis funcionSinResolver() {
    SistemaEstructura s;
    s.n = 6 * noNudos;
    s.nc = noCombos;
    // Members are still selected, so that each member that would enter the analysis receives its
    // zero results.
    s.barras.utilizables = seleccionarBarras(noNudos);
    kEstructura = Eigen::SparseMatrix<double>();
    pEstructura = fEstructura = Eigen::MatrixXd();
    restriccionesEstructura = Eigen::VectorXi();
    // false makes the hand-over give zero displacements and reactions.
    entregarResultados(s, false);
    return {};
}
