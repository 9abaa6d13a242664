#include "analisis/funcionSolve.h"

#include "analisis/pasosAnalisis.h"
#include "analisis/progreso.h"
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
    case PasoAnalisis::entrega:
        return "entrega";
    }
    return "";
}

ResumenAnalisis analisisLineal(const std::function<void(PasoAnalisis)>& trasPaso) {
    auto terminado = [&](PasoAnalisis paso) {
        if (trasPaso) trasPaso(paso);
    };
    SistemaEstructura s;
    s.n = 6 * noNudos;
    s.nc = noCombos;

    ensamblarYParticionar(s);
    terminado(PasoAnalisis::ensamblaje);
    bool resuelto = factorizarRigidez(s);
    terminado(PasoAnalisis::factorizacion);
    resuelto = resuelto && resolverCombinaciones(s);
    terminado(PasoAnalisis::solucion);
    entregarResultados(s, resuelto);
    terminado(PasoAnalisis::entrega);

    return {resuelto, s.libres.size(), s.S.nonZeros()};
}

void funcionSolve() {
    Progreso progreso("velmora3d");
    solucionValida =
        analisisLineal([&](PasoAnalisis paso) { progreso.etapa(nombrePaso(paso)); }).valida;
}

bool getSolucionValida() {
    return solucionValida;
}
