/*
 * Reads every repeated block of a tag into GrupoEtiqueta values: an optional name, a fixed count
 * of leading values, then element numbers turned into internal indices through a Numeracion. A
 * block too short for its values and one element is reported through avisar and dropped whole.
 * Each unknown element number is reported by buscarOAvisar and dropped alone, so the rest of its
 * block still applies. palabraEnLosValores separately finds a word that stands where a value was
 * due.
 */
#include "modelo/gruposEtiqueta.h"

#include "elementos/avisos.h"
#include "modelo/globales.h"

namespace {

bool grupoCompleto(const std::string& etiqueta, const GrupoEtiqueta& grupo, std::size_t numeros,
                   std::size_t noValores, const std::string& elemento) {
    // Strictly more numbers than values are needed, so at least one element follows; with
    // noValores 2 a block needs 3 numbers.
    if (numeros > noValores) return true;
    // A block without a name is named by its occurrence, such as "el bloque 3".
    const std::string quien = grupo.nombre.empty() ? "el bloque " + std::to_string(grupo.n)
                                                   : "el bloque " + grupo.nombre;
    avisar(nombreArchivo, etiqueta + " " + quien + " tiene " + std::to_string(numeros) +
                              " números y necesita " + std::to_string(noValores) +
                              " valores seguidos de al menos un número de " + elemento +
                              "; no se aplica");
    return false;
}

}  // namespace

std::vector<GrupoEtiqueta> leerGrupos(claseLeerArchivo& lector, const std::string& etiqueta,
                                      bool conNombre, std::size_t noValores,
                                      const Numeracion& numeracion, const std::string& elemento) {
    std::vector<GrupoEtiqueta> grupos;
    const int total = lector.getNoEtiquetas(etiqueta);
    for (int n = 1; n <= total; ++n) {
        GrupoEtiqueta grupo;
        grupo.n = n;
        if (conNombre) grupo.nombre = lector.getString(etiqueta, n);
        const std::vector<double> numeros =
            lector.getMatrizEtiquetaRepetida(etiqueta, n, conNombre ? 1 : 0);
        if (!grupoCompleto(etiqueta, grupo, numeros.size(), noValores, elemento)) continue;
        // The first noValores numbers are the values; every number after them is an element
        // number.
        grupo.valores.assign(numeros.begin(), numeros.begin() + static_cast<long>(noValores));
        // Naming the block in the context lets each missing-element message point to the block it
        // came from.
        const std::string contexto = conNombre ? etiqueta + " (" + grupo.nombre + ")" : etiqueta;
        for (std::size_t i = noValores; i < numeros.size(); ++i) {
            const int indice = numeracion.buscarOAvisar(numeros[i], contexto, elemento);
            if (indice >= 0) grupo.indices.push_back(indice);
        }
        grupos.push_back(std::move(grupo));
    }
    return grupos;
}

std::string palabraEnLosValores(claseLeerArchivo& lector, const std::string& etiqueta, int n,
                                std::size_t noValores) {
    const std::size_t numeros = lector.getMatrizEtiquetaRepetida(etiqueta, n, 0).size();
    // The numbers stop at the first token that is not one, so only a block with fewer than
    // noValores numbers has a word at that position; with noValores 3 and 2 numbers read, the word
    // is token 2.
    if (numeros >= noValores) return "";
    return lector.getPalabra(etiqueta, n, static_cast<int>(numeros));
}
