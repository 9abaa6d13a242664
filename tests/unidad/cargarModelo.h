// Test helper: load a model from text or from a file, the way the program does,
// and return everything the loader printed.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"

// Loads the file at ruta into the global model (nudo and barra are emptied
// first, as the loader requires) and returns the captured standard output.
inline std::string cargarArchivo(const std::string& ruta) {
    nudo.clear();
    barra.clear();
    nombreArchivo = ruta;
    testing::internal::CaptureStdout();
    funcionLeerArchivo();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Writes contenido to a new temporary file and returns its path.
inline std::filesystem::path escribirTemporal(const std::string& contenido) {
    static std::atomic<int> contador{0};
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() /
        ("velmora_modelo_" + std::to_string(getpid()) + "_" + std::to_string(contador++) + ".txt");
    std::ofstream archivo(ruta);
    archivo << contenido;
    return ruta;
}

// Writes contenido to a temporary file, loads it with cargarArchivo and
// removes the file again.
inline std::string cargarTexto(const std::string& contenido) {
    const std::filesystem::path ruta = escribirTemporal(contenido);
    const std::string salida = cargarArchivo(ruta.string());
    std::filesystem::remove(ruta);
    return salida;
}
