// What the input file asks of the response-spectrum analysis: the design
// spectra ("espectro:") and the seismic load cases that use them ("sismo:"),
// as the loader read and checked them.
#pragma once

#include <Eigen/Dense>
#include <string>
#include <vector>

// Spectral acceleration against period: points with ascending periods,
// straight lines between them, the first value below the first period and
// the last one above the last.
struct Espectro {
    std::string nombre;
    std::vector<double> periodos;       // s, ascending
    std::vector<double> aceleraciones;  // the model's acceleration units, >= 0

    double aceleracion(double periodo) const;
};

// Load case `caso` is the response to spectrum `espectro` (index into
// DatosSismicos::espectros) with the ground moving along `direccion` (unit
// vector, global axes) and the same damping ratio in every mode.
struct CasoSismico {
    std::string caso;
    int espectro = 0;
    Eigen::Vector3d direccion = Eigen::Vector3d::UnitX();
    double amortiguamiento = 0.05;
};

struct DatosSismicos {
    std::vector<Espectro> espectros;
    std::vector<CasoSismico> casos;

    // Index of the seismic case named caso, or -1 when it is a static one.
    int casoSismico(const std::string& caso) const {
        for (std::size_t k = 0; k < casos.size(); ++k)
            if (casos[k].caso == caso) return static_cast<int>(k);
        return -1;
    }
};
