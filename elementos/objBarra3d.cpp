// Construction, identity and end nodes of the frame member.
#include "elementos/objBarra3d.h"

objBarra3d::objBarra3d()
    : noBarraInterna(0),
      noBarraUsuario(0),
      nudoInicioInterno(0),
      nudoFinalInterno(0),
      nudoInicioUsuario(0),
      nudoFinalUsuario(0),
      xi(0), yi(0), zi(0),
      xf(0), yf(0), zf(0),
      A(0), Iy(0), Iz(0), J(0),
      E(0), poisson(0), G(0),
      pesoEspecifico(0),
      PI(3.141592653589793),
      xVYcero(-1),
      xVZcero(-1),
      longitud(0),
      beta(0),
      gamma(0) {
    // Every flag starts at 0. No step counts as done until a setter marks it.
    resetFlags();
    // Roll measured from the section's reference position: a quarter turn when
    // the user gives none.
    alfa = PI / 2;
    // beta and gamma are still 0, which makes rotBeta and rotGamma identities. rotacionActual is
    // then only the quarter-turn roll about x.
    actualizarRotaciones();
    // estTransformacion is still unmarked, so bloqueDeT replaces this with the rotations' product
    // the first time it is used.
    bloqueT.setIdentity();
}

void objBarra3d::resetFlags() {
    for (int& f : flag) f = 0;
}

// Only the internal number is marked. Setting the user number marks nothing.
void objBarra3d::setNoBarraInterna(int n) {
    noBarraInterna = n;
    marcar(estNumeroInterno);
}

int objBarra3d::getNoBarraInterna() const { return noBarraInterna; }

void objBarra3d::setNoBarraUsuario(int n) { noBarraUsuario = n; }

int objBarra3d::getNoBarraUsuario() const { return noBarraUsuario; }

void objBarra3d::setNudoInicio(int interno, double x, double y, double z) {
    nudoInicioInterno = interno;
    xi = x;
    yi = y;
    zi = z;
    marcar(estNudoInicio);
    // calcLongitudesAngulos returns at once until both end nodes are marked. It also does nothing
    // once estGeometria is marked. After that, a later call to either setter changes the
    // coordinates but leaves the length and angles as they were.
    calcLongitudesAngulos();
}

void objBarra3d::setNudoFinal(int interno, double x, double y, double z) {
    nudoFinalInterno = interno;
    xf = x;
    yf = y;
    zf = z;
    marcar(estNudoFinal);
    calcLongitudesAngulos();
}

void objBarra3d::setNudoInicioUsuario(int n) { nudoInicioUsuario = n; }
void objBarra3d::setNudoFinalUsuario(int n) { nudoFinalUsuario = n; }
int objBarra3d::getNudoInicioInterno() const { return nudoInicioInterno; }
int objBarra3d::getNudoFinalInterno() const { return nudoFinalInterno; }
int objBarra3d::getNudoInicioUsuario() const { return nudoInicioUsuario; }
int objBarra3d::getNudoFinalUsuario() const { return nudoFinalUsuario; }

double objBarra3d::getXi() const { return xi; }
double objBarra3d::getYi() const { return yi; }
double objBarra3d::getZi() const { return zi; }
double objBarra3d::getXf() const { return xf; }
double objBarra3d::getYf() const { return yf; }
double objBarra3d::getZf() const { return zf; }
