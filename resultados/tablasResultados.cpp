/*
 * Writes the batch result tables as CSV in a fixed order: displacements, reactions, member end
 * forces, internal forces at stations and, when there are links, link forces. It returns the name
 * of the first table that fails. Every table shares its header from encabezado and its leading row
 * cells from CeldasCombinacion, so the optional "orden" column stays aligned. Combinations without
 * results are skipped in each table. Every value except the station position x goes through
 * anularResiduo against the scale of that combination. Data is read from the shared nudo, barra,
 * noCombos, u and reacciones.
 */
#include "resultados/tablasResultados.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "resultados/escritorCsv.h"
#include "resultados/nombresResultados.h"
#include "resultados/residuo.h"
#include "analisis/combinacionSismica.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"

namespace {

using Escalas = std::vector<EscalasResultados>;

// The header row: "combo", then "orden" when the model mixes first and second
// order, then the table's own columns.
void encabezado(EscritorCsv& csv, const ResultadoAnalisis& analisis,
                std::initializer_list<const char*> columnas) {
    csv.texto("combo");
    // Whether "orden" appears depends on the model, not on the table; this keeps every file in the
    // same layout.
    if (analisis.modelo.ordenesMezclados()) csv.texto("orden");
    for (const char* c : columnas) csv.texto(c);
    csv.finDeFila();
}

// The first cells of every row of combination j, to match the header: its
// name and, when the model mixes orders, the one it was solved in.
class CeldasCombinacion {
public:
    // orden stays empty when the model does not mix orders. escribir relies on that empty string
    // to leave the cell out, so when orders are mixed, textoOrden(j) must never be empty, or the
    // rows fall one cell short of the header.
    CeldasCombinacion(const ResultadoAnalisis& analisis, int j)
        : nombre(analisis.nombreCombinacion(j)),
          orden(analisis.modelo.ordenesMezclados() ? analisis.modelo.textoOrden(j) : "") {}
    void escribir(EscritorCsv& csv) const {
        csv.texto(nombre);
        if (!orden.empty()) csv.texto(orden);
    }

private:
    // Built once per combination and written at the start of each of its rows.
    std::string nombre, orden;
};

// Six rows of a structure table per node: displacements or reactions, each
// component against its scale (EscalasResultados::desplazamiento or accion).
bool tablaNudos(const ResultadoAnalisis& analisis, const std::string& ruta,
                const char* const columnas[6],
                const Eigen::MatrixXd& tabla, bool soloApoyos, const Escalas& escalas,
                double (EscalasResultados::*escala)(int) const) {
    // tabla has one column per combination and six rows per node. The escala member pointer
    // chooses which per-component scale of EscalasResultados applies: desplazamiento for
    // displacements, accion for reactions.
    EscritorCsv csv(ruta);
    encabezado(csv, analisis,
               {"nudo", columnas[0], columnas[1], columnas[2], columnas[3], columnas[4],
                columnas[5]});
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        const CeldasCombinacion combo(analisis, j);
        for (size_t k = 0; k < nudo.size(); ++k) {
            // soloApoyos is set only for the reactions table; it leaves out nodes that have no
            // support.
            if (soloApoyos && !tieneApoyo(nudo[k])) {
                continue;
            }
            combo.escribir(csv);
            csv.entero(nudo[k].getNoNudoUsuario());
            for (int i = 0; i < 6; ++i) {
                // Node k, component i is row 6*k+i. For example, node 2's My (i=4) is row 16, and
                // its residue is (escalas[j].*escala)(4).
                csv.numero(anularResiduo(tabla(static_cast<Eigen::Index>(6 * k) + i, j),
                                         (escalas[j].*escala)(i)));
            }
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

bool tablaFuerzasExtremos(const ResultadoAnalisis& analisis, const std::string& ruta,
                          const Escalas& escalas) {
    // The end forces of every member are worked out once, before writing; fuerzas[m] matches
    // barra[m] by index. Each is read as 12 rows, one per end-force column, by combination
    // columns.
    std::vector<Eigen::MatrixXd> fuerzas;
    fuerzas.reserve(barra.size());
    for (objBarra3d& b : barra) {
        fuerzas.push_back(fuerzasExtremosConSismo(b, analisis));
    }
    EscritorCsv csv(ruta);
    encabezado(csv, analisis, {"barra", "Fx1", "Fy1", "Fz1", "Mx1", "My1", "Mz1", "Fx2", "Fy2",
                               "Fz2", "Mx2", "My2", "Mz2"});
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        const CeldasCombinacion combo(analisis, j);
        for (size_t m = 0; m < barra.size(); ++m) {
            combo.escribir(csv);
            csv.entero(barra[m].getNoBarraUsuario());
            for (int i = 0; i < 12; ++i) {
                // Rows 0–5 fill Fx1..Mz1 and rows 6–11 fill Fx2..Mz2; each component is checked
                // against accion(i) for its own index.
                csv.numero(anularResiduo(fuerzas[m](i, j), escalas[j].accion(i)));
            }
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

bool tablaSolicitaciones(const ResultadoAnalisis& analisis, const std::string& ruta, int n,
                         const Escalas& escalas) {
    EscritorCsv csv(ruta);
    encabezado(csv, analisis, {"barra", "x", "N", "Vy", "My", "Vz", "Mz"});
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        const CeldasCombinacion combo(analisis, j);
        // Forces (N, Vy, Vz) use the force scale and moments (My, Mz) use the moment scale.
        const double fuerza = escalas[j].fuerza, momento = escalas[j].momento;
        for (objBarra3d& b : barra) {
            // Each matrix holds the station positions in row 0 and the values in row 1, one column
            // per station. The loop below runs over N's columns and reads the same column from the
            // other four, so all five must share their stations.
            const Eigen::MatrixXd N = solicitacionesConSismo(b, j, Esfuerzo::N, n, analisis);
            const Eigen::MatrixXd Vy = solicitacionesConSismo(b, j, Esfuerzo::Vy, n, analisis);
            const Eigen::MatrixXd My = solicitacionesConSismo(b, j, Esfuerzo::My, n, analisis);
            const Eigen::MatrixXd Vz = solicitacionesConSismo(b, j, Esfuerzo::Vz, n, analisis);
            const Eigen::MatrixXd Mz = solicitacionesConSismo(b, j, Esfuerzo::Mz, n, analisis);
            for (Eigen::Index e = 0; e < N.cols(); ++e) {
                combo.escribir(csv);
                csv.entero(b.getNoBarraUsuario());
                // The position x is written unchanged; only the forces and moments are compared
                // against residues.
                csv.numero(N(0, e));
                csv.numero(anularResiduo(N(1, e), fuerza));
                csv.numero(anularResiduo(Vy(1, e), fuerza));
                csv.numero(anularResiduo(My(1, e), momento));
                csv.numero(anularResiduo(Vz(1, e), fuerza));
                csv.numero(anularResiduo(Mz(1, e), momento));
                csv.finDeFila();
            }
        }
    }
    return csv.cerrar();
}

bool tablaEnlaces(const ResultadoAnalisis& analisis, const std::string& ruta,
                  const Escalas& escalas) {
    EscritorCsv csv(ruta);
    encabezado(csv, analisis, {"nodoA", "nodoB", "Fx", "Fy", "Fz", "Mx", "My", "Mz"});
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        const CeldasCombinacion combo(analisis, j);
        for (const Enlace& e : analisis.modelo.enlaces) {
            combo.escribir(csv);
            // nudoA and nudoB are internal node indices; they are turned into user numbers for the
            // file.
            csv.entero(nudo[static_cast<size_t>(e.nudoA)].getNoNudoUsuario());
            csv.entero(nudo[static_cast<size_t>(e.nudoB)].getNoNudoUsuario());
            // The force the link exerts on node B is worked out from the displacements u of
            // combination j.
            const Eigen::Matrix<double, 6, 1> f = fuerzaSobreB(e, u, j);
            for (int i = 0; i < 6; ++i) csv.numero(anularResiduo(f(i), escalas[j].accion(i)));
            csv.finDeFila();
        }
    }
    return csv.cerrar();
}

}  // namespace

std::string escribirTablas(const std::string& carpeta, const ResultadoAnalisis& analisis,
                           int estaciones, const std::vector<EscalasResultados>& escalas) {
    const std::filesystem::path dir(carpeta);
    static const char* const desplazamientos[6] = {"Ux", "Uy", "Uz", "Gx", "Gy", "Gz"};
    static const char* const reaccionesNudo[6] = {"Rx", "Ry", "Rz", "Mx", "My", "Mz"};
    // conSismo is the storage given to both tablaConSismo calls. Each result is fully used by its
    // tablaNudos call before the next tablaConSismo runs.
    Eigen::MatrixXd conSismo;
    if (!tablaNudos(analisis, (dir / "desplazamientos.csv").string(), desplazamientos,
                    tablaConSismo(u, analisis, &RespuestaSismica::desplazamientos, conSismo),
                    false, escalas, &EscalasResultados::desplazamiento)) {
        return "desplazamientos.csv";
    }
    if (!tablaNudos(analisis, (dir / "reacciones.csv").string(), reaccionesNudo,
                    tablaConSismo(reacciones, analisis, &RespuestaSismica::reacciones, conSismo),
                    true, escalas, &EscalasResultados::accion)) {
        return "reacciones.csv";
    }
    if (!tablaFuerzasExtremos(analisis, (dir / "fuerzasExtremos.csv").string(), escalas)) {
        return "fuerzasExtremos.csv";
    }
    if (!tablaSolicitaciones(analisis, (dir / "solicitaciones.csv").string(), estaciones,
                             escalas)) {
        return "solicitaciones.csv";
    }
    // Because of the short-circuit, a model with no links writes no enlaces.csv and cannot fail on
    // it.
    if (!analisis.modelo.enlaces.empty() &&
        !tablaEnlaces(analisis, (dir / "enlaces.csv").string(), escalas)) {
        return "enlaces.csv";
    }
    // An empty string means that every table was written.
    return "";
}
