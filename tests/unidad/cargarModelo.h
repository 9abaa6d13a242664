// Test helper: load a model from text or from a file, the way the program does,
// and return everything the loader printed. What the loader read, and what the
// analyses the tests run make of it, is kept in analisisDePrueba(), as the
// driver keeps it for the writers and the window.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "analisis/analisisModal.h"
#include "analisis/analisisSismico.h"
#include "analisis/funcionSolve.h"
#include "analisis/resultadoAnalisis.h"
#include "modelo/funcionLeerArchivo.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"

// The model the helpers loaded last and what the tests' analyses made of it;
// each helper also hands it to the window, as the driver does.
inline ResultadoAnalisis& analisisDePrueba() {
    static ResultadoAnalisis analisis;
    return analisis;
}

// Loads the file at ruta into the global model (nudo and barra are emptied
// first, as the loader requires) and returns the captured standard output.
inline std::string cargarArchivo(const std::string& ruta, OpcionesLectura opciones = {}) {
    nudo.clear();
    barra.clear();
    nombreArchivo = ruta;
    testing::internal::CaptureStdout();
    ResultadoAnalisis& a = analisisDePrueba();
    a = ResultadoAnalisis{};
    a.modelo = funcionLeerArchivo(opciones);
    a.analizado = true;
    a.hayModelo = noNudos > 0;
    mostrarAnalisis(a);
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// funcionSolve of the model loaded last, kept in analisisDePrueba().
inline void resolverCargado(EntregaResultados entrega = EntregaResultados::completa) {
    ResultadoAnalisis& a = analisisDePrueba();
    a.estatico = funcionSolve(a.modelo, entrega);
    mostrarAnalisis(a);
}

// funcionModal of the model loaded last, kept in analisisDePrueba().
inline void calcularModosCargados() {
    ResultadoAnalisis& a = analisisDePrueba();
    a.modos = funcionModal(a.modelo.modales);
    mostrarAnalisis(a);
}

// The modes and the seismic cases of the model solved last, as the driver
// runs them, kept in analisisDePrueba().
inline void calcularModosYSismoCargados() {
    ResultadoAnalisis& a = analisisDePrueba();
    a.modos = funcionModal(a.modelo.modales);
    a.sismo = calcularSismo(a.modelo.sismo, a.modos);
    mostrarAnalisis(a);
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
inline std::string cargarTexto(const std::string& contenido, OpcionesLectura opciones = {}) {
    const std::filesystem::path ruta = escribirTemporal(contenido);
    const std::string salida = cargarArchivo(ruta.string(), opciones);
    std::filesystem::remove(ruta);
    return salida;
}
