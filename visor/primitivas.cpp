// Placeholder bodies, replaced by the real implementation.
#include "visor/primitivas.h"

void drawTextoEscalado(double x, double y, double z, const char* texto, double h, int alineacion) { (void)x; (void)y; (void)z; (void)texto; (void)h; (void)alineacion; }
void drawTextoEscaladoFacing(double x, double y, double z, const char* texto, double h, int alineacion) { (void)x; (void)y; (void)z; (void)texto; (void)h; (void)alineacion; }
void drawNumFloat(double x, double y, double z, double valor, int decimales, double h, int alineacion) { (void)x; (void)y; (void)z; (void)valor; (void)decimales; (void)h; (void)alineacion; }
void drawNumFloatFacing(double x, double y, double z, double valor, int decimales, double h, int alineacion) { (void)x; (void)y; (void)z; (void)valor; (void)decimales; (void)h; (void)alineacion; }
void drawNumSci(double x, double y, double z, double valor, int decimales, double h, int alineacion) { (void)x; (void)y; (void)z; (void)valor; (void)decimales; (void)h; (void)alineacion; }
void drawFlecha(double x1, double y1, double z1, double x2, double y2, double z2, double g) { (void)x1; (void)y1; (void)z1; (void)x2; (void)y2; (void)z2; (void)g; }
void plotArcoXY(double r, double anguloInicial, double anguloFinal) { (void)r; (void)anguloInicial; (void)anguloFinal; }
