/*
 * Reads the response-spectrum input: every "espectro:" block into a named table of periods and
 * accelerations, then every "sismo:" case, which must name one of those spectra and give a
 * direction and a damping ratio. Spectra are read first because each case stores the index of its
 * spectrum in datos.espectros. Every block that cannot be used is counted as an error and left
 * out. Two later checks tie the cases to the modal input and to the load blocks.
 */
#include "modelo/cargaSismo.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/etiquetas.h"
#include "modelo/etiquetasParecidas.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

const std::string etiquetaEspectro = "espectro:";
const std::string etiquetaSismo = "sismo:";

// The points of the n-th "espectro:" block, or why they cannot be used.
std::string problemaDePuntos(const std::vector<double>& v) {
    // Pairs are checked in order and the first failure is returned: for 0 0.4 0.5 1.0 0.5 0.3 the
    // third pair fails, its period 0.5 not being above the previous 0.5. The !(x >= 0) form
    // rejects NaN as well.
    if (v.empty()) return "no tiene pares periodo-aceleración";
    if (v.size() % 2 != 0)
        return "tiene " + std::to_string(v.size()) +
               " números; van de a pares, periodo y aceleración";
    for (std::size_t k = 0; k < v.size(); k += 2) {
        if (!(v[k] >= 0)) return "el periodo " + textoNumero(v[k]) + " debe ser >= 0";
        if (!(v[k + 1] >= 0))
            return "la aceleración " + textoNumero(v[k + 1]) + " del periodo " + textoNumero(v[k]) +
                   " debe ser >= 0";
        if (k > 0 && !(v[k] > v[k - 2]))
            return "los periodos deben ser crecientes y " + textoNumero(v[k]) + " sigue a " +
                   textoNumero(v[k - 2]);
    }
    return "";
}

std::vector<Espectro> leerEspectros(claseLeerArchivo& lector, ErroresEntrada& errores) {
    std::vector<Espectro> espectros;
    const int bloques = lector.getNoEtiquetas(etiquetaEspectro);
    for (int n = 1; n <= bloques; ++n) {
        Espectro e;
        e.nombre = lector.getString(etiquetaEspectro, n);
        const std::string inicio = etiquetaEspectro + " el espectro " + e.nombre;
        // The name must be a word: empty (a tag at the end of the file), another tag, or a number
        // all mean the block has no name.
        if (e.nombre.empty() || esEtiqueta(e.nombre) || claseLeerArchivo::esNumero(e.nombre)) {
            errores.error(etiquetaEspectro + " el bloque " + std::to_string(n) +
                          " no empieza con el nombre del espectro");
            continue;
        }
        // Only spectra already accepted count, so a second block reusing the name of a block that
        // failed is read as new.
        const bool repetido =
            std::any_of(espectros.begin(), espectros.end(),
                        [&](const Espectro& otro) { return otro.nombre == e.nombre; });
        if (repetido) {
            errores.error(inicio + " está repetido; cada espectro se define una vez");
            continue;
        }
        // The pairs start at offset 1, after the name.
        const std::vector<double> v = lector.getMatrizEtiquetaRepetida(etiquetaEspectro, n, 1);
        const std::string problema = problemaDePuntos(v);
        if (!problema.empty()) {
            errores.error(inicio + " " + problema);
            continue;
        }
        for (std::size_t k = 0; k < v.size(); k += 2) {
            e.periodos.push_back(v[k]);
            e.aceleraciones.push_back(v[k + 1]);
        }
        espectros.push_back(std::move(e));
    }
    return espectros;
}

std::string textoEspectroDesconocido(const std::string& nombre,
                                     const std::vector<Espectro>& espectros) {
    std::string texto = "nombra el espectro " + nombre + ", que ningún espectro: define";
    if (espectros.empty()) return texto;
    std::vector<std::string_view> candidatos;
    for (const Espectro& e : espectros) candidatos.push_back(e.nombre);
    // The tolerance given to nombreParecido is half the name's length, at least 2: 2 for "E1", 5
    // for a ten-letter name.
    const int maximo = std::max<int>(2, static_cast<int>(nombre.size()) / 2);
    const std::string parecido = nombreParecido(nombre, candidatos, maximo);
    return parecido.empty() ? texto : texto + "; ¿quiso decir " + parecido + "?";
}

