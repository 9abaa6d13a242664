/*
 * Times a task from its construction with a steady clock, and prints each finished step to
 * standard error only after more than segundosHastaInformar seconds.
 */
#include "analisis/progreso.h"

#include <cstdio>
#include <utility>

namespace {

constexpr double segundosHastaInformar = 1.0;

}  // namespace

Progreso::Progreso(std::string tarea)
    : tarea_(std::move(tarea)), inicio_(std::chrono::steady_clock::now()) {}

void Progreso::etapa(const char* nombre) {
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
    if (t > segundosHastaInformar) {
        std::fprintf(stderr, "%s: %s terminado (%.1f s)\n", tarea_.c_str(), nombre, t);
    }
}
