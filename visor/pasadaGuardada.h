// A drawing pass kept between frames: what a pass draws (the model, or the
// results of the active combinations) is compiled once into an OpenGL display
// list together with the labels it writes, and only called again while its key
// (everything the pass reads that can change: the model's generation, the
// switches, scales, visibility, the camera distance for sizes tied to it) stays
// the same. Any drawing function called inside the pass, present or future, is
// kept with it.
#pragma once

#include <functional>
#include <vector>

#include <GL/gl.h>

#include "visor/rotulos.h"

class PasadaGuardada {
public:
    PasadaGuardada() = default;
    PasadaGuardada(const PasadaGuardada&) = delete;
    PasadaGuardada& operator=(const PasadaGuardada&) = delete;

    // Compiles the pass when the key differs from the one it was compiled with.
    // The pass is executed while it compiles (so that the labels' anchors can be
    // read from the matrices in force); returns true then, and the caller clears
    // the frame before dibujar, since a list replayed can rasterise a pixel or two
    // differently from the same lines drawn directly.
    bool actualizar(const std::vector<double>& clave, const std::function<void()>& pasada);

    // Calls the kept list.
    void dibujar() const;

    // The labels the pass wrote when it was compiled.
    const std::vector<Rotulo>& rotulos() const { return rotulos_; }

    // The next dibujar compiles again.
    void olvidar() { valida_ = false; }

private:
    GLuint lista_ = 0;
    bool valida_ = false;
    std::vector<double> clave_;
    std::vector<Rotulo> rotulos_;
};
