#include "visor/marcoDePasada.h"

#include <GL/gl.h>

Eigen::Matrix4d marcoRelativo() {
    Eigen::Matrix4d m;
    glGetDoublev(GL_MODELVIEW_MATRIX, m.data());  // column-major, as Eigen's default
    return m;
}

// A drawing that enters a frame of its own leaves it with the matrix stack, which
// gives the model's frame back bit for bit.
bool esMarcoDelModelo(const Eigen::Matrix4d& relativo) { return relativo.isIdentity(0); }
