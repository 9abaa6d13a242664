/*
 * A requested picture waits in rutaPedida and alcancePedido until the display callback calls
 * atenderCaptura at the matching moment of the frame. The frame is read from the back buffer,
 * written as a PNG, answered in dialogo, and the request is cleared. An empty rutaPedida means
 * nothing is pending, and a new request replaces one not yet served.
 */
#include "visor/captura.h"

#include <GL/gl.h>

#include <vector>

#include "visor/archivoPng.h"
#include "visor/consolaComandos.h"
#include "visor/estadoVisor.h"
#include "visor/proyeccion.h"

namespace {

std::string rutaPedida;
AlcanceCaptura alcancePedido = AlcanceCaptura::vista;

}  // namespace

void pedirCaptura(const std::string& ruta, AlcanceCaptura alcance) {
    rutaPedida = ruta;
    alcancePedido = alcance;
}

bool capturaPendiente() { return !rutaPedida.empty(); }

bool atenderCaptura(AlcanceCaptura momento) {
    if (rutaPedida.empty() || momento != alcancePedido) return false;
    const int ancho = anchoVentana(), alto = altoVentana();
    std::vector<unsigned char> pixeles(3 * static_cast<std::size_t>(ancho) *
                                       static_cast<std::size_t>(alto));
    // Rows are packed with no padding so that they fit the buffer sized 3·ancho·alto. Example:
    // with the default alignment of 4, a width of 101 gives rows of 303 bytes padded to 304, and
    // the read would overrun.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, ancho, alto, GL_RGB, GL_UNSIGNED_BYTE, pixeles.data());
    const std::string error = escribirPng(rutaPedida, ancho, alto, pixeles);
    dialogo = error.empty() ? "Captura guardada en " + rutaPedida + ". " + dialogoComando
                            : "No se pudo guardar " + rutaPedida + ": " + error + ". " +
                                  dialogoComando;
    // Cleared after a failure too, so a failing path is not retried on every frame.
    rutaPedida.clear();
    return true;
}
