/*
 * Prints one line per seismic case with its spectrum, direction, damping, the share of mass along
 * its direction that the modes capture, and the base shear. When that share is below
 * fraccionMinima, it raises a warning through avisar. The cases of the model data and their
 * responses are read side by side by the same index k.
 */
#include "resultados/resumenSismico.h"

#include <iostream>
#include <string>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "resultados/paginaHtml.h"

namespace {

// Below this share of the mass along its direction a case misses modes that
// matter (the usual criterion of the design codes).
constexpr double fraccionMinima = 0.9;

}  // namespace

void imprimirResumenSismico(const ResultadoAnalisis& analisis) {
    const DatosSismicos& datos = analisis.modelo.sismo;
    // Without computed seismic results nothing is printed.
    if (!analisis.sismo.calculados()) return;
    std::cout << "Casos sísmicos (espectro de respuesta, CQC de " << analisis.modos.noModos()
              << " modos; valores en magnitud, nunca negativos):" << std::endl;
    for (std::size_t k = 0; k < datos.casos.size(); ++k) {
        const CasoSismico& c = datos.casos[k];
        const RespuestaSismica& r = analisis.sismo.casos[k];
        const Eigen::Vector3d& d = c.direccion;
        std::cout << "  Caso " << c.caso << " (espectro "
                  << datos.espectros[static_cast<std::size_t>(c.espectro)].nombre << ", dirección ("
                  << numeroInforme(d.x()) << ", " << numeroInforme(d.y()) << ", "
                  << numeroInforme(d.z()) << "), ζ = " << numeroInforme(c.amortiguamiento)
                  << "): masa modal en la dirección " << numeroInforme(100 * r.fraccionMasa)
                  << " %, cortante basal " << numeroInforme(r.cortanteBasal) << std::endl;
        // A fraction of 0.85 prints as 85 % and triggers the warning, while exactly 0.9 does not.
        if (r.fraccionMasa < fraccionMinima)
            avisar(nombreArchivo, "sismo: los modos del caso " + c.caso + " captan el " +
                                      numeroInforme(100 * r.fraccionMasa) +
                                      " % de la masa en su dirección, menos del 90 %; pida más "
                                      "modos en modos:");
    }
}
