/*
 * Applies supports to the global node table nudo, and sections, materials and rolls to the global
 * member table barra. Each comes from the blocks leerGrupos returns for its tag. Support codes
 * other than 0 or 1 are counted as input errors. Impossible section values are only warned about,
 * and are stored. Blocks are applied in order, so for a node or member named in several blocks the
 * last setter call holds.
 */
#include "modelo/cargaApoyosSecciones.h"

#include <string>
#include <utility>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/nombresGdl.h"
#include "modelo/numeros.h"

namespace {

// Any code other than 0 restrains; a code too large for an int still does.
int codigoApoyo(double v) {
    // When truncarEntero fails, as for a value too large for an int, the code stays 1.
    int codigo = 1;
    return truncarEntero(v, codigo) ? codigo : 1;
}

// "el 2.º bloque apoyo: (nudos 3, 4) tiene el código 2 en el desplazamiento Y".
void revisarCodigosApoyo(const GrupoEtiqueta& g, ErroresEntrada& errores) {
    std::string malos;
    for (std::size_t i = 0; i < 6; ++i) {
        const double v = g.valores[i];
        // Only exactly 0 or 1 passes. Values such as 0.5 or 2 are listed, for example " el código
        // 2 en el desplazamiento Y".
        if (v == 0 || v == 1) continue;
        malos += std::string(malos.empty() ? " el código " : ", el código ") + textoNumero(v) +
                 " en el " + componentesGdl[i];
    }
    if (malos.empty()) return;
    std::vector<int> usuarios;
    for (const int i : g.indices)
        usuarios.push_back(nudo[static_cast<std::size_t>(i)].getNoNudoUsuario());
    // The node list is singular or plural to match the count, and absent when the block names no
    // node.
    const std::string nudos = usuarios.empty() ? ""
                              : usuarios.size() == 1 ? " (nudo " + textoLista(usuarios) + ")"
                                                     : " (nudos " + textoLista(usuarios) + ")";
    errores.error("apoyo: el " + std::to_string(g.n) + ".º bloque apoyo:" + nudos + " tiene" +
                  malos + "; cada código es 1 (fijo) o 0 (libre)");
}

using Magnitudes = std::vector<std::pair<std::string, double>>;

// Reports, in one line, every magnitude that must be positive and is not, and
// a Poisson's ratio outside (-1, 0.5].
void revisarSeccion(const std::string& etiqueta, const std::string& nombre,
                    const Magnitudes& positivas, double poisson) {
    std::string malas;
    // The test !(valor > 0.0) also catches NaN, which a valor <= 0.0 test would let through.
    for (const auto& [simbolo, valor] : positivas)
        if (!(valor > 0.0)) malas += " " + simbolo + " = " + textoNumero(valor) + " (debe ser > 0)";
    // The range is open at -1 and closed at 0.5: 0.3 and 0.5 pass, while -1 and 0.6 are reported.
    if (!(poisson > -1.0 && poisson <= 0.5))
        malas += " poisson = " + textoNumero(poisson) + " (debe estar en (-1, 0.5])";
    if (!malas.empty())
        avisar(nombreArchivo, etiqueta + " la sección " + nombre +
                                  " tiene valores imposibles:" + malas + "; se guardan igual");
}

}  // namespace

void aplicarApoyos(claseLeerArchivo& lector, const Numeracion& nudos, ErroresEntrada& errores) {
    for (const GrupoEtiqueta& g : leerGrupos(lector, "apoyo:", false, 6, nudos, "nudo")) {
        revisarCodigosApoyo(g, errores);
        const std::vector<double>& a = g.valores;
        // All six codes of the node are replaced. A later block therefore overrides even the DOFs
        // it leaves at 0.
        for (const int i : g.indices)
            nudo[static_cast<std::size_t>(i)].setApoyo(codigoApoyo(a[0]), codigoApoyo(a[1]),
                                                       codigoApoyo(a[2]), codigoApoyo(a[3]),
                                                       codigoApoyo(a[4]), codigoApoyo(a[5]));
    }
}

void aplicarSeccionesRectangulares(claseLeerArchivo& lector, const Numeracion& barras) {
    const std::string etiqueta = "seccionRectangular:";
    // Here the true argument goes with blocks whose name, read into g.nombre, is the section name.
    for (const GrupoEtiqueta& g : leerGrupos(lector, etiqueta, true, 5, barras, "barra")) {
        const double b = g.valores[0], h = g.valores[1], E = g.valores[2], nu = g.valores[3],
                     peso = g.valores[4];
        // Only b, h and E must be positive. The specific weight, peso, is stored without a check.
        revisarSeccion(etiqueta, g.nombre, {{"b", b}, {"h", h}, {"E", E}}, nu);
        for (const int i : g.indices) {
            objBarra3d& m = barra[static_cast<std::size_t>(i)];
            m.setSeccionRectangular(b, h);
            m.setModuloEyPoisson(E, nu);
            m.setNombreDeSeccion(g.nombre);
            m.setPesoEspecifico(peso);
        }
    }
}

void aplicarSeccionesGenericas(claseLeerArchivo& lector, const Numeracion& barras) {
    const std::string etiqueta = "seccionGenerica:";
    for (const GrupoEtiqueta& g : leerGrupos(lector, etiqueta, true, 7, barras, "barra")) {
        const double A = g.valores[0], Iy = g.valores[1], Iz = g.valores[2], J = g.valores[3],
                     E = g.valores[4], nu = g.valores[5], peso = g.valores[6];
        // A, both inertias, J and E must be positive, and peso is again unchecked.
        revisarSeccion(etiqueta, g.nombre, {{"A", A}, {"Iy", Iy}, {"Iz", Iz}, {"J", J}, {"E", E}},
                       nu);
        for (const int i : g.indices) {
            objBarra3d& m = barra[static_cast<std::size_t>(i)];
            m.setNombreDeSeccion(g.nombre);
            m.setSeccionGenerica(A, Iy, Iz, J);
            m.setModuloEyPoisson(E, nu);
            m.setPesoEspecifico(peso);
        }
    }
}

void aplicarRotaciones(claseLeerArchivo& lector, const Numeracion& barras) {
    // Each block has one value, passed as is to setRotacion for every member it names.
    for (const GrupoEtiqueta& g : leerGrupos(lector, "rotacionBarra:", false, 1, barras, "barra"))
        for (const int i : g.indices) barra[static_cast<std::size_t>(i)].setRotacion(g.valores[0]);
}
