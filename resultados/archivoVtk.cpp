/*
 * Writes the model and its results as one ASCII VTK XML unstructured grid. EscritorVtk wraps the
 * output stream and knows the XML of a data array. The free functions walk the global nudo and
 * barra lists in their stored order and feed it. escribirVtk writes the grid's field data (section
 * numbers, buckling factors), then point data, cell data and finally the points and line cells, in
 * one pass. Every per-node array walks nudo and every per-cell array walks barra, so the k-th
 * value of each belongs to the k-th point or cell.
 */
#include "resultados/archivoVtk.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <initializer_list>
#include <vector>

#include "analisis/combinacionSismica.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"
#include "resultados/nombresResultados.h"
#include "resultados/residuo.h"
#include "resultados/textoXml.h"

namespace {

// Binary mode keeps each '\n' as written on every platform. Writes are not checked one by one; the
// stream state is read once in cerrar.
class EscritorVtk {
public:
    explicit EscritorVtk(const std::string& ruta) : archivo(ruta, std::ios::binary) {}

    void linea(const std::string& texto) { archivo << texto << '\n'; }

    // A numeric array: the header with its component names, then the values.
    template <typename Valores>
    void arreglo(const char* tipo, const std::string& nombre,
                 std::initializer_list<const char*> componentes, Valores valores) {
        // An empty component list still declares one component, so a scalar array such as "nudo"
        // gets NumberOfComponents="1" and no ComponentName attributes.
        archivo << "        <DataArray type=\"" << tipo << "\" Name=\"" << textoXml(nombre)
                << "\" NumberOfComponents=\"" << std::max<std::size_t>(componentes.size(), 1)
                << "\"";
        int i = 0;
        for (const char* c : componentes) archivo << " ComponentName" << i++ << "=\"" << c << "\"";
        archivo << " format=\"ascii\">\n";
        // The callback writes the body between the header and the closing tag, and must write that
        // many values for each point or cell.
        valores();
        archivo << "\n        </DataArray>\n";
    }

    // Shortest text that reads back to the same double, then a blank.
    void numero(double v) {
        char buffer[32];
        // With no precision given, to_chars gives the shortest round-trip form; 32 characters are
        // enough, since the longest double, such as -1.2345678901234567e-308, takes 24.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
        archivo.write(buffer, r.ptr - buffer);
        archivo << ' ';
    }
    void entero(long long v) { archivo << v << ' '; }

    // A field array of one value: data of the whole grid, not of its points or cells.
    void campo(const std::string& nombre, long long valor) {
        // A field array sits on one line, its single value between the tags.
        abrirCampo("Int32", nombre);
        archivo << valor;
        cerrarCampo();
    }
    void campo(const std::string& nombre, double valor) {
        abrirCampo("Float64", nombre);
        numero(valor);
        cerrarCampo();
    }

    void abrirCampo(const char* tipo, const std::string& nombre) {
        archivo << "      <DataArray type=\"" << tipo << "\" Name=\"" << textoXml(nombre)
                << "\" NumberOfTuples=\"1\" format=\"ascii\">";
    }
    void cerrarCampo() { archivo << "</DataArray>\n"; }

    bool cerrar() {
        // Flushing before reading the state means a failure on the buffered tail also returns
        // false; a file that never opened fails every write and ends false too.
        archivo.flush();
        const bool bien = static_cast<bool>(archivo);
        archivo.close();
        return bien;
    }

private:
    std::ofstream archivo;
};

// Three rows from fila0 of each node's six rows of a structure table, zero
// for nodes that soloApoyos leaves out and where the value is residue of
// `escala`.
void tripleteNudos(EscritorVtk& vtk, const Eigen::MatrixXd& tabla, int j, int fila0,
                   bool soloApoyos, double escala) {
    // Node k of nudo owns rows 6k to 6k+5 of the table: translations at 0..2, rotations at 3..5.
    // With fila0 = 3, node 2 reads rows 15, 16 and 17 of column j.
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        // Nodes left out still write three zeros, so the array keeps one triplet per point.
        const bool mostrar = !soloApoyos || tieneApoyo(nudo[k]);
        for (int i = 0; i < 3; ++i)
            vtk.numero(mostrar ? anularResiduo(
                                     tabla(static_cast<Eigen::Index>(6 * k) + fila0 + i, j), escala)
                               : 0.0);
    }
}

// "pandeo C k": mode k of combination C (translations, then "giroPandeo C k"
// the rotations), normalised as in formasPandeo.csv; its critical factor is
// the field "factorCritico C k".
std::string nombreModoPandeo(const ResultadoAnalisis& analisis, std::size_t j, int k) {
    // Modes are numbered from 1 in the name: k = 0 of combination "C1" gives "C1 1".
    return analisis.nombreCombinacion(static_cast<int>(j)) + " " + std::to_string(k + 1);
}

