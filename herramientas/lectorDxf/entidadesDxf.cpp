/*
 * Walks a flat list of DXF group pairs and collects the model-space POINT and LINE entities of the
 * ENTITIES section into numbered point and line tables. extraerEntidades splits the pairs at each
 * code 0 and follows the current section through the SECTION and ENDSEC markers. For each POINT or
 * LINE inside ENTITIES, leerEntidad reads its layer, paper-space flag and coordinates, and
 * agregarEntidad appends a row. An entity with a non-numeric value is dropped with a warning. One
 * cut off by the end of the list is reported and ends the walk.
 */
#include "entidadesDxf.h"

#include <cmath>
#include <cstdlib>

#include "tablaDxf.h"

namespace {

// An entity is the pairs from its type pair (code 0) up to the next code 0.
struct Entidad {
    std::size_t tipo;  // index of the type pair
    std::size_t fin;   // index of the next code 0 pair
};

struct DatosEntidad {
    std::string capa = "0";
    bool espacioPapel = false;
    Eigen::Matrix<double, 1, 6> coordenadas = Eigen::Matrix<double, 1, 6>::Zero();
};

// Accepts only text that strtod consumes completely and that yields a finite number: "1.5" passes,
// while "1.5m", "" and "inf" fail.
bool convertirReal(const std::string& texto, double& valor) {
    if (texto.empty()) {
        return false;
    }
    char* fin = nullptr;
    valor = std::strtod(texto.c_str(), &fin);
    return *fin == '\0' && std::isfinite(valor);
}

// Position of a group among start X, Y, Z (10, 20, 30) and end X, Y, Z (11, 21, 31).
int columnaDeCoordenada(int codigo) {
    switch (codigo) {
        case 10: return 0;
        case 20: return 1;
        case 30: return 2;
        case 11: return 3;
        case 21: return 4;
        case 31: return 5;
        default: return -1;
    }
}

// "LINE (handle 2B, línea 120)"; R12 files may carry no handle.
std::string nombreEntidad(const std::vector<ParDxf>& pares, Entidad e) {
    std::string nombre = pares[e.tipo].valor + " (";
    // Only the entity's own pairs are searched, and the first group 5 found is used.
    for (std::size_t i = e.tipo + 1; i < e.fin; ++i) {
        if (pares[i].codigo == 5) {
            nombre += "handle " + pares[i].valor + ", ";
            break;
        }
    }
    return nombre + "línea " + std::to_string(pares[e.tipo].linea) + ")";
}

// Group 67 is 1 for an entity of a paper-space layout and absent or 0 in model space,
// where the structure is drawn.
std::optional<DatosEntidad> leerEntidad(const std::vector<ParDxf>& pares, Entidad e,
                                        const std::string& ruta, std::ostream& avisos) {
    DatosEntidad datos;
    // A repeated group overwrites the earlier one: with two 10 groups, the second X is kept.
    for (std::size_t i = e.tipo + 1; i < e.fin; ++i) {
        const ParDxf& par = pares[i];
        const int columna = columnaDeCoordenada(par.codigo);
        // The layer is stored as text before any number check, so a layer name that is not numeric
        // never drops the entity.
        if (par.codigo == 8) {
            datos.capa = par.valor.empty() ? "0" : par.valor;
            continue;
        }
        // Groups other than the layer, the six coordinates and 67 are skipped unread, so their
        // values never have to be numbers.
        if (columna < 0 && par.codigo != 67) {
            continue;
        }
        double valor = 0.0;
        if (!convertirReal(par.valor, valor)) {
            avisos << "Advertencia: " << ruta << ": " << nombreEntidad(pares, e)
                   << ": el grupo " << par.codigo << " vale \"" << par.valor
                   << "\", que no es un número; se omite la entidad.\n";
            return std::nullopt;
        }
        if (columna >= 0) {
            datos.coordenadas(columna) = valor;
        } else {
            // Any non-zero value, 2 for example, counts as paper space.
            datos.espacioPapel = valor != 0.0;
        }
    }
    return datos;
}

void agregarEntidad(DibujoDxf& dibujo, const std::string& tipo, const DatosEntidad& d) {
    if (tipo == "POINT") {
        Eigen::RowVectorXd fila(4);
        // A point keeps only its start coordinates. Its number is the row count plus one, so
        // skipped entities leave no gaps.
        fila << static_cast<double>(dibujo.puntos.rows() + 1), d.coordenadas.head<3>();
        agregarFila(dibujo.puntos, fila);
    } else {
        Eigen::RowVectorXd fila(7);
        fila << static_cast<double>(dibujo.lineas.rows() + 1), d.coordenadas;
        agregarFila(dibujo.lineas, fila);
        dibujo.capasLineas.push_back(d.capa);
    }
}

// Returns pares.size() when no code 0 follows, and callers read that as the end of the list.
std::size_t siguienteCodigoCero(const std::vector<ParDxf>& pares, std::size_t desde) {
    std::size_t i = desde;
    while (i < pares.size() && pares[i].codigo != 0) {
        ++i;
    }
    return i;
}

// Section names stand in the group 2 that follows "0 SECTION".
std::string seccionQueAbre(const std::vector<ParDxf>& pares, std::size_t i) {
    const bool nombrada = i + 1 < pares.size() && pares[i + 1].codigo == 2;
    return nombrada ? pares[i + 1].valor : "";
}

}  // namespace

std::optional<DibujoDxf> extraerEntidades(const std::vector<ParDxf>& pares,
                                          const std::string& ruta, std::ostream& avisos) {
    DibujoDxf dibujo;
    bool hayEntidades = false;
    std::string seccion;
    // Pairs before the first code 0 belong to no entity and are skipped.
    std::size_t i = siguienteCodigoCero(pares, 0);
    while (i < pares.size()) {
        const std::string& tipo = pares[i].valor;
        // fin ends this entity and is where the next one starts, so every code 0 pair is visited
        // exactly once.
        const std::size_t fin = siguienteCodigoCero(pares, i + 1);
        if (tipo == "SECTION") {
            seccion = seccionQueAbre(pares, i);
            // Any ENTITIES section seen, even an empty one, makes the result a drawing.
            hayEntidades = hayEntidades || seccion == "ENTITIES";
        } else if (tipo == "ENDSEC") {
            seccion.clear();
        } else if (seccion == "ENTITIES" && (tipo == "POINT" || tipo == "LINE")) {
            // Without a closing code 0 the entity may be missing groups, so it is skipped. Nothing
            // can follow it, so the walk stops here.
            if (fin == pares.size()) {
                avisos << "Advertencia: " << ruta << ": " << nombreEntidad(pares, {i, fin})
                       << ": el archivo termina antes del final de la entidad; se omite la "
                          "entidad.\n";
                break;
            }
            const auto datos = leerEntidad(pares, {i, fin}, ruta, avisos);
            // Entities that failed to parse and paper-space entities are left out. Only the parse
            // failure produced a warning.
            if (datos && !datos->espacioPapel) {
                agregarEntidad(dibujo, tipo, *datos);
            }
        }
        i = fin;
    }
    if (!hayEntidades) {
        return std::nullopt;
    }
    return dibujo;
}
