// Shared by the solver and statics tests: build small models as text, load and
// solve them the way the program does, and read the results back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include <Eigen/Dense>

#include "analisis/funcionSolve.h"
#include "cargarModelo.h"
#include "modelo/globales.h"

// Generic section with distinct inertias, so that a wrong plane shows.
struct SeccionPrueba {
    double A = 0.5, Iy = 0.02, Iz = 0.05, J = 0.01, E = 200.0, nu = 0.25;
    double G() const { return E / (2.0 * (1.0 + nu)); }
};

inline std::string textoSeccion(const SeccionPrueba& s, const std::string& barras) {
    std::ostringstream t;
    t.precision(17);
    t << "seccionGenerica: S " << s.A << ' ' << s.Iy << ' ' << s.Iz << ' ' << s.J << ' ' << s.E
      << ' ' << s.nu << " 0 " << barras << "\n";
    return t.str();
}

// Loads the model and solves it; returns what the solver printed.
inline std::string resolverTexto(const std::string& modelo, OpcionesLectura opciones = {}) {
    cargarTexto(modelo, opciones);
    testing::internal::CaptureStdout();
    resolverCargado();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The six displacements (or reactions) of a node by its user number.
inline Eigen::VectorXd desplazamientosNudo(int usuario, int combo) {
    const objNudo3d& n = nudo[static_cast<size_t>(punteroNudos(usuario))];
    Eigen::VectorXd d(6);
    d << n.getDesplazamientoX(combo), n.getDesplazamientoY(combo), n.getDesplazamientoZ(combo),
        n.getGiroX(combo), n.getGiroY(combo), n.getGiroZ(combo);
    return d;
}

inline Eigen::VectorXd reaccionesNudo(int usuario, int combo) {
    const objNudo3d& n = nudo[static_cast<size_t>(punteroNudos(usuario))];
    Eigen::VectorXd r(6);
    r << n.getReaccionRx(combo), n.getReaccionRy(combo), n.getReaccionRz(combo),
        n.getReaccionMx(combo), n.getReaccionMy(combo), n.getReaccionMz(combo);
    return r;
}
