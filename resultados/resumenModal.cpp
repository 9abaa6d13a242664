/*
 * Prints the natural modes to standard output: a header with the mass type and g, one line per
 * mode with frequency, period and effective-mass fractions along X, Y and Z, then their sums and
 * the translational mass of the free DOFs. The fractions, per mode and summed, pass through
 * anularResiduo against the fraction scale of escalasModales, so rounding residue prints as 0.
 */
#include "resultados/resumenModal.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "resultados/residuo.h"

namespace {

std::string g(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string porEje(const Eigen::Vector3d& v) {
    return "X " + g(v(0)) + "  Y " + g(v(1)) + "  Z " + g(v(2));
}

Eigen::Vector3d sinResiduo(Eigen::Vector3d v, double escala) {
    for (double& c : v) c = anularResiduo(c, escala);
    return v;
}

}  // namespace

void imprimirResumenModal(const ResultadoAnalisis& analisis) {
    const ResultadosModales& r = analisis.modos;
    const DatosModales& datosModales = analisis.modelo.modales;
    const double fraccion = escalasModales(r).fraccion;
    const bool consistente = datosModales.tipoMasa == TipoMasa::consistente;
    std::cout << "Modos naturales (masa " << (consistente ? "consistente" : "concentrada")
              << ", g = " << g(datosModales.g) << "):" << std::endl;
    for (int k = 0; k < r.noModos(); ++k) {
        std::cout << "  Modo " << k + 1 << ": f = " << g(r.frecuencias(k))
                  << " Hz, T = " << g(r.periodos(k))
                  << " s, fracción de masa efectiva: "
                  << porEje(sinResiduo(r.fraccionesMasa.row(k).transpose(), fraccion))
                  << std::endl;
    }
    // The columns are summed over all modes before zeroing, so each mode's residue still adds into
    // the total.
    std::cout << "  Suma de las fracciones de masa efectiva: "
              << porEje(sinResiduo(r.fraccionesMasa.colwise().sum().transpose(), fraccion))
              << std::endl;
    // The free mass is printed as computed, with no residue zeroing.
    std::cout << "  Masa traslacional de los grados de libertad libres: " << porEje(r.masaLibre())
              << std::endl;
}
