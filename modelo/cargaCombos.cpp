#include "modelo/cargaCombos.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "elementos/avisos.h"
#include "modelo/ecoEntrada.h"
#include "modelo/etiquetas.h"
#include "modelo/etiquetasParecidas.h"
#include "modelo/globales.h"
#include "modelo/interruptores.h"
#include "modelo/numeros.h"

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

const std::string etiquetaCombo = "combo:";
const std::string etiquetaComboSegundoOrden = "comboSegundoOrden:";

// The tag that wrote the combination, to name it in messages.
const std::string& etiquetaDe(const Combinacion& c) {
    return c.segundoOrden ? etiquetaComboSegundoOrden : etiquetaCombo;
}

// The pairs of the n-th block of the tag ("combo:" or "comboSegundoOrden:").
// The reader pairs a number with the token after it whatever that is: a
// number before the next tag would take the tag as its case, and one at the
// end of the file is dropped. Either is a factor without its case, reported
// and left out.
Combinacion leerCombinacion(claseLeerArchivo& lector, const std::string& etiqueta, int n) {
    Combinacion c;
    c.nombre = lector.getString(etiqueta, n);
    c.factores = lector.getFactoresEtiqueta(etiqueta, n, 1);
    c.casos = lector.getNombresDeFactores(etiqueta, n, 1);
    c.segundoOrden = etiqueta == etiquetaComboSegundoOrden;
    std::size_t pares = 0;
    while (pares < c.casos.size() && !esEtiqueta(c.casos[pares])) ++pares;
    c.factores.resize(pares);
    c.casos.resize(pares);
    const std::string siguiente = lector.getPalabra(etiqueta, n, 1 + 2 * static_cast<int>(pares));
    if (!siguiente.empty() && claseLeerArchivo::esNumero(siguiente))
        avisar(nombreArchivo,
               etiqueta + " la combinación " + c.nombre + " termina en el número " + siguiente +
                   ", que no tiene caso de carga detrás; se ignora (cada factor va seguido de su "
                   "caso)");
    return c;
}

// The blocks of both combination tags in file order: (place, tag, n).
std::vector<std::tuple<std::size_t, const std::string*, int>> bloquesDeCombinaciones(
    claseLeerArchivo& lector) {
    std::vector<std::tuple<std::size_t, const std::string*, int>> bloques;
    for (const std::string* etiqueta : {&etiquetaCombo, &etiquetaComboSegundoOrden}) {
        const int total = lector.getNoEtiquetas(*etiqueta);
        for (int n = 1; n <= total; ++n)
            bloques.emplace_back(lector.getPosicion(*etiqueta, n), etiqueta, n);
    }
    std::sort(bloques.begin(), bloques.end());
    return bloques;
}

// The case each load block names, applied or not, with the block's place in
// the file.
std::vector<std::pair<std::size_t, std::string>> casosDeBloques(claseLeerArchivo& lector) {
    std::vector<std::pair<std::size_t, std::string>> bloques;
    for (std::string_view etiqueta : etiquetasDeCarga) {
        const std::string e(etiqueta);
        const int total = lector.getNoEtiquetas(e);
        for (int n = 1; n <= total; ++n)
            bloques.emplace_back(lector.getPosicion(e, n), lector.getString(e, n));
    }
    return bloques;
}

std::set<std::string> casosDefinidos(claseLeerArchivo& lector) {
    std::set<std::string> casos;
    for (auto& bloque : casosDeBloques(lector)) casos.insert(std::move(bloque.second));
    return casos;
}

// The cases in the order of their first block in the file (a block at the end
// of the file, without its name, names none).
std::vector<std::string> casosEnOrden(claseLeerArchivo& lector) {
    std::vector<std::pair<std::size_t, std::string>> bloques = casosDeBloques(lector);
    std::sort(bloques.begin(), bloques.end());
    std::vector<std::string> casos;
    std::set<std::string> vistos;
    for (auto& bloque : bloques)
        if (!bloque.second.empty() && vistos.insert(bloque.second).second)
            casos.push_back(std::move(bloque.second));
    return casos;
}

