// The model the window shows, set aside while F5 reads the file again. When the
// file then gives no model (it cannot be read, or holds no node), the window
// goes on showing the one it had, with its display scales, while the overlay
// says why and no result is drawn; the next good F5 replaces it.
#pragma once

#include <string>
#include <vector>

#include <Eigen/Dense>

#include "elementos/objBarra3d.h"
#include "modelo/objNudo3d.h"

class ModeloAnterior {
public:
    // Takes the model out of the globals, which are left empty for the loader.
    ModeloAnterior();
    ModeloAnterior(const ModeloAnterior&) = delete;
    ModeloAnterior& operator=(const ModeloAnterior&) = delete;

    // Puts the model back in the globals, in place of what they hold.
    void devolver();

private:
    std::vector<objNudo3d> nudos_;
    std::vector<objBarra3d> barras_;
    int noNudos_, noBarras_, noCombos_;
    Eigen::VectorXi punteroNudos_, punteroBarras_;
    int precision_;
    std::vector<double> escalas_;
};

// Whether the window shows a model kept from before the last F5, whose file
// gave none.
bool mostrandoModeloAnterior();
