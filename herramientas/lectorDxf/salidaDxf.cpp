/*
 * Builds the texts the DXF converter prints and writes: the console summary, the user notes and
 * the input-file skeleton. The skeleton holds nodes, members and one generic section per layer.
 * Every table is formatted by textoTabla. Section names go through nombreDeSeccion both in the
 * notes and in the skeleton, so each note names exactly the section the file holds.
 */
#include "salidaDxf.h"

#include <algorithm>
#include <cctype>
#include <sstream>

std::string textoTabla(const Eigen::MatrixXd& tabla) {
    std::ostringstream texto;
    texto << tabla;
    return texto.str();
}

std::string textoConsola(const DibujoDxf& dibujo, const BarrasDxf& barras,
                         const std::vector<std::string>& capas) {
    std::string texto = "Puntos Encontrados:\n" + textoTabla(dibujo.puntos) + "\n";
    texto += "Lineas Encontradas:\n" + textoTabla(dibujo.lineas) + "\n";
    texto += "Lineas con Conexion entre nudos:\n" + textoTabla(barras.barras) + "\n";
    for (const std::string& capa : capas) {
        texto += capa + "\n";
    }
    return texto;
}

std::string textoNotas(const BarrasDxf& barras, const std::vector<std::string>& capas) {
    std::string texto;
    // An empty member table still gets its "barras:" header, so this note says why it is empty.
    if (barras.barras.rows() == 0) {
        texto += std::string("Nota: ninguna línea une dos puntos; ") + archivoSalida +
                 " lleva los nudos y un bloque \"barras:\" vacío, sin secciones.\n";
    }
    for (const std::string& capa : capas) {
        const std::string seccion = nombreDeSeccion(capa);
        if (seccion != capa) {
            texto += "Nota: la capa \"" + capa + "\" tiene espacios; en " + archivoSalida +
                     " su sección se llama \"" + seccion + "\".\n";
        }
    }
    return texto;
}

// Row k of barras belongs to layer capasBarras[k], so the two must have the same length. For each
// layer, the member numbers in column 0 of its rows are listed: members 1 and 3 on layer "A" give
// "1 3 ". A layer with no members gets an empty list line.
std::string textoDatosVelmora(const Eigen::MatrixXd& puntos, const BarrasDxf& barras,
                              const std::vector<std::string>& capas) {
    std::string texto = "nudos:\n" + textoTabla(puntos) + "\n\n\n\n";
    texto += "barras:\n" + textoTabla(barras.barras) + "\n\n\n";
    for (const std::string& capa : capas) {
        texto += "seccionGenerica:\n" + nombreDeSeccion(capa) + "\n";
        texto += "area inerciaY inerciaZ modJ modElas poisson pesoEspecifico\n";
        for (Eigen::Index k = 0; k < barras.barras.rows(); ++k) {
            if (barras.capasBarras[static_cast<std::size_t>(k)] == capa) {
                // The cast makes a member number print as "3" instead of to_string's "3.000000"
                // for a double.
                texto += std::to_string(static_cast<long long>(barras.barras(k, 0))) + " ";
            }
        }
        texto += "\n\n";
    }
    return texto;
}

// Each byte goes to isspace as unsigned char, so UTF-8 bytes above 127 are passed as valid values.
// For example, "Viga Principal" becomes "Viga_Principal".
std::string nombreDeSeccion(const std::string& capa) {
    std::string nombre = capa;
    std::replace_if(
        nombre.begin(), nombre.end(),
        [](unsigned char c) { return std::isspace(c) != 0; }, '_');
    return nombre;
}
