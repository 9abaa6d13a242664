#include "visor/pasadaGuardada.h"

#include "visor/trazos.h"

void PasadaGuardada::dibujar() const {
    if (!valida_) return;
    ajustarEsferasDePasada();
    glCallList(lista_);
}

bool PasadaGuardada::actualizar(const std::vector<double>& clave,
                                const std::function<void()>& pasada) {
    if (valida_ && clave == clave_) return false;
    if (lista_ == 0) lista_ = glGenLists(1);
    rotulos_.clear();
    // Recorded in the model's frame, not under the camera: what is kept then does
    // not depend on where the camera stood, and every frame rasterises alike. It
    // is executed as it compiles, so that the matrices the drawings set can be
    // read back, which draws it without the camera (the caller clears that).
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    empezarRegistroTrazos();
    glNewList(lista_, GL_COMPILE_AND_EXECUTE);
    empezarRegistroRotulos(&rotulos_);
    pasada();
    terminarRegistroRotulos();
    terminarRegistroTrazos();
    glEndList();
    glPopMatrix();
    clave_ = clave;
    valida_ = true;
    return true;
}
