/*
 * Keeps the shown analysis in one file-scope slot, and each replacement also counts up the
 * generation.
 */
#include "visor/analisisMostrado.h"

#include <utility>

namespace {

ResultadoAnalisis mostrado;
int generacion = 0;

}  // namespace

const ResultadoAnalisis& analisisMostrado() { return mostrado; }

void mostrarAnalisis(ResultadoAnalisis analisis) {
    mostrado = std::move(analisis);
    ++generacion;
}

int generacionMostrada() { return generacion; }
