#include "analisis/funcionSolve.h"

#include "analisis/pasosAnalisis.h"
#include "analisis/progreso.h"
#include "analisis/segundoOrden.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"

namespace {

bool solucionValida = false;

}  // namespace

const char* nombrePaso(PasoAnalisis paso) {
    switch (paso) {
    case PasoAnalisis::ensamblaje:
        return "ensamblaje";
    case PasoAnalisis::factorizacion:
        return "factorizacion";
    case PasoAnalisis::solucion:
        return "solucion";
    case PasoAnalisis::segundoOrden:
        return "segundoOrden";
    case PasoAnalisis::entrega:
        return "entrega";
    }
    return "";
}

bool resolverPrimerOrden(SistemaEstructura& s, const std::function<void(PasoAnalisis)>& trasPaso) {
    s.n = 6 * noNudos;
    s.nc = noCombos;
    ensamblarYParticionar(s);
    pasoTerminado(trasPaso, PasoAnalisis::ensamblaje);
    bool resuelto = factorizarRigidez(s);
    pasoTerminado(trasPaso, PasoAnalisis::factorizacion);
    resuelto = resuelto && resolverCombinaciones(s);
    pasoTerminado(trasPaso, PasoAnalisis::solucion);
    return resuelto;
}

ResumenAnalisis analisisLineal(const std::function<void(PasoAnalisis)>& trasPaso,
                               EntregaResultados entrega) {
    SistemaEstructura s;
    s.entrega = entrega;
    const bool resuelto = resolverPrimerOrden(s, trasPaso);
    s.factorizacion.reset();  // not needed by the hand-over: its memory is free for the results
    entregarResultados(s, resuelto);
    pasoTerminado(trasPaso, PasoAnalisis::entrega);
    return {resuelto, s.libres.size(), s.S.nonZeros()};
}

EntregaResultados entregaSegunModelo(EntregaResultados pedida) {
    return segundoOrden ? EntregaResultados::completa : pedida;
}

void funcionSolve(EntregaResultados entrega) {
    Progreso progreso("velmora3d");
    const auto etapa = [&](PasoAnalisis paso) { progreso.etapa(nombrePaso(paso)); };
    olvidarSegundoOrden();
    solucionValida =
        (segundoOrden ? analisisSegundoOrden(etapa) : analisisLineal(etapa, entrega)).valida;
}

void funcionSinResolver() {
    olvidarSegundoOrden();
    SistemaEstructura s;
    s.n = 6 * noNudos;
    s.nc = noCombos;
    s.barras.utilizables = seleccionarBarras(noNudos);
    kEstructura = Eigen::SparseMatrix<double>();
    pEstructura = fEstructura = Eigen::MatrixXd();
    restriccionesEstructura = Eigen::VectorXi();
    resortesEstructura = Eigen::VectorXd();
    desplazamientosImpuestos = Eigen::MatrixXd();
    entregarResultados(s, false);
    solucionValida = false;
}

bool getSolucionValida() {
    return solucionValida;
}
