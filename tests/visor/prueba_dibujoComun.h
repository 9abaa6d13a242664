// Support for the tests of the drawings: viewer state as the window sets it
// up, small models built in memory or loaded and solved from text, and
// comparisons of captured segments.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <Eigen/Dense>

#include "capturaGL.h"

// Viewer state as the window leaves it on start: switches 9, 12, 14, 15 and
// 16 on, everything visible, and a camera that makes label offsets (÷ 200)
// and arrow heads (÷ 75) easy numbers.
void prepararVisor(double diagonalModelo = 50, double distanciaCamara = 150);

// Loads the model text, solves it and makes every element visible; returns
// what the loader and the solver printed.
std::string cargarYResolver(const std::string& contenido);

// Node with its six support codes and, for one combination, its six
// reactions and six displacements (X, Y, Z, then about X, Y, Z).
void ponerNudos(int cantidad);
void ponerNudo(int i, const Eigen::Vector3d& p, const std::vector<int>& apoyo,
               const std::vector<double>& reacciones = {},
               const std::vector<double>& desplazamientos = {});

// Segments of one colour.
std::vector<SegmentoCapturado> deColor(const Captura& c, const Eigen::Vector3d& color);

// Whether `a` holds a segment from p to q (either direction) within tol.
bool haySegmento(const std::vector<SegmentoCapturado>& a, const Eigen::Vector3d& p,
                 const Eigen::Vector3d& q, double tol = 1e-3);

// Whether every segment of `referencia` is also in `a` (same ends, same colour).
bool contieneTodos(const std::vector<SegmentoCapturado>& a,
                   const std::vector<SegmentoCapturado>& referencia, double tol = 1e-3);

// Same segments, same colours, same order.
void esperarIguales(const std::vector<SegmentoCapturado>& a,
                    const std::vector<SegmentoCapturado>& b, double tol = 1e-4);
