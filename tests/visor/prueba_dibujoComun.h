// Support for the tests of the drawings: viewer state as the window sets it
// up, small models built in memory or loaded and solved from text, and
// comparisons of captured segments.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "capturaGL.h"
#include "visor/estadoVisor.h"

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

// The whole window, as the display callback draws it.

// A file of the test process's own for the model the window reads.
std::string rutaDeVentana(const std::string& nombre);

// F5 on the file as `contenido` leaves it (nullptr: no file); returns what was printed.
std::string recargar(const char* contenido);

// A frame as any frame after the first is drawn (the first compiles the passes),
// in a 1000 x 800 window.
CapturaVentana cuadro();

// F5 on `contenido`, then a frame with the result drawing `dibujo` on for the
// combinations in `combos`, switches otherwise as at start; the view is fitted to
// the model read unless `encuadrar` is false (F5 keeps it).
CapturaVentana recargarYDibujar(const char* contenido, std::initializer_list<int> combos,
                                bool encuadrar = true, int dibujo = verMomentoY);

// Lines (of a frame) and bitmap glyphs (of the overlay) in a colour.
int cuantas(const std::vector<std::pair<Vertice, Vertice>>& lineas, const Eigen::Vector3d& color);
int cuantos(const std::vector<Vertice>& mapas, const Eigen::Vector3d& color);
