#include "resultados/resumenModal.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "analisis/resultadosModales.h"
#include "modelo/datosModales.h"
#include "resultados/residuo.h"

namespace {

std::string g(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string porEje(const Eigen::Vector3d& v, double escala) {
    return "X " + g(anularResiduo(v(0), escala)) + "  Y " + g(anularResiduo(v(1), escala)) +
           "  Z " + g(anularResiduo(v(2), escala));
}

}  // namespace

void imprimirResumenModal() {
    const ResultadosModales& r = resultadosModales;
    const double fraccion = escalasModales().fraccion;
    const bool consistente = datosModales.tipoMasa == TipoMasa::consistente;
    std::cout << "Modos naturales (masa " << (consistente ? "consistente" : "concentrada")
              << ", g = " << g(datosModales.g) << "):" << std::endl;
    for (int k = 0; k < r.noModos(); ++k) {
        std::cout << "  Modo " << k + 1 << ": f = " << g(r.frecuencias(k))
                  << " Hz, T = " << g(r.periodos(k))
                  << " s, fracción de masa efectiva: "
                  << porEje(r.fraccionesMasa.row(k).transpose(), fraccion)
                  << std::endl;
    }
    std::cout << "  Suma de las fracciones de masa efectiva: "
              << porEje(r.fraccionesMasa.colwise().sum().transpose(), fraccion) << std::endl;
    std::cout << "  Masa traslacional de los grados de libertad libres: " << porEje(r.masaLibre, 0)
              << std::endl;
}
