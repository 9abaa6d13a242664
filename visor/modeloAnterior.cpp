/*
 * Moves the shown model out of the globals on construction and back with devolver: nodes and
 * members by move, counts, pointer vectors and precision by copy, and the display scales read
 * through escalas().
 */
#include "visor/modeloAnterior.h"

#include <utility>

#include "analisis/leerYResolver.h"
#include "modelo/globales.h"

namespace {

// The display scales, in one order for taking and giving back.
std::vector<double*> escalas() {
    // The constructor and devolver both walk this list, so each scale's index in escalas_ is its
    // place here.
    return {&escalaTexto, &escalaDef, &escalaMy, &escalaMz,    &escalaVy,
            &escalaVz,    &escalaN,   &escalaT,  &escalaApoyo, &escalaCarga};
}

}  // namespace

ModeloAnterior::ModeloAnterior()
    : nudos_(std::move(nudo)),
      barras_(std::move(barra)),
      noNudos_(noNudos),
      noBarras_(noBarras),
      noCombos_(noCombos),
      punteroNudos_(punteroNudos),
      punteroBarras_(punteroBarras),
      precision_(precision) {
    // A moved-from vector is valid but unspecified; clearing hands the loader empty ones.
    nudo.clear();
    barra.clear();
    for (double* e : escalas()) escalas_.push_back(*e);
}

void ModeloAnterior::devolver() {
    nudo = std::move(nudos_);
    barra = std::move(barras_);
    noNudos = noNudos_;
    noBarras = noBarras_;
    noCombos = noCombos_;
    punteroNudos = punteroNudos_;
    punteroBarras = punteroBarras_;
    precision = precision_;
    const std::vector<double*> e = escalas();
    for (std::size_t k = 0; k < e.size(); ++k) *e[k] = escalas_[k];
}

bool mostrandoModeloAnterior() {
    const ResultadoAnalisis& r = getResultadoAnalisis();
    return r.analizado && !r.hayModelo && noNudos > 0;
}
