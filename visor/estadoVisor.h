// State of the 3D viewer shared by the window, the console and the drawings.
#pragma once

#include <string>

#include <Eigen/Dense>

// Camera and model box (window, camera and mouse).
extern double xMin, xMax, yMin, yMax, zMin, zMax;
extern double xCam, yCam, zCam;
extern double xCentroObj, yCentroObj, zCentroObj;
extern double diagonal, distCamObj;
extern double deltaAngHoriz, deltaAngVert;
extern int clickIzq, clickCentro, xLast, yLast;

// Console and display switches. A switch is on when its entry is odd;
// entry 100 + j marks combination j as active.
extern int flags[200];
extern std::string comando;
extern std::string dialogo;
extern int numeroComboCoincidente;
extern Eigen::VectorXi nudosAislados;   // 1 = node drawn
extern Eigen::VectorXi barrasAisladas;  // 1 = member drawn
