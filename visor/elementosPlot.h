// Drawings of the model and of the results, called by the display callback.
#pragma once

// Model (independent of the combination).
void plotEjes();
void plotNudos();
void plotBarras();
void plotTagNudos(double h);
void plotTagBarras(double h);
void plotSecciones(double h);
void plotApoyos(double s);
void plotEjesLocales();

// Loads and results of combination j.
void plotCarga(int j, double escala);
void plotDeformada(int j, double escala);
void plotAxial(int j, double escala);
void plotCortanteY(int j, double escala);
void plotMomentoY(int j, double escala);
void plotCortanteZ(int j, double escala);
void plotMomentoZ(int j, double escala);
void plotTorsion(int j, double escala);
void plotReacciones(int j);
