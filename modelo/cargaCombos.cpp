#include "modelo/cargaCombos.h"

#include <unordered_map>

#include "modelo/avisos.h"
#include "modelo/globales.h"

namespace {

// Case name that no load can carry (tokens are never empty).
const std::string casoVacio;

// A combination with no pairs still gets its column of zeros on every element:
// one call with factor 0 and a case that no load has.
template <typename Elemento>
void aplicarCombo(Elemento& elemento, const Combinacion& c) {
    if (c.casos.empty()) elemento.setCombo(c.nombre, 0.0, casoVacio);
    for (std::size_t j = 0; j < c.casos.size(); ++j)
        elemento.setCombo(c.nombre, c.factores[j], c.casos[j]);
}

}  // namespace

std::vector<Combinacion> leerCombinaciones(claseLeerArchivo& lector) {
    // Rule that keeps noCombos equal to the columns of every node and member
    // (setCombo adds into an existing name instead of opening a column): a
    // block whose name was used before adds its pairs to that combination, and
    // a block without pairs is a combination of zero loads. noCombos is then
    // the number of distinct names, in order of first appearance.
    std::vector<Combinacion> combinaciones;
    std::unordered_map<std::string, std::size_t> posicion;  // name -> index in combinaciones
    const int total = lector.getNoEtiquetas("combo:");
    for (int n = 1; n <= total; ++n) {
        Combinacion c;
        c.nombre = lector.getString("combo:", n);
        c.factores = lector.getFactoresEtiqueta("combo:", n, 1);
        c.casos = lector.getNombresDeFactores("combo:", n, 1);
        if (c.casos.empty())
            avisar("combo: la combinación " + c.nombre +
                   " no tiene pares factor-caso; queda con cargas nulas");
        const auto anterior = posicion.find(c.nombre);
        if (anterior == posicion.end()) {
            posicion[c.nombre] = combinaciones.size();
            combinaciones.push_back(std::move(c));
            continue;
        }
        Combinacion& primera = combinaciones[anterior->second];
        avisar("combo: la combinación " + c.nombre +
               " está repetida; sus pares se suman a la primera del mismo nombre");
        primera.factores.insert(primera.factores.end(), c.factores.begin(), c.factores.end());
        primera.casos.insert(primera.casos.end(), c.casos.begin(), c.casos.end());
    }
    return combinaciones;
}

// Element by element: each one still receives the combinations in order, which
// is all that fixes its column numbers, and its tables grow while in cache
// instead of being revisited once per combination.
void aplicarCombosANudos(const std::vector<Combinacion>& combinaciones) {
    for (objNudo3d& n : nudo)
        for (const Combinacion& c : combinaciones) aplicarCombo(n, c);
}

void aplicarCombosABarras(const std::vector<Combinacion>& combinaciones) {
    for (objBarra3d& b : barra)
        for (const Combinacion& c : combinaciones) aplicarCombo(b, c);
}