std::set<std::string> casosConCargas(const std::vector<BloqueCarga>& aplicados) {
    std::set<std::string> casos;
    for (const BloqueCarga& b : aplicados)
        if (!b.grupo.indices.empty()) casos.insert(b.grupo.nombre);
    return casos;
}

// "MUERTA, VIVA"; past the first twenty, " y N más".
std::string textoCasos(const std::set<std::string>& casos) {
    constexpr std::size_t maximo = 20;
    std::string texto;
    std::size_t k = 0;
    for (const std::string& caso : casos) {
        if (k == maximo) return texto + " y " + std::to_string(casos.size() - maximo) + " más";
        texto += (k++ == 0 ? "" : ", ") + caso;
    }
    return texto;
}

// Members without section or material, named with the cases of the loads they
// drop (self-weight never loads them). Those without loads share one line.
void avisarBarrasFuera(const std::vector<bool>& fuera, const std::vector<BloqueCarga>& aplicados) {
    std::vector<std::set<std::string>> casos(fuera.size());
    for (const BloqueCarga& b : aplicados) {
        if (!b.enBarras || b.etiqueta == "pesoPropio:") continue;
        for (const int i : b.grupo.indices) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (fuera[k]) casos[k].insert(b.grupo.nombre);
        }
    }
    std::vector<int> sinCargas;
    for (std::size_t i = 0; i < fuera.size(); ++i) {
        if (!fuera[i]) continue;
        const int usuario = barra[i].getNoBarraUsuario();
        if (casos[i].empty()) {
            sinCargas.push_back(usuario);
            continue;
        }
        avisar(nombreArchivo,
               "barras: la barra " + std::to_string(usuario) +
                   " no tiene sección o material (E y poisson): queda fuera del análisis con sus "
                   "cargas (casos " +
                   textoCasos(casos[i]) + "), que no llegan a los nudos");
    }
    if (sinCargas.size() == 1)
        avisar(nombreArchivo, "barras: la barra " + textoLista(sinCargas) +
                                  " no tiene sección o material (E y poisson): no aporta rigidez");
    else if (!sinCargas.empty())
        avisar(nombreArchivo,
               "barras: las barras " + textoLista(sinCargas) +
                   " no tienen sección o material (E y poisson): no aportan rigidez");
}

std::string textoCasoDesconocido(const Combinacion& combinacion, const std::string& caso,
                                 const std::set<std::string>& definidos) {
    std::string texto = etiquetaDe(combinacion) + " la combinación " + combinacion.nombre +
                        " nombra el caso " + caso + ", que ningún bloque de carga define";
    if (definidos.empty()) return texto + " (el archivo no tiene bloques de carga)";
    texto += " (los casos son " + textoCasos(definidos) + ")";
    const std::vector<std::string_view> candidatos(definidos.begin(), definidos.end());
    // Case names are short: up to half the name's length in edits, and two.
    const int maximo = std::max<int>(2, static_cast<int>(caso.size()) / 2);
    const std::string parecido = nombreParecido(caso, candidatos, maximo);
    if (!parecido.empty()) texto += "; ¿quiso decir " + parecido + "?";
    return texto;
}

}  // namespace

std::string nombreCombinacion(const std::vector<Combinacion>& combinaciones, int j) {
    if (j < 0 || static_cast<std::size_t>(j) >= combinaciones.size()) return "";
    return combinaciones[static_cast<std::size_t>(j)].nombre;
}

