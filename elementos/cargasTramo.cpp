/*
 * Keeps a member's span loads per load case, together with a table of factors with one row per
 * combination and one column per case. agregar files loads under a case and opens its column the
 * first time. combinar adds factors to a row. deCombo scales each case by its factor and joins the
 * results. cargaSegun then turns one component of those loads into singularity terms, and the
 * thermal sums read only the temperature entries.
 */
#include "elementos/cargasTramo.h"

#include "elementos/crecimientoAjustado.h"

namespace {

// Local axis of the forces of each component (x for the axis and the torque).
int ejeDe(Componente c) {
    // Index into the q1 and q2 vectors of a partial load: 1 for the x-y plane, 2 for the x-z
    // plane, and 0 (qx) for the axis.
    switch (c) {
        case Componente::planoXY: return 1;
        case Componente::planoXZ: return 2;
        case Componente::axial:
        case Componente::torsion: break;
    }
    return 0;
}

// Only intensities are scaled. Positions, alfa and depths stay as given, so factor 1.5 turns
// uniforme 20 into 30.
CargasTramo multiplicadas(const CargasTramo& c, double f) {
    CargasTramo r = c;
    for (PuntualTramo& p : r.puntuales) {
        p.fuerza *= f;
        p.momento *= f;
    }
    for (ParcialTramo& p : r.parciales) {
        p.q1 *= f;
        p.q2 *= f;
    }
    for (TemperaturaTramo& t : r.temperaturas) {
        t.uniforme *= f;
        t.difY *= f;
        t.difZ *= f;
    }
    return r;
}

template <typename T>
void anexar(std::vector<T>& a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
}

}  // namespace

cargaSingular cargaSegun(const CargasTramo& c, Componente componente) {
    cargaSingular s;
    const int eje = ejeDe(componente);
    for (const PuntualTramo& p : c.puntuales) {
        switch (componente) {
            case Componente::axial:
                s.agregar(p.fuerza.x(), p.a, -1);
                break;
            case Componente::torsion:
                s.agregar(p.momento.x(), p.a, -1);
                break;
            case Componente::planoXY:
                s.agregar(p.fuerza.y(), p.a, -1);
                s.agregar(-p.momento.z(), p.a, -2);
                break;
            case Componente::planoXZ:
                s.agregar(p.fuerza.z(), p.a, -1);
                s.agregar(p.momento.y(), p.a, -2);
                break;
        }
    }
    if (componente == Componente::torsion) return s;  // no partial torque
    for (const ParcialTramo& p : c.parciales)
        s.agregarLineal(p.a, p.b, p.q1(eje), p.q2(eje));
    return s;
}

double gradienteTermico(const CargasTramo& c, Componente componente) {
    double g = 0;
    for (const TemperaturaTramo& t : c.temperaturas) {
        if (componente == Componente::planoXY) g += t.gradienteY();
        if (componente == Componente::planoXZ) g += t.gradienteZ();
    }
    return g;
}

double deformacionTermica(const CargasTramo& c) {
    double e = 0;
    for (const TemperaturaTramo& t : c.temperaturas) e += t.deformacionEje();
    return e;
}

// Copies get their own Datos, so later loads or factors on one member do not reach the other. A
// null store stays null.
claseCargasTramo::claseCargasTramo(const claseCargasTramo& otra)
    : datos(otra.datos ? std::make_unique<Datos>(*otra.datos) : nullptr) {}

claseCargasTramo& claseCargasTramo::operator=(const claseCargasTramo& otra) {
    if (this != &otra) datos = otra.datos ? std::make_unique<Datos>(*otra.datos) : nullptr;
    return *this;
}

// The case's column, opened (with factor 0 in every combination so far) the
// first time the case carries a span load on this member.
claseCargasTramo::Datos& claseCargasTramo::datosDe(const std::string& caso, std::size_t& k) {
    // The first load of any case allocates the store, and from then on vacia() is false.
    if (!datos) datos = std::make_unique<Datos>();
    Datos& d = *datos;
    for (k = 0; k < d.casos.size(); ++k)
        if (d.casos[k] == caso) return d;
    // Opening a column widens every existing row. With 2 combinations and 2 cases, [a b c d]
    // becomes [a b 0 c d 0], keeping the row-major index j * columnas + k.
    const std::size_t columnas = d.casos.size();
    std::vector<double> factores;
    factores.reserve(static_cast<std::size_t>(d.noCombos) * (columnas + 1));
    for (Eigen::Index j = 0; j < d.noCombos; ++j) {
        const auto fila = d.factores.begin() + static_cast<long>(j) * static_cast<long>(columnas);
        factores.insert(factores.end(), fila, fila + static_cast<long>(columnas));
        factores.push_back(0);
    }
    d.factores = std::move(factores);
    d.casos.push_back(caso);
    d.porCaso.emplace_back();
    return d;
}

void claseCargasTramo::agregar(const std::string& caso, const PuntualTramo& p) {
    std::size_t k;
    datosDe(caso, k).porCaso[k].puntuales.push_back(p);
}

void claseCargasTramo::agregar(const std::string& caso, const ParcialTramo& p) {
    std::size_t k;
    datosDe(caso, k).porCaso[k].parciales.push_back(p);
}

void claseCargasTramo::agregar(const std::string& caso, const TemperaturaTramo& t) {
    std::size_t k;
    datosDe(caso, k).porCaso[k].temperaturas.push_back(t);
}

// Reached only with datos non-null, because combinar checks it. A negative row is ignored.
void claseCargasTramo::sumarFactor(Eigen::Index j, double factor, const std::string& caso) {
    if (j < 0) return;
    Datos& d = *datos;
    const std::size_t columnas = d.casos.size();
    // Rows up to j are opened with zeros. With noCombos 1, 2 columns and j = 3, six zeros are
    // added and noCombos becomes 4.
    if (j >= d.noCombos) {
        const std::size_t nuevas = static_cast<std::size_t>(j + 1 - d.noCombos) * columnas;
        reservarAjustado(d.factores, nuevas);
        d.factores.resize(d.factores.size() + nuevas, 0.0);
        d.noCombos = j + 1;
    }
    // A case with no span load on this member has no column, so its factor changes nothing here.
    for (std::size_t k = 0; k < columnas; ++k)
        if (d.casos[k] == caso) d.factores[static_cast<std::size_t>(j) * columnas + k] += factor;
}

CargasTramo claseCargasTramo::deCombo(int j) const {
    CargasTramo r;
    // A member without span loads, or a row never opened, yields empty loads.
    if (!datos || j < 0 || j >= datos->noCombos) return r;
    const Datos& d = *datos;
    const std::size_t columnas = d.casos.size();
    for (std::size_t k = 0; k < columnas; ++k) {
        const double f = d.factores[static_cast<std::size_t>(j) * columnas + k];
        // A case whose factor is 0 in this combination adds nothing to the result.
        if (f == 0) continue;
        const CargasTramo c = multiplicadas(d.porCaso[k], f);
        anexar(r.puntuales, c.puntuales);
        anexar(r.parciales, c.parciales);
        anexar(r.temperaturas, c.temperaturas);
    }
    return r;
}
