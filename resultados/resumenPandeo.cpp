/*
 * Prints, when buckling was computed, one line per combination with its lowest critical load
 * factor or the reason it has none. lineaDe picks the text from the combination's state. For a
 * computed one it takes the first factor as mode 1, notes when fewer modes came out than were
 * requested, and warns when that factor is below factorCriticoSinSegundoOrden.
 */
#include "resultados/resumenPandeo.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::string g(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string lineaDe(const PandeoCombinacion& c, int pedidos) {
    switch (c.estado) {
        case PandeoCombinacion::Estado::calculado: {
            const double alfa = c.factores(0);
            std::string linea = "factor crítico de pandeo αcr = " + g(alfa) + " (modo 1)";
            if (c.noModos() < pedidos)
                linea += "; tiene " + std::to_string(c.noModos()) + " de los " +
                         std::to_string(pedidos) + " modos de pandeo pedidos";
            // With the limit of 10, αcr = 4.2 adds the second-order warning and αcr = 12 does not.
            if (alfa < factorCriticoSinSegundoOrden)
                linea += "; αcr < " + g(factorCriticoSinSegundoOrden) +
                         ": los efectos de segundo orden no son despreciables";
            return linea;
        }
        case PandeoCombinacion::Estado::sinCompresion:
            return "sin pandeo: ninguna barra comprimida";
        case PandeoCombinacion::Estado::sinResultados:
            return "sin factores de pandeo: la combinación no tiene resultados";
        case PandeoCombinacion::Estado::fallido:
            return "sin factores de pandeo: no se pudieron calcular";
    }
    return "";
}

}  // namespace

void imprimirResumenPandeo(const ResultadoAnalisis& analisis) {
    const ResultadosPandeo& p = analisis.estatico.pandeo;
    // Without a buckling analysis nothing is printed, not even the header.
    if (!p.calculado()) return;
    std::cout << "Pandeo lineal (" << p.pedidos << (p.pedidos == 1 ? " modo" : " modos")
              << " por combinación, de las fuerzas axiles de primer orden):" << std::endl;
    for (std::size_t j = 0; j < p.combinaciones.size(); ++j)
        std::cout << "  " << analisis.nombreCombinacion(static_cast<int>(j)) << ": "
                  << lineaDe(p.combinaciones[j], p.pedidos) << std::endl;
}
