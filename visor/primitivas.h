// Text, number, arrow and arc primitives drawn in the current OpenGL frame with
// the current colour and line width. Alignment: 1 text begins at the anchor,
// 2 centred on it, 3 ends at it, any other value no offset. While the window
// keeps a drawing pass, texts and numbers are recorded as labels instead
// (rotulos.h), and numbers that show only zeros are written "0".
#pragma once

void drawTextoEscalado(double x, double y, double z, const char* texto, double h, int alineacion);
void drawTextoEscaladoFacing(double x, double y, double z, const char* texto, double h,
                             int alineacion);
void drawNumFloat(double x, double y, double z, double valor, int decimales, double h,
                  int alineacion);
void drawNumFloatFacing(double x, double y, double z, double valor, int decimales, double h,
                        int alineacion);
void drawNumSci(double x, double y, double z, double valor, int decimales, double h,
                int alineacion);
void drawFlecha(double x1, double y1, double z1, double x2, double y2, double z2, double g);
void plotArcoXY(double r, double anguloInicial, double anguloFinal);
