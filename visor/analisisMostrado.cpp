#include "visor/analisisMostrado.h"

#include <utility>

namespace {

ResultadoAnalisis mostrado;

}  // namespace

const ResultadoAnalisis& analisisMostrado() { return mostrado; }

void mostrarAnalisis(ResultadoAnalisis analisis) { mostrado = std::move(analisis); }
