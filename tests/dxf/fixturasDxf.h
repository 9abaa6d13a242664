// Access to the hand-written DXF drawings of the tests.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "entidadesDxf.h"
#include "paresDxf.h"

inline std::string rutaFixtura(const std::string& nombre) {
    return std::string(VELMORA_DXF_FIXTURAS) + "/" + nombre;
}

// Entities of a DXF text; the messages of the reading are left in avisos.
inline std::optional<DibujoDxf> dibujoDeTexto(const std::string& texto, const std::string& ruta,
                               std::string& avisos) {
    std::istringstream entrada(texto);
    std::ostringstream mensajes;
    const std::optional<DibujoDxf> dibujo =
        extraerEntidades(leerParesDxf(entrada, ruta, mensajes), ruta, mensajes);
    avisos = mensajes.str();
    return dibujo;
}

inline std::optional<DibujoDxf> dibujoDeFixtura(const std::string& nombre, std::string& avisos) {
    std::ifstream archivo(rutaFixtura(nombre), std::ios::binary);
    std::ostringstream texto;
    texto << archivo.rdbuf();
    return dibujoDeTexto(texto.str(), rutaFixtura(nombre), avisos);
}
