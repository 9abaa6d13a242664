// What the loading sequence read beyond the nodes and members, and what it
// says about the model it built: the value every later step receives.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "elementos/enlace.h"
#include "modelo/cargaCombos.h"
#include "modelo/datosModales.h"
#include "modelo/datosSismicos.h"
#include "modelo/ecoEntrada.h"

// What the command line asks of the reading beyond the file.
struct OpcionesLectura {
    bool casos = false;  // --casos: the same as "casos: 1"
};

struct ModeloLeido {
    // "Error:" lines printed: mistakes of the file that would make the
    // results wrong (a repeated node number, a member of zero length, a
    // support code other than 0 and 1, a combination naming a case that no
    // load block defines). The model is still built, so that every mistake is
    // reported and the window can draw it, but it must not be solved.
    int errores = 0;
    // The combination table: names, cases and factors in file order; row j is
    // combination j of every node, member and result.
    std::vector<Combinacion> combinaciones;
    bool segundoOrden = false;  // "segundoOrden: 1": every combination in second order
    int modosPandeo = 0;        // "pandeo:" n, 0 without buckling factors
    DatosModales modales;       // "modos:" and "masaNudo:"
    DatosSismicos sismo;        // "espectro:" and "sismo:"
    // "enlace:": springs of zero length between coincident nodes, which the
    // analysis adds to the structure stiffness.
    std::vector<Enlace> enlaces;
    EcoEntrada eco;             // heading and load blocks, for the report
    OpcionesLectura opciones;   // those it was read with, for the next reading (F5)

    bool resolvible() const { return errores == 0; }
    std::string nombreCombinacion(int j) const { return ::nombreCombinacion(combinaciones, j); }
    // Whether combination j is solved in second order: every one with
    // "segundoOrden: 1", otherwise those of "comboSegundoOrden:".
    bool enSegundoOrden(int j) const {
        if (segundoOrden) return true;
        return j >= 0 && static_cast<std::size_t>(j) < combinaciones.size() &&
               combinaciones[static_cast<std::size_t>(j)].segundoOrden;
    }
    // "primer orden" or "segundo orden", as the results name it.
    const char* textoOrden(int j) const {
        return enSegundoOrden(j) ? "segundo orden" : "primer orden";
    }
    // Some combination in second order: the analysis iterates.
    bool conSegundoOrden() const { return segundoOrden || algunaEnOrden(true); }
    // Some combinations in first order and others in second: the results say
    // then, per combination, which order it was solved in.
    bool ordenesMezclados() const {
        return !segundoOrden && algunaEnOrden(true) && algunaEnOrden(false);
    }

private:
    bool algunaEnOrden(bool segundo) const {
        return std::any_of(combinaciones.begin(), combinaciones.end(),
                           [&](const Combinacion& c) { return c.segundoOrden == segundo; });
    }
};
