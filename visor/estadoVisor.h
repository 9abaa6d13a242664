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
// entry primerCombo + j marks combination j as active.
extern int flags[200];

// The entries of flags by what they show. Entry 13 and 21 to 99 are unused.
enum Interruptor : int {
    verNumerosNudos = 0,   // "tagNudos"
    verNumerosBarras = 1,  // "tagBarras"
    verSecciones = 2,      // "secciones": names and outlines
    verDeformada = 3,      // "plotDef"
    verAxial = 4,          // "plotN"
    verCortanteY = 5,      // "plotVy"
    verMomentoY = 6,       // "plotMy"
    verCargas = 7,         // "plotCarga"
    verReacciones = 8,     // "plotR"
    verApoyos = 9,         // "plotApoyos"
    verCortanteZ = 10,     // "plotVz"
    verMomentoZ = 11,      // "plotMz"
    verEjes = 12,          // "plotEjes"
    verValores = 14,       // Alt+T: numbers on the result drawings
    verOrdenadas = 15,     // Alt+F: ordinate lines of the diagrams
    verEsferas = 16,       // Alt+N: node spheres
    verTorsion = 17,       // "plotT"
    verEjesLocales = 18,   // "ejesLocales": each member's local axes
    verModo = 19,          // "plotModo": the animated natural mode
    verAvisos = 20,        // "avisos": the list of what the reading warned about
    primerCombo = 100,     // entry primerCombo + j: combination j is active
};

// Whether the switch at entry `entrada` of flags is on (its value is odd).
bool interruptorEncendido(int entrada);

// The result drawings, shown one at a time: turning one over clears the others.
// All but the mode animation are drawn for the active combinations.
constexpr int interruptoresDeResultado[] = {
    verDeformada,  verAxial,     verCortanteY, verMomentoY, verCargas,
    verReacciones, verCortanteZ, verMomentoZ,  verTorsion,  verModo};
extern std::string comando;
extern std::string dialogo;
extern int numeroComboCoincidente;
extern Eigen::VectorXi nudosAislados;   // 1 = node drawn
extern Eigen::VectorXi barrasAisladas;  // 1 = member drawn
