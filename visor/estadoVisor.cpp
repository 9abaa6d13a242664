/*
 * Storage for the viewer's shared globals. Every one starts at zero or empty, except the dialogue
 * prompt and numeroComboCoincidente at -1.
 */
#include "visor/estadoVisor.h"

double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
double xCam = 0, yCam = 0, zCam = 0;
double xCentroObj = 0, yCentroObj = 0, zCentroObj = 0;
double diagonal = 0, distCamObj = 0;
double deltaAngHoriz = 0, deltaAngVert = 0;
int clickIzq = 0, clickCentro = 0, xLast = 0, yLast = 0;

int flags[200] = {0};
std::string comando;
std::string dialogo = "Comando:";
int numeroComboCoincidente = -1;
Eigen::VectorXi nudosAislados;
Eigen::VectorXi barrasAisladas;

// A negative odd entry also counts as on, since its remainder is -1.
bool interruptorEncendido(int entrada) { return flags[entrada] % 2 != 0; }