// Why the four numbers dx dy dz zeta cannot be used, or "".
std::string problemaDeValores(const std::vector<double>& v) {
    // At least four numbers are needed; extra ones are warned about in leerCasos, not refused.
    if (v.size() < 4) return "necesita 4 números (dx dy dz ζ) y tiene " + std::to_string(v.size());
    if (!(Eigen::Vector3d(v[0], v[1], v[2]).norm() > 0))
        return "la dirección (" + textoNumero(v[0]) + ", " + textoNumero(v[1]) + ", " +
               textoNumero(v[2]) + ") es nula";
    // Both ends excluded: 0.05 passes, 0 and 1 fail.
    if (!(v[3] > 0 && v[3] < 1))
        return "el amortiguamiento ζ = " + textoNumero(v[3]) + " debe estar entre 0 y 1";
    return "";
}

std::vector<CasoSismico> leerCasos(claseLeerArchivo& lector, const std::vector<Espectro>& espectros,
                                   ErroresEntrada& errores) {
    std::vector<CasoSismico> casos;
    const int bloques = lector.getNoEtiquetas(etiquetaSismo);
    for (int n = 1; n <= bloques; ++n) {
        CasoSismico c;
        c.caso = lector.getString(etiquetaSismo, n);
        if (c.caso.empty() || esEtiqueta(c.caso) || claseLeerArchivo::esNumero(c.caso)) {
            errores.error(etiquetaSismo + " el bloque " + std::to_string(n) +
                          " no empieza con el nombre del caso");
            continue;
        }
        const std::string inicio = etiquetaSismo + " el caso " + c.caso;
        if (std::any_of(casos.begin(), casos.end(),
                        [&](const CasoSismico& otro) { return otro.caso == c.caso; })) {
            errores.error(inicio + " está repetido; cada caso sísmico se define una vez");
            continue;
        }
        // After the tag: case name at offset 0, spectrum name at 1, numbers from 2.
        const std::string nombre = lector.getPalabra(etiquetaSismo, n, 1);
        const auto espectro = std::find_if(espectros.begin(), espectros.end(),
                                           [&](const Espectro& e) { return e.nombre == nombre; });
        if (espectro == espectros.end()) {
            errores.error(inicio + " " + textoEspectroDesconocido(nombre, espectros));
            continue;
        }
        const std::vector<double> v = lector.getMatrizEtiquetaRepetida(etiquetaSismo, n, 2);
        const std::string problema = problemaDeValores(v);
        if (!problema.empty()) {
            errores.error(inicio + " " + problema);
            continue;
        }
        if (v.size() > 4)
            avisar(nombreArchivo, inicio + ": sobran " + std::to_string(v.size() - 4) +
                                      " números después de dx dy dz ζ; se ignoran");
        // The index is into the vector passed in, so it is only meaningful for that vector.
        c.espectro = static_cast<int>(espectro - espectros.begin());
        // The direction is kept normalized: 3 4 0 becomes (0.6, 0.8, 0).
        c.direccion = Eigen::Vector3d(v[0], v[1], v[2]).normalized();
        c.amortiguamiento = v[3];
        casos.push_back(std::move(c));
    }
    return casos;
}

}  // namespace

DatosSismicos leerDatosSismicos(claseLeerArchivo& lector, ErroresEntrada& errores) {
    DatosSismicos datos;
    datos.espectros = leerEspectros(lector, errores);
    // Cases are resolved against datos.espectros itself, so their stored indices point into the
    // vector that is returned.
    datos.casos = leerCasos(lector, datos.espectros, errores);
    if (!datos.casos.empty())
        std::cout << "lectura de casos sísmicos OK Num Casos = " << datos.casos.size() << std::endl;
    return datos;
}

void exigirModos(const DatosSismicos& sismo, const DatosModales& modales, ErroresEntrada& errores) {
    // Nothing to check without seismic cases; with them, it is an error unless modales reports
    // modes asked for.
    if (sismo.casos.empty() || modales.pedidos()) return;
    errores.error(etiquetaSismo +
                  " los casos sísmicos se forman con los modos naturales y el archivo no pide "
                  "modos (modos: número de modos, g, tipo de masa)");
}

void revisarCasosSismicos(const DatosSismicos& sismo, const std::vector<BloqueCarga>& aplicados,
                          ErroresEntrada& errores) {
    // Each case is matched against the group names of the applied load blocks; only the first
    // block with that name is quoted in the error.
    for (const CasoSismico& c : sismo.casos) {
        const auto bloque =
            std::find_if(aplicados.begin(), aplicados.end(),
                         [&](const BloqueCarga& b) { return b.grupo.nombre == c.caso; });
        if (bloque != aplicados.end())
            errores.error(etiquetaSismo + " el caso " + c.caso +
                          " es sísmico y también tiene cargas (" + bloque->etiqueta +
                          "); dé otro nombre a uno de los dos");
    }
}