std::vector<Combinacion> leerCombinaciones(claseLeerArchivo& lector) {
    // Rule that keeps noCombos equal to the columns of every node and member
    // (setCombo adds into an existing name instead of opening a column): a
    // block whose name was used before adds its pairs to that combination, and
    // a block without pairs is a combination of zero loads. noCombos is then
    // the number of distinct names, in order of first appearance.
    std::vector<Combinacion> combinaciones;
    std::unordered_map<std::string, std::size_t> posicion;  // name -> index in combinaciones
    for (const auto& bloque : bloquesDeCombinaciones(lector)) {
        const std::string& etiqueta = *std::get<1>(bloque);
        Combinacion c = leerCombinacion(lector, etiqueta, std::get<2>(bloque));
        if (c.casos.empty())
            avisar(nombreArchivo, etiqueta + " la combinación " + c.nombre +
                                      " no tiene pares factor-caso; queda con cargas nulas");
        const auto anterior = posicion.find(c.nombre);
        if (anterior == posicion.end()) {
            posicion[c.nombre] = combinaciones.size();
            combinaciones.push_back(std::move(c));
            continue;
        }
        Combinacion& primera = combinaciones[anterior->second];
        avisar(nombreArchivo,
               etiqueta + " la combinación " + c.nombre +
                   " está repetida; sus pares se suman a la primera del mismo nombre" +
                   (c.segundoOrden && !primera.segundoOrden ? ", que se resuelve en segundo orden"
                                                             : ""));
        primera.segundoOrden = primera.segundoOrden || c.segundoOrden;
        primera.factores.insert(primera.factores.end(), c.factores.begin(), c.factores.end());
        primera.casos.insert(primera.casos.end(), c.casos.begin(), c.casos.end());
    }
    return combinaciones;
}

void agregarCombinacionesDeCasos(claseLeerArchivo& lector, bool pedidas,
                                 std::vector<Combinacion>& combinaciones) {
    const bool enArchivo = leerInterruptor(
        lector, {"casos:", "1 para una combinación por cada caso de carga, 0 para ninguna",
                 "no se añaden combinaciones por caso", "combinaciones por caso de carga OK"});
    if (!pedidas && !enArchivo) return;
    std::vector<Combinacion> deCasos;
    for (const std::string& caso : casosEnOrden(lector)) {
        const auto repetida =
            std::find_if(combinaciones.begin(), combinaciones.end(),
                         [&](const Combinacion& c) { return c.nombre == caso; });
        if (repetida != combinaciones.end())
            avisar(nombreArchivo,
                   etiquetaDe(*repetida) + " la combinación " + caso +
                       " tiene el nombre de un caso de carga; queda la del archivo, en lugar de "
                       "la del caso con factor 1 que pide casos: 1 (o --casos)");
        else
            deCasos.push_back({caso, {1.0}, {caso}});
    }
    combinaciones.insert(combinaciones.begin(), deCasos.begin(), deCasos.end());
}

void revisarCasosDeCombinaciones(claseLeerArchivo& lector,
                                 const std::vector<Combinacion>& combinaciones,
                                 const std::vector<BloqueCarga>& aplicados,
                                 const DatosSismicos& sismo, ErroresEntrada& errores) {
    const std::set<std::string> definidos = casosDefinidos(lector);
    std::set<std::string> conCargas = casosConCargas(aplicados);
    for (const CasoSismico& c : sismo.casos) conCargas.insert(c.caso);
    for (const Combinacion& c : combinaciones) {
        std::set<std::string> revisados;
        for (const std::string& caso : c.casos) {
            if (!revisados.insert(caso).second || conCargas.count(caso) > 0) continue;
            if (definidos.count(caso) == 0)
                errores.error(textoCasoDesconocido(c, caso, definidos));
            else
                avisar(nombreArchivo,
                       etiquetaDe(c) + " la combinación " + c.nombre + " nombra el caso " + caso +
                           ", cuyos bloques de carga no se aplicaron (vea las advertencias "
                           "anteriores); no le suma cargas");
        }
    }
}

// Element by element: each one still receives the combinations in order, which
// is all that fixes its column numbers, and its tables grow while in cache
// instead of being revisited once per combination.
void aplicarCombosANudos(const std::vector<Combinacion>& combinaciones) {
    for (objNudo3d& n : nudo)
        for (const Combinacion& c : combinaciones) aplicarCombo(n, c);
}

void aplicarCombosABarras(const std::vector<Combinacion>& combinaciones,
                          const std::vector<BloqueCarga>& aplicados) {
    std::vector<bool> fuera(barra.size());
    for (std::size_t i = 0; i < barra.size(); ++i) fuera[i] = !barra[i].tieneSeccionYMaterial();
    for (std::size_t i = 0; i < barra.size(); ++i)
        for (const Combinacion& c : combinaciones)
            aplicarCombo(barra[i], fuera[i] ? Combinacion{c.nombre, {}, {}} : c);
    avisarBarrasFuera(fuera, aplicados);
}
