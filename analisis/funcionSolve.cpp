#include "analisis/funcionSolve.h"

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
    case PasoAnalisis::segundoOrden:
        return "segundoOrden";
    case PasoAnalisis::entrega:
        return "entrega";
    }
    return "";
}

bool resolverPrimerOrden(SistemaEstructura& s, const std::vector<Combinacion>& combinaciones,
                         const std::function<void(PasoAnalisis)>& trasPaso) {
    s.n = 6 * noNudos;
    s.nc = noCombos;
    ensamblarYParticionar(s, combinaciones);
    pasoTerminado(trasPaso, PasoAnalisis::ensamblaje);
    bool resuelto = factorizarRigidez(s);
    pasoTerminado(trasPaso, PasoAnalisis::factorizacion);
    resuelto = resuelto && resolverCombinaciones(s);
    pasoTerminado(trasPaso, PasoAnalisis::solucion);
    return resuelto;
}

ResumenAnalisis analisisLineal(const ModeloLeido& modelo,
                               const std::function<void(PasoAnalisis)>& trasPaso) {
    SistemaEstructura s;
    const bool resuelto = resolverPrimerOrden(s, modelo.combinaciones, trasPaso);
    entregarResultados(s, resuelto);
    pasoTerminado(trasPaso, PasoAnalisis::entrega);
    return {resuelto, s.libres.size(), s.S.nonZeros(), {}};
}

ResumenAnalisis funcionSolve(const ModeloLeido& modelo) {
    Progreso progreso("velmora3d");
    const auto etapa = [&](PasoAnalisis paso) { progreso.etapa(nombrePaso(paso)); };
    return modelo.segundoOrden ? analisisSegundoOrden(modelo, etapa)
                               : analisisLineal(modelo, etapa);
}

ResumenAnalisis funcionSinResolver() {
    SistemaEstructura s;
    s.n = 6 * noNudos;
    s.nc = noCombos;
    s.barras.utilizables = seleccionarBarras(noNudos);
    kEstructura = Eigen::SparseMatrix<double>();
    pEstructura = fEstructura = Eigen::MatrixXd();
    restriccionesEstructura = Eigen::VectorXi();
    entregarResultados(s, false);
    return {};
}
