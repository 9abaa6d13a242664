/*
 * Applies the five kinds of loads on part of a member listed in tiposTramo. For each tag the file
 * has, leerGrupos yields its blocks. Each block's values are copied and checked member by member
 * by the kind's revisar function, and the members that pass receive the load through the kind's
 * aplicar setter under the block's case name. A member that fails gets a warning and is skipped,
 * while the block's other members still take the load. Every block read is recorded in aplicados
 * whether or not any member accepted it.
 */
#include "modelo/cargaCargasTramo.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/ecoEntrada.h"
#include "modelo/globales.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/numeros.h"

namespace {

using Valores = std::vector<double>;

// A position may overshoot the member by rounding (a length written with
// fewer decimals than the computed one); it is then the end itself.
bool sobreLaBarra(double& x, double L) {
    // The tolerance grows with the length: for L = 5 it is 5e-9, so x = 5.000000001 passes and
    // becomes 5, while x = 5.00001 fails. Written as a negated test, it also rejects NaN.
    const double holgura = 1e-9 * L;
    if (!(x >= -holgura && x <= L + holgura)) return false;
    // x is changed in place, which is why revisar takes the values by non-const reference: aplicar
    // then receives the clamped position.
    x = std::clamp(x, 0.0, L);
    return true;
}

std::string fueraDeLaBarra(const char* nombre, double x, double L) {
    return std::string(nombre) + " = " + textoNumero(x) + " está fuera de la barra (0 a " +
           textoNumero(L) + ")";
}

// Checks of a block's values on one member: why the load cannot act on it, or
// "" when it can (positions that overshoot the member only by rounding are
// brought onto it).
std::string problemaPunto(const objBarra3d& b, Valores& v) {
    // A point load has a single position, a, in v[0].
    return sobreLaBarra(v[0], b.getLongitud()) ? "" : fueraDeLaBarra("a", v[0], b.getLongitud());
}

std::string problemaTramo(const objBarra3d& b, Valores& v) {
    const double L = b.getLongitud();
    if (!sobreLaBarra(v[0], L)) return fueraDeLaBarra("a", v[0], L);
    if (!sobreLaBarra(v[1], L)) return fueraDeLaBarra("b", v[1], L);
    // The negated test rejects both b equal to a (a segment of zero length, as a = b = 2) and b
    // before a.
    if (!(v[1] > v[0]))
        return "b = " + textoNumero(v[1]) + " no es mayor que a = " + textoNumero(v[0]);
    return "";
}

std::string problemaTramoGlobal(const objBarra3d& b, Valores& v) {
    const std::string tramo = problemaTramo(b, v);
    if (!tramo.empty()) return tramo;
    // A zero direction is checked only after the segment has passed, so a block is reported by its
    // first problem.
    if (v[4] == 0 && v[5] == 0 && v[6] == 0) return "la dirección (0, 0, 0) no es válida";
    return "";
}

// A difference between opposite faces needs the depth between them.
std::string problemaTemperatura(const objBarra3d&, Valores& v) {
    const char* nombres[2] = {"hy", "hz"};
    for (int k = 0; k < 2; ++k) {
        // For k = 0 the depth is v[1] and the faces are v[3] and v[4]; for k = 1 they are v[2],
        // v[5] and v[6]. When the two faces are equal no depth is needed, so h may be 0 there.
        const double h = v[1 + k], diferencia = v[3 + 2 * k] - v[4 + 2 * k];
        if (diferencia != 0 && !(h > 0))
            return std::string(nombres[k]) + " = " + textoNumero(h) +
                   " no es una profundidad válida para caras a distinta temperatura";
    }
    return "";
}

// noValores must cover every index that revisar and aplicar read: 8 for distribuidaParcial, which
// reads v[7], and 7 for the others.
struct TipoTramo {
    const char* etiqueta;
    std::size_t noValores;
    const char* mensaje;
    std::string (*revisar)(const objBarra3d& b, Valores& v);
    void (*aplicar)(objBarra3d& b, const std::string& caso, const Valores& v);
};

// The order of this table fixes the order in which the kinds are read and their progress lines
// printed.
const TipoTramo tiposTramo[] = {
    {"puntualBarra:", 7, "transferencia de cargas puntuales en el tramo a barra[i] OK",
     problemaPunto,
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setPuntualBarra(caso, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
     }},
    {"puntualBarraGlobal:", 7,
     "transferencia de cargas puntuales globales en el tramo a barra[i] OK", problemaPunto,
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setPuntualBarraGlobal(caso, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
     }},
    {"distribuidaParcial:", 8, "transferencia de cargas parciales a barra[i] OK", problemaTramo,
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setDistribuidaParcial(caso, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
     }},
    {"distribuidaParcialGlobal:", 7, "transferencia de cargas parciales globales a barra[i] OK",
     problemaTramoGlobal,
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setDistribuidaParcialGlobal(caso, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
     }},
    {"temperatura:", 7, "transferencia de temperaturas a barra[i] OK", problemaTemperatura,
     [](objBarra3d& b, const std::string& caso, const Valores& v) {
         b.setTemperatura(caso, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
     }},
};

void aplicarGrupo(const TipoTramo& tipo, const GrupoEtiqueta& g) {
    for (const int i : g.indices) {
        objBarra3d& b = barra[static_cast<std::size_t>(i)];
        // Each member gets a fresh copy, because revisar may clamp positions to this member's
        // length and the next member has its own length.
        Valores v = g.valores;
        const std::string problema = tipo.revisar(b, v);
        if (problema.empty()) {
            tipo.aplicar(b, g.nombre, v);
            continue;
        }
        // The problem is a warning rather than an input error, so the rest of the model is still
        // built.
        avisar(nombreArchivo, std::string(tipo.etiqueta) + " la barra " +
                                  std::to_string(b.getNoBarraUsuario()) + ", caso \"" + g.nombre +
                                  "\": " + problema + "; la carga no se aplica a esa barra");
    }
}

}  // namespace

void aplicarCargasTramo(claseLeerArchivo& lector, const Numeracion& barras,
                        std::vector<BloqueCarga>& aplicados) {
    for (const TipoTramo& tipo : tiposTramo) {
        // Skipping an absent tag also leaves out its progress line.
        if (lector.getNoEtiquetas(tipo.etiqueta) == 0) continue;
        for (const GrupoEtiqueta& g :
             leerGrupos(lector, tipo.etiqueta, true, tipo.noValores, barras, "barra")) {
            aplicarGrupo(tipo, g);
            aplicados.push_back({tipo.etiqueta, true, g});
        }
        std::cout << tipo.mensaje << std::endl;
    }
}
