/*
 * Writes each input to a file named after the process id, overwriting the previous one, and
 * redirects stdout once.
 */
#include "objetivoComun.h"

#include <cstdio>
#include <fstream>

#include <unistd.h>

std::string escribirEntrada(const uint8_t* datos, size_t tamano, const char* extension) {
    const std::string ruta = "/tmp/velmora-fuzz-" + std::to_string(getpid()) + extension;
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
    return ruta;
}

void silenciarSalida() {
    static bool hecho = false;
    if (!hecho) {
        // If freopen fails, hecho stays false, so the next call tries again.
        hecho = std::freopen("/dev/null", "w", stdout) != nullptr;
    }
}
