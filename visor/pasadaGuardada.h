// A drawing pass kept between frames: what a pass draws (the model, or the
// results of the active combinations) is compiled once into an OpenGL display
// list together with the labels it writes, and only called again while its key
// (everything the pass reads that can change: the model's generation, the
// switches, scales, visibility, the camera distance for sizes tied to it) stays
// the same. Any drawing function called inside the pass, present or future, is
// kept with it; its lines and spheres drawn through trazos.h are kept as a few
// vertex arrays in model coordinates, which is what makes a large model's frame
// cheap (see there).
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

    // Compiles the pass when the key differs from the one it was compiled with,
    // and returns true then: the frame must be cleared before dibujar, since the
    // pass was executed in the model's frame while it compiled.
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