void camposDeLaMalla(EscritorVtk& vtk, const std::vector<std::string>& secciones,
                     const ResultadoAnalisis& analisis) {
    // Data of the whole grid, written inside UnstructuredGrid ahead of the Piece.
    vtk.linea("    <FieldData>");
    for (std::size_t i = 0; i < secciones.size(); ++i)
        vtk.campo("seccion " + secciones[i], static_cast<long long>(i));
    const std::vector<PandeoCombinacion>& pandeo = analisis.estatico.pandeo.combinaciones;
    for (std::size_t j = 0; j < pandeo.size(); ++j)
        for (int k = 0; k < pandeo[j].noModos(); ++k)
            vtk.campo("factorCritico " + nombreModoPandeo(analisis, j, k), pandeo[j].factores(k));
    vtk.linea("    </FieldData>");
}

void formasDePandeo(EscritorVtk& vtk, const ResultadoAnalisis& analisis) {
    const std::vector<PandeoCombinacion>& pandeo = analisis.estatico.pandeo.combinaciones;
    for (std::size_t j = 0; j < pandeo.size(); ++j) {
        // Column k of formas is mode k, and its scale is entry k.
        const std::vector<EscalasResultados> escalas = escalasDeFormas(pandeo[j].formas);
        for (int k = 0; k < pandeo[j].noModos(); ++k) {
            const EscalasResultados& e = escalas[static_cast<std::size_t>(k)];
            const std::string modo = nombreModoPandeo(analisis, j, k);
            // Translations from rows 0..2 and rotations from rows 3..5, shown at every node.
            vtk.arreglo("Float64", "pandeo " + modo, {"Ux", "Uy", "Uz"},
                        [&] { tripleteNudos(vtk, pandeo[j].formas, k, 0, false, e.traslacion); });
            vtk.arreglo("Float64", "giroPandeo " + modo, {"Gx", "Gy", "Gz"},
                        [&] { tripleteNudos(vtk, pandeo[j].formas, k, 3, false, e.giro); });
        }
    }
}

void datosDePuntos(EscritorVtk& vtk, const ResultadoAnalisis& analisis,
                   const std::vector<EscalasResultados>& escalas) {
    vtk.linea("      <PointData>");
    vtk.arreglo("Int32", "nudo", {}, [&] {
        for (const objNudo3d& n : nudo) vtk.entero(n.getNoNudoUsuario());
    });
    // Storage that tablaConSismo may fill and return a reference to. It is kept in this scope so
    // that U and R stay valid while the arrays are written.
    Eigen::MatrixXd conSismoU, conSismoR;
    const Eigen::MatrixXd& U =
        tablaConSismo(u, analisis, &RespuestaSismica::desplazamientos, conSismoU);
    const Eigen::MatrixXd& R =
        tablaConSismo(reacciones, analisis, &RespuestaSismica::reacciones, conSismoR);
    // escalas is indexed by combination and needs at least noCombos entries. A skipped combination
    // leaves no arrays, so the file holds names only for combinations with results.
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        const std::string c = " " + analisis.nombreCombinacion(j);
        const EscalasResultados& e = escalas[static_cast<std::size_t>(j)];
        vtk.arreglo("Float64", "desplazamiento" + c, {"Ux", "Uy", "Uz"},
                    [&] { tripleteNudos(vtk, U, j, 0, false, e.traslacion); });
        vtk.arreglo("Float64", "giro" + c, {"Gx", "Gy", "Gz"},
                    [&] { tripleteNudos(vtk, U, j, 3, false, e.giro); });
        // Reactions appear only at supported nodes; every other node gets zeros.
        vtk.arreglo("Float64", "reaccion" + c, {"Rx", "Ry", "Rz"},
                    [&] { tripleteNudos(vtk, R, j, 0, true, e.fuerza); });
        vtk.arreglo("Float64", "momentoReaccion" + c, {"Mx", "My", "Mz"},
                    [&] { tripleteNudos(vtk, R, j, 3, true, e.momento); });
    }
    formasDePandeo(vtk, analisis);
    vtk.linea("      </PointData>");
}

// The sections in the order the members first name them. Readers of the format
// differ on text arrays (meshio refuses them), so a member's section is a
// number and the names are in the grid's field data: one array per section,
// "seccion NAME", holding its number.
std::vector<std::string> seccionesDeLasBarras() {
    std::vector<std::string> secciones;
    for (const objBarra3d& b : barra) {
        const std::string& s = b.getNombreDeSeccion();
        // Members with an empty section name add nothing here and get -1 in the cell array
        // "seccion".
        if (!s.empty() && std::find(secciones.begin(), secciones.end(), s) == secciones.end())
            secciones.push_back(s);
    }
    return secciones;
}


