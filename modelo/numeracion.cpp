/*
 * Maps the user numbers of the node and member tables to their rows. filasConNumeroValido first
 * drops rows whose number is out of range; numerar then builds a dense map from number to row and
 * reports each number used by several rows; buscar and buscarOAvisar look numbers up in that map,
 * giving -1 for any number without a row. Warnings go to avisar, errors that stop the solution to
 * ErroresEntrada.
 */
#include "modelo/numeracion.h"

#include <algorithm>
#include <map>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/numeros.h"

namespace {

// "barra" takes the feminine article, every other element the masculine one.
std::string articulo(const std::string& elemento) { return elemento == "barra" ? "la " : "el "; }

bool numeroValido(double v) {
    int u = 0;
    // Truncates, so 3.7 counts as 3; the upper bound keeps the map in numerar from growing without
    // limit.
    return truncarEntero(v, u) && u >= 0 && u <= maxNumeroUsuario;
}

// "«2 0 0 3»": a row as the file gives it.
std::string textoFila(const Eigen::MatrixXd& tabla, Eigen::Index i) {
    std::string texto;
    for (Eigen::Index c = 0; c < tabla.cols(); ++c)
        texto += (c == 0 ? "" : " ") + textoNumero(tabla(i, c));
    return "«" + texto + "»";
}

// "nudos: el número 2 está en 2 filas, «2 0 0 3» y «2 4 0 9»; ...", the
// first ten rows named.
std::string textoRepetido(const Eigen::MatrixXd& tabla, const std::string& etiqueta, int u,
                          const std::vector<Eigen::Index>& filas) {
    constexpr std::size_t maximo = 10;
    const std::size_t nombradas = std::min(filas.size(), maximo);
    std::string lista;
    for (std::size_t k = 0; k < nombradas; ++k)
        lista += (k == 0 ? "" : k + 1 == filas.size() ? " y " : ", ") + textoFila(tabla, filas[k]);
    if (filas.size() > maximo) lista += " y " + std::to_string(filas.size() - maximo) + " más";
    return etiqueta + " el número " + std::to_string(u) + " está en " +
           std::to_string(filas.size()) + " filas, " + lista +
           "; dé a cada fila su propio número";
}

}  // namespace

int Numeracion::buscar(double v) const {
    int u = 0;
    // Truncated as in numeroValido; a negative number or one beyond the map's size has no row.
    if (!truncarEntero(v, u) || u < 0 || u >= puntero.size()) return -1;
    const int fila = puntero(u);
    // A gap in the numbering maps to row 0: only a row that carries u is a match.
    if (fila < 0 || fila >= static_cast<int>(usuarios.size()) || usuarios[fila] != u) return -1;
    return fila;
}

int Numeracion::buscarOAvisar(double v, const std::string& etiqueta,
                              const std::string& elemento) const {
    const int fila = buscar(v);
    if (fila < 0)
        avisar(nombreArchivo, etiqueta + " " + articulo(elemento) + elemento + " " +
                                  textoNumero(v) + " no existe; se omite");
    return fila;
}

Eigen::MatrixXd filasConNumeroValido(const Eigen::MatrixXd& tabla, const std::string& etiqueta) {
    std::vector<Eigen::Index> validas;
    for (Eigen::Index i = 0; i < tabla.rows(); ++i) {
        if (numeroValido(tabla(i, 0)))
            validas.push_back(i);
        else
            avisar(nombreArchivo, etiqueta + " el número " + textoNumero(tabla(i, 0)) +
                                      " no es válido (debe estar entre 0 y " +
                                      std::to_string(maxNumeroUsuario) + "); se omite su fila");
    }
    // Kept rows stay in file order.
    return filasSeleccionadas(tabla, validas);
}

Eigen::MatrixXd filasSeleccionadas(const Eigen::MatrixXd& tabla,
                                   const std::vector<Eigen::Index>& filas) {
    // With no rows left the result is empty but keeps the table's column count.
    Eigen::MatrixXd resultado(static_cast<Eigen::Index>(filas.size()), tabla.cols());
    for (std::size_t k = 0; k < filas.size(); ++k)
        resultado.row(static_cast<Eigen::Index>(k)) = tabla.row(filas[k]);
    return resultado;
}

Numeracion numerar(const Eigen::MatrixXd& tabla, const std::string& etiqueta,
                   ErroresEntrada& errores) {
    Numeracion numeracion;
    for (Eigen::Index i = 0; i < tabla.rows(); ++i)
        numeracion.usuarios.push_back(static_cast<int>(tabla(i, 0)));
    if (numeracion.usuarios.empty()) return numeracion;
    const int mayor = *std::max_element(numeracion.usuarios.begin(), numeracion.usuarios.end());
    // One entry per number from 0 to the largest, each 0 until a row claims it.
    numeracion.puntero = Eigen::VectorXi::Zero(mayor + 1);
    std::vector<int> filasConNumero(static_cast<std::size_t>(mayor) + 1, 0);
    for (std::size_t i = 0; i < numeracion.usuarios.size(); ++i) {
        const int u = numeracion.usuarios[i];
        ++filasConNumero[static_cast<std::size_t>(u)];
        // For a repeated number the later row overwrites, so the map points to the last row
        // carrying it.
        numeracion.puntero(u) = static_cast<int>(i);
    }
    // The map orders the errors by number; rows within one number stay in file order.
    std::map<int, std::vector<Eigen::Index>> repetidos;  // in the order of the numbers
    for (std::size_t i = 0; i < numeracion.usuarios.size(); ++i) {
        const int u = numeracion.usuarios[i];
        if (filasConNumero[static_cast<std::size_t>(u)] > 1)
            repetidos[u].push_back(static_cast<Eigen::Index>(i));
    }
    for (const auto& [u, filas] : repetidos) errores.error(textoRepetido(tabla, etiqueta, u, filas));
    return numeracion;
}
