// Placeholder bodies, replaced by the real implementation.
#include "visor/elementosPlot.h"

// Each of these bodies is empty, and the casts to void only mark the parameters as used. A call
// draws nothing and leaves every kept pass and label unchanged.
void plotEjes() { }
void plotNudos() { }
void plotBarras() { }
void plotTagNudos(double h) { (void)h; }
void plotTagBarras(double h) { (void)h; }
void plotSecciones(double h) { (void)h; }
void plotApoyos(double s) { (void)s; }
void plotCarga(int j, double escala) { (void)j; (void)escala; }
void plotDeformada(int j, double escala) { (void)j; (void)escala; }
void plotAxial(int j, double escala) { (void)j; (void)escala; }
void plotCortanteY(int j, double escala) { (void)j; (void)escala; }
void plotMomentoY(int j, double escala) { (void)j; (void)escala; }
void plotCortanteZ(int j, double escala) { (void)j; (void)escala; }
void plotMomentoZ(int j, double escala) { (void)j; (void)escala; }
void plotReacciones(int j) { (void)j; }
