#include "visor/pasadaGuardada.h"

void PasadaGuardada::dibujar() const {
    if (valida_) glCallList(lista_);
}

bool PasadaGuardada::actualizar(const std::vector<double>& clave,
                                const std::function<void()>& pasada) {
    if (valida_ && clave == clave_) return false;
    if (lista_ == 0) lista_ = glGenLists(1);
    rotulos_.clear();
    glNewList(lista_, GL_COMPILE_AND_EXECUTE);
    empezarRegistroRotulos(&rotulos_);
    pasada();
    terminarRegistroRotulos();
    glEndList();
    clave_ = clave;
    valida_ = true;
    return true;
}
