/*
 * Reads the "resorte:" and "desplazamientoImpuesto:" blocks through leerGrupos and applies them to
 * the global table nudo. Each node's support vector decides which values act. Springs on held DOFs
 * and imposed values on free DOFs are dropped, with a warning naming the node and the component.
 * An imposed displacement belongs to a load case: it is scaled by each combination's factor for
 * that case and added into that combination's column. Supports must therefore be set before these
 * functions run, since both checks read getVectorApoyo.
 */
#include "modelo/cargaApoyosElasticos.h"

#include <array>
#include <string>

#include "elementos/avisos.h"
#include "modelo/ecoEntrada.h"
#include "modelo/globales.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/nombresGdl.h"
#include "modelo/numeros.h"

namespace {

using Seis = std::array<double, 6>;

// These are in DOF order x, y, z, θx, θy, θz, matching componentesGdl and the six values of each
// block.
const char* const simbolosResorte[6] = {"kx", "ky", "kz", "kθx", "kθy", "kθz"};

// Reads indices 0 to 5, relying on leerGrupos having been asked for six values.
Seis primerosSeis(const GrupoEtiqueta& g) {
    Seis v{};
    for (std::size_t i = 0; i < 6; ++i) v[i] = g.valores[i];
    return v;
}

std::string nombreNudo(const objNudo3d& n) {
    return "el nudo " + std::to_string(n.getNoNudoUsuario());
}

// One negative stiffness rejects the whole block. Every negative value is listed in a single
// warning, such as " kx = -5 kθz = -1".
bool rigidecesValidas(const GrupoEtiqueta& g) {
    std::string negativas;
    for (std::size_t i = 0; i < 6; ++i)
        if (g.valores[i] < 0)
            negativas += " " + std::string(simbolosResorte[i]) + " = " + textoNumero(g.valores[i]);
    if (negativas.empty()) return true;
    avisar(nombreArchivo, "resorte: el bloque " + std::to_string(g.n) +
                              " tiene rigideces negativas:" + negativas + "; no se aplica");
    return false;
}

// The springs that act: none on a DOF that a support holds.
Seis resortesQueActuan(const Seis& k, const objNudo3d& n) {
    const Eigen::VectorXi apoyo = n.getVectorApoyo();
    Seis efectivos{};
    for (std::size_t i = 0; i < 6; ++i) {
        // A nonzero support code means held. A zero spring on a held DOF is skipped without a
        // message, and its entry stays 0.
        if (k[i] != 0 && apoyo(static_cast<Eigen::Index>(i)) != 0) {
            avisar(nombreArchivo, "resorte: " + nombreNudo(n) + " tiene apoyo en el " +
                                      componentesGdl[i] + ", que queda fijo; el resorte " +
                                      simbolosResorte[i] + " = " + textoNumero(k[i]) + " no actúa");
            continue;
        }
        efectivos[i] = k[i];
    }
    return efectivos;
}

// Factor of the case in every combination (0 where the combination does not name it).
std::vector<double> factoresDelCaso(const std::string& caso,
                                    const std::vector<Combinacion>& combinaciones) {
    // Factors of a case named twice in one combination add. For the combinations 1.4 D and 1.2 D +
    // 1.6 L, case "D" gets {1.4, 1.2} and case "L" gets {0, 1.6}.
    std::vector<double> factores(combinaciones.size(), 0.0);
    for (std::size_t j = 0; j < combinaciones.size(); ++j)
        for (std::size_t p = 0; p < combinaciones[j].casos.size(); ++p)
            if (combinaciones[j].casos[p] == caso) factores[j] += combinaciones[j].factores[p];
    return factores;
}

// The values that act: those on DOFs a support holds.
Seis impuestosQueActuan(const Seis& d, const objNudo3d& n, const std::string& caso) {
    const Eigen::VectorXi apoyo = n.getVectorApoyo();
    Seis efectivos{};
    // A node with no support at all gets one warning for the block instead of one per value, and
    // receives only zeros.
    if ((apoyo.array() == 0).all()) {
        avisar(nombreArchivo, "desplazamientoImpuesto: (" + caso + ") " + nombreNudo(n) +
                                  " no tiene apoyos; su desplazamiento impuesto no se aplica");
        return efectivos;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        // A zero on a free DOF passes without a warning; only values on held DOFs are kept.
        if (d[i] != 0 && apoyo(static_cast<Eigen::Index>(i)) == 0) {
            avisar(nombreArchivo,
                   "desplazamientoImpuesto: (" + caso + ") " + nombreNudo(n) + " tiene libre el " +
                       componentesGdl[i] + "; el valor " + textoNumero(d[i]) +
                       " se ignora (un desplazamiento impuesto actúa sobre un apoyo)");
            continue;
        }
        efectivos[i] = d[i];
    }
    return efectivos;
}

}  // namespace

void aplicarResortes(claseLeerArchivo& lector, const Numeracion& nudos) {
    for (const GrupoEtiqueta& g : leerGrupos(lector, "resorte:", false, 6, nudos, "nudo")) {
        if (!rigidecesValidas(g)) continue;
        for (const int i : g.indices) {
            objNudo3d& n = nudo[static_cast<std::size_t>(i)];
            n.sumarResortes(resortesQueActuan(primerosSeis(g), n));
        }
    }
}

void aplicarDesplazamientosImpuestos(claseLeerArchivo& lector, const Numeracion& nudos,
                                     const std::vector<Combinacion>& combinaciones,
                                     std::vector<BloqueCarga>& aplicados) {
    for (const GrupoEtiqueta& g :
         leerGrupos(lector, "desplazamientoImpuesto:", true, 6, nudos, "nudo")) {
        // The factors depend only on the case, so they are computed once per block.
        const std::vector<double> factores = factoresDelCaso(g.nombre, combinaciones);
        for (const int i : g.indices) {
            objNudo3d& n = nudo[static_cast<std::size_t>(i)];
            const Seis d = impuestosQueActuan(primerosSeis(g), n, g.nombre);
            for (std::size_t j = 0; j < factores.size(); ++j) {
                // Skipping zero factors means a case that no combination names never allocates the
                // node's matrix. tieneDesplazamientosImpuestos then stays false.
                if (factores[j] == 0) continue;
                Seis combinado{};
                // For example, factor 1.2 and dz = -0.01 add -0.012 to row 2 of column j.
                for (std::size_t k = 0; k < 6; ++k) combinado[k] = factores[j] * d[k];
                n.sumarDesplazamientoImpuesto(static_cast<int>(j), combinado);
            }
        }
        // The block is recorded whatever was dropped from it, with the same false flag that point
        // loads on nodes use.
        aplicados.push_back({"desplazamientoImpuesto:", false, g});
    }
}