void datosDeCeldas(EscritorVtk& vtk, const ResultadoAnalisis& analisis,
                   const std::vector<EscalasResultados>& escalas,
                   const std::vector<std::string>& secciones) {
    vtk.linea("      <CellData>");
    vtk.arreglo("Int32", "barra", {}, [&] {
        for (const objBarra3d& b : barra) vtk.entero(b.getNoBarraUsuario());
    });
    vtk.arreglo("Int32", "seccion", {}, [&] {  // -1: a member without section
        for (const objBarra3d& b : barra) {
            const auto s = std::find(secciones.begin(), secciones.end(), b.getNombreDeSeccion());
            // The position in secciones is written, so it matches the field "seccion NAME" written
            // from the same list.
            vtk.entero(s == secciones.end() ? -1 : s - secciones.begin());
        }
    });
    // Taken once: each request returns the member's whole table.
    std::vector<Eigen::MatrixXd> fuerzas;
    fuerzas.reserve(barra.size());
    for (objBarra3d& b : barra) fuerzas.push_back(fuerzasExtremosConSismo(b, analisis));
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        const EscalasResultados& e = escalas[static_cast<std::size_t>(j)];
        vtk.arreglo("Float64", "fuerzasExtremos " + analisis.nombreCombinacion(j),
                    {"Fx1", "Fy1", "Fz1", "Mx1", "My1", "Mz1", "Fx2", "Fy2", "Fz2", "Mx2", "My2",
                     "Mz2"},
                    [&] {
                        // Rows 0..5 of f are the first end and rows 6..11 the second, in the order
                        // of the component names; each row has its own scale, e.accion(i).
                        for (const Eigen::MatrixXd& f : fuerzas)
                            for (int i = 0; i < 12; ++i)
                                vtk.numero(anularResiduo(f(i, j), e.accion(i)));
                    });
    }
    vtk.linea("      </CellData>");
}

// Points go in nudo order, so a point's index is its position in that list. Connectivity writes
// internal node numbers, which must therefore equal those positions.
void geometria(EscritorVtk& vtk) {
    vtk.linea("      <Points>");
    vtk.arreglo("Float64", "Points", {"X", "Y", "Z"}, [&] {
        for (const objNudo3d& n : nudo) {
            vtk.numero(n.getX());
            vtk.numero(n.getY());
            vtk.numero(n.getZ());
        }
    });
    vtk.linea("      </Points>");
    vtk.linea("      <Cells>");
    vtk.arreglo("Int64", "connectivity", {}, [&] {
        for (const objBarra3d& b : barra) {
            vtk.entero(b.getNudoInicioInterno());
            vtk.entero(b.getNudoFinalInterno());
        }
    });
    vtk.arreglo("Int64", "offsets", {}, [&] {
        // Each offset marks where a cell's connectivity ends. A line has two nodes, so three
        // members give 2 4 6.
        for (std::size_t m = 1; m <= barra.size(); ++m) vtk.entero(static_cast<long long>(2 * m));
    });
    const int linea = 3;  // VTK_LINE
    vtk.arreglo("UInt8", "types", {}, [&] {
        for (std::size_t m = 0; m < barra.size(); ++m) vtk.entero(linea);
    });
    vtk.linea("      </Cells>");
}

}  // namespace

bool escribirVtk(const std::string& ruta, const ResultadoAnalisis& analisis,
                 const std::vector<EscalasResultados>& escalas) {
    // Opening is not checked here; a failed open comes back as false from cerrar.
    EscritorVtk vtk(ruta);
    vtk.linea("<?xml version=\"1.0\"?>");
    vtk.linea("<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">");
    vtk.linea("  <UnstructuredGrid>");
    // Computed once and passed to both the field data and the cell data, so the section numbers
    // agree.
    const std::vector<std::string> secciones = seccionesDeLasBarras();
    camposDeLaMalla(vtk, secciones, analisis);
    vtk.linea("    <Piece NumberOfPoints=\"" + std::to_string(nudo.size()) + "\" NumberOfCells=\"" +
              std::to_string(barra.size()) + "\">");
    // Inside the Piece the data follow as point data, cell data, then the geometry.
    datosDePuntos(vtk, analisis, escalas);
    datosDeCeldas(vtk, analisis, escalas, secciones);
    geometria(vtk);
    vtk.linea("    </Piece>");
    vtk.linea("  </UnstructuredGrid>");
    vtk.linea("</VTKFile>");
    return vtk.cerrar();
}
