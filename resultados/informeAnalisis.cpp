/*
 * Appends to the report page p the sections for shear areas and moduli, links, node masses, modal
 * data, link forces, second order, natural modes, response spectra and linear buckling. Each
 * public function returns without writing when the model or analysis has no such feature, so a
 * model without them gets none of these headings. Tables are built row by row with TablaHtml.
 * Members and nodes are shown by the user numbers looked up from their internal indices in barra
 * and nudo. Computed results pass through anularResiduo with the scale of their kind before
 * numeroInforme formats them.
 */
#include "resultados/informeAnalisis.h"

#include <algorithm>

#include "analisis/segundoOrden.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"
#include "resultados/nombresResultados.h"
#include "resultados/paginaHtml.h"
#include "resultados/residuo.h"
#include "resultados/resumenPandeo.h"
#include "resultados/tablasPandeo.h"

namespace {

void areasCortante(std::string& p) {
    // The section appears only when at least one member has shear areas, and the table then lists
    // only those members.
    if (std::none_of(barra.begin(), barra.end(),
                     [](const objBarra3d& b) { return b.tieneAreasCortante(); }))
        return;
    p += "<h3>Deformación por cortante</h3>\n<p>Áreas efectivas de cortante según y local "
         "(flexión con Iz) y según z local (con Iy); las demás barras no se deforman por "
         "cortante.</p>\n";
    TablaHtml t(p, "areasCortante", {"barra", "Asy", "Asz"});
    for (const objBarra3d& b : barra)
        if (b.tieneAreasCortante())
            t.fila({std::to_string(b.getNoBarraUsuario()), numeroInforme(b.getAreaCortanteY()),
                    numeroInforme(b.getAreaCortanteZ())});
}

void modulosCortante(std::string& p, const std::vector<GrupoEtiqueta>& modulos) {
    // Each group holds one G in valores[0] and the internal indices of its members, which are
    // printed as space-separated user numbers in one cell.
    if (modulos.empty()) return;
    p += "<h3>Módulo de cortante propio</h3>\n<p>G dado con <code>moduloCortante:</code>, en "
         "lugar de E / (2 (1 + &nu;)), en la torsión y en la deformación por cortante de estas "
         "barras; el último bloque de cada barra es el que vale.</p>\n";
    TablaHtml t(p, "moduloCortante", {"G", "barras"});
    for (const GrupoEtiqueta& g : modulos) {
        std::string barras;
        for (const int i : g.indices)
            barras += (barras.empty() ? "" : " ") +
                      std::to_string(barra[static_cast<std::size_t>(i)].getNoBarraUsuario());
        t.fila({numeroInforme(g.valores[0]), barras});
    }
}

// Maps an internal node index to the user's node number, for the link tables.
std::string numeroNudo(int interno) {
    return std::to_string(nudo[static_cast<std::size_t>(interno)].getNoNudoUsuario());
}

void enlaces(std::string& p, const std::vector<Enlace>& e) {
    if (e.empty()) return;
    p += "<h3>Enlaces</h3>\n<p>Resortes de longitud nula entre dos nudos en el mismo punto, "
         "en ejes globales: fuerza por unidad de longitud y momento por radián.</p>\n";
    TablaHtml t(p, "enlaces", {"nudo A", "nudo B", "kx", "ky", "kz", "k&theta;x", "k&theta;y",
                               "k&theta;z"});
    for (const Enlace& enlace : e) {
        // One row per link: the user numbers of its nodes A and B, then the values of enlace.k in
        // their stored order.
        std::vector<std::string> fila{numeroNudo(enlace.nudoA), numeroNudo(enlace.nudoB)};
        for (const double k : enlace.k) fila.push_back(numeroInforme(k));
        t.fila(fila);
    }
}

// A node has added mass when the matrix has a row for it with any nonzero entry; a node past the
// matrix's last row counts as massless, so the matrix may have fewer rows than there are nodes.
bool conMasa(const Eigen::MatrixXd& m, Eigen::Index k) {
    return k < m.rows() && (m.row(k).array() != 0).any();
}

void masasNudos(std::string& p, const Eigen::MatrixXd& m) {
    p += "<h3>Masas en nudos</h3>\n<p>Masa e inercias de rotación añadidas (ejes "
         "globales).</p>\n";
    TablaHtml t(p, "masasNudos", {"nudo", "m", "Ixx", "Iyy", "Izz"});
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        const Eigen::Index i = static_cast<Eigen::Index>(k);
        if (!conMasa(m, i)) continue;
        std::vector<std::string> fila{std::to_string(nudo[k].getNoNudoUsuario())};
        // Only the first four columns are shown, matching the headers m, Ixx, Iyy and Izz.
        for (Eigen::Index c = 0; c < 4; ++c) fila.push_back(numeroInforme(m(i, c)));
        t.fila(fila);
    }
}

}  // namespace

void datosAnalisis(std::string& p, const ModeloLeido& modelo) {
    areasCortante(p);
    modulosCortante(p, modelo.eco.modulosCortante);
    enlaces(p, modelo.enlaces);
    const DatosModales& datosModales = modelo.modales;
    // The echo above is written for every model; only the modal part depends on modes having been
    // asked for.
    if (!datosModales.pedidos()) return;
    p += "<h3>Análisis modal</h3>\n<p>" + std::to_string(datosModales.noModos) +
         " modos, masa de las barras " +
         (datosModales.tipoMasa == TipoMasa::consistente ? "consistente" : "concentrada") +
         ", g = " + numeroInforme(datosModales.g) +
         " (densidad = peso específico / g).</p>\n";
    // The node-mass table is written only when some masses were given; inside it, nodes whose rows
    // are all zero are skipped.
    if (datosModales.masasNudos.rows() > 0) masasNudos(p, datosModales.masasNudos);
}

void fuerzasEnlaces(std::string& p, const ResultadoAnalisis& analisis,
                    const std::vector<EscalasResultados>& escalas) {
    const std::vector<Enlace>& e = analisis.modelo.enlaces;
    if (e.empty()) return;
    p += "<h2>Fuerzas en los enlaces</h2>\n<p>La fuerza que cada enlace ejerce sobre su nudo B, "
         "F<sub>B</sub> = K (u<sub>A</sub> &minus; u<sub>B</sub>), en ejes globales; sobre el "
         "nudo A ejerce la opuesta.</p>\n";
    TablaHtml t(p, "fuerzasEnlaces",
                {"combinación", "nudo A", "nudo B", "Fx", "Fy", "Fz", "Mx", "My", "Mz"});
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        for (const Enlace& enlace : e) {
            std::vector<std::string> fila{textoXml(analisis.nombreCombinacion(j)),
                                          numeroNudo(enlace.nudoA), numeroNudo(enlace.nudoB)};
            // F_B comes from the displacement table u in column j. Each of its six components is
            // cleared against the scale of that action component for combination j, so forces and
            // moments are each judged on their own scale.
            const Eigen::Matrix<double, 6, 1> f = fuerzaSobreB(enlace, u, j);
            for (int i = 0; i < 6; ++i)
                fila.push_back(
                    numeroInforme(anularResiduo(f(i), escalasDe(escalas, j).accion(i))));
            t.fila(fila);
        }
    }
}

void resultadosSegundoOrden(std::string& p, const ResultadoAnalisis& analisis) {
    const ModeloLeido& modelo = analisis.modelo;
    if (!modelo.conSegundoOrden()) return;
    // mezclados chooses both the wording and the result column: with mixed orders, each row also
    // says which order its combination was solved in.
    const bool mezclados = modelo.ordenesMezclados();
    p += std::string("<h2>Segundo orden</h2>\n<p>") +
         (mezclados ? "Las combinaciones de segundo orden se resolvieron"
                    : "Cada combinación se resolvió") +
         " con la rigidez geométrica de sus esfuerzos axiles (P-&Delta;) hasta que los "
         "desplazamientos cambiaron menos de 1e-9 relativo" +
         (mezclados ? "; las demás, en primer orden" : "") +
         ". Una combinación que pandea o no converge queda sin resultados en este informe.</p>\n";
    TablaHtml t(p, "segundoOrden", {"combinación", "resultado"});
    const std::vector<CombinacionSegundoOrden>& c = analisis.segundoOrden();
    // One row per entry of segundoOrden(), whose position j is the combination index passed to
    // nombreCombinacion and enSegundoOrden.
    for (std::size_t j = 0; j < c.size(); ++j) {
        const int k = static_cast<int>(j);
        // When orders are not mixed, the row shows the outcome text alone. When they are mixed,
        // second-order combinations get their outcome after "segundo orden, " and the rest read
        // "primer orden".
        const std::string resultado =
            !mezclados ? textoSegundoOrden(c[j])
            : modelo.enSegundoOrden(k) ? "segundo orden, " + textoSegundoOrden(c[j])
                                       : "primer orden";
        t.fila({textoXml(analisis.nombreCombinacion(k)), textoXml(resultado)});
    }
}

void modosNaturales(std::string& p, const ResultadosModales& r) {
    if (!r.calculados) return;
    p += "<h2>Modos naturales</h2>\n<p>Frecuencia (Hz), período (s), factores de participación "
         "y fracciones de masa efectiva según X, Y, Z (respecto de la masa traslacional de los "
         "grados de libertad libres: " +
         numeroInforme(r.masaLibre()(0)) + ", " + numeroInforme(r.masaLibre()(1)) + ", " +
         numeroInforme(r.masaLibre()(2)) + ").</p>\n";
    // The scales for participation factors and mass fractions come from the modal results
    // themselves, not from the static combinations.
    const EscalasModales escalas = escalasModales(r);
    TablaHtml t(p, "modos", {"modo", "frecuencia", "periodo", "factorX", "factorY", "factorZ",
                             "masaX", "masaY", "masaZ"});
    // Modes are numbered from 1 in the table while k counts from 0.
    for (int k = 0; k < r.noModos(); ++k) {
        std::vector<std::string> fila{std::to_string(k + 1), numeroInforme(r.frecuencias(k)),
                                      numeroInforme(r.periodos(k))};
        for (int d = 0; d < 3; ++d)
            fila.push_back(numeroInforme(anularResiduo(r.factores(k, d), escalas.factor)));
        for (int d = 0; d < 3; ++d)
            fila.push_back(numeroInforme(anularResiduo(r.fraccionesMasa(k, d), escalas.fraccion)));
        t.fila(fila);
    }
    // The table is closed here, before the paragraph of sums is appended to the same page.
    t.cerrar();
    // Column sums over all modes, one per direction: fractions 0.60, 0.25 and 0.10 in X sum to
    // 0.95, the share of the free translational mass in X that the computed modes capture.
    const Eigen::Vector3d suma = r.fraccionesMasa.colwise().sum().transpose();
    p += "<p>Suma de las fracciones de masa efectiva: X " +
         numeroInforme(anularResiduo(suma(0), escalas.fraccion)) + ", Y " +
         numeroInforme(anularResiduo(suma(1), escalas.fraccion)) + ", Z " +
         numeroInforme(anularResiduo(suma(2), escalas.fraccion)) + ".</p>\n";
}

void espectroDeRespuesta(std::string& p, const ResultadoAnalisis& analisis) {
    if (!analisis.sismo.calculados()) return;
    const DatosSismicos& datos = analisis.modelo.sismo;
    p += "<h2>Sismo: espectro de respuesta</h2>\n<p>Cada caso sísmico combina por CQC (Der "
         "Kiureghian, con el amortiguamiento del caso en todos los modos) las respuestas "
         "máximas de los " +
         std::to_string(analisis.modos.noModos()) +
         " modos naturales a su espectro. Sus resultados son magnitudes, nunca negativas; una "
         "combinación los suma, por su factor, a los de sus casos estáticos. Las fuerzas de "
         "cada modo salen de la rigidez (sin inercia a lo largo de las barras).</p>\n";
    // datos.casos and analisis.sismo.casos are read in step by index k, and each case's espectro
    // is an index into datos.espectros; the mass share is stored as a fraction and shown as a
    // percentage.
    TablaHtml t(p, "casosSismicos", {"caso", "espectro", "dX", "dY", "dZ", "ζ",
                                     "masa en la dirección (%)", "cortante basal"});
    for (std::size_t k = 0; k < datos.casos.size(); ++k) {
        const CasoSismico& c = datos.casos[k];
        const RespuestaSismica& r = analisis.sismo.casos[k];
        t.fila({textoXml(c.caso),
                textoXml(datos.espectros[static_cast<std::size_t>(c.espectro)].nombre),
                numeroInforme(c.direccion.x()), numeroInforme(c.direccion.y()),
                numeroInforme(c.direccion.z()), numeroInforme(c.amortiguamiento),
                numeroInforme(100 * r.fraccionMasa), numeroInforme(r.cortanteBasal)});
    }
    // Closed before the spectra table starts, so the two tables stay separate.
    t.cerrar();
    TablaHtml e(p, "espectros", {"espectro", "periodo", "aceleración"});
    // One row per point of each spectrum, with periods and accelerations read in step by index i.
    for (const Espectro& s : datos.espectros)
        for (std::size_t i = 0; i < s.periodos.size(); ++i)
            e.fila({textoXml(s.nombre), numeroInforme(s.periodos[i]),
                    numeroInforme(s.aceleraciones[i])});
}

namespace {

// The user number of the node whose translation in the shape is largest.
int nudoMayor(const Eigen::MatrixXd& formas, int k) {
    // Only rows with d % 6 below 3, the translations among each node's six rows, are compared.
    // Because the search starts from -1, the first such row is taken even when the whole shape is
    // zero, and a tie keeps the earlier row.
    Eigen::Index mayor = 0;
    double valor = -1;
    for (Eigen::Index d = 0; d < formas.rows(); ++d)
        if (d % 6 < 3 && std::abs(formas(d, k)) > valor) valor = std::abs(formas(d, k)), mayor = d;
    // There are six rows per node, so row 14 (14 % 6 = 2, a translation) belongs to internal node
    // 14 / 6 = 2.
    return nudo[static_cast<std::size_t>(mayor / 6)].getNoNudoUsuario();
}

void longitudesEfectivas(std::string& p, const ResultadoAnalisis& analisis,
                         const std::vector<EscalasResultados>& escalas) {
    const ResultadosPandeo& r = analisis.estatico.pandeo;
    p += "<h3>Longitudes de pandeo</h3>\n<p>Barras comprimidas: N su mayor compresión y "
         "Lk = π·√(E·I / (αcr·|N|)) con el menor factor crítico de la combinación, Iz para "
         "Lky (pandeo en el plano x–y local) e Iy para Lkz.</p>\n";
    TablaHtml t(p, "longitudesPandeo", {"combo", "barra", "N", "Lky", "Lkz"});
    for (std::size_t j = 0; j < r.combinaciones.size(); ++j) {
        const PandeoCombinacion& c = r.combinaciones[j];
        // Combinations without buckling modes give no effective lengths.
        if (c.noModos() == 0) continue;
        const int combo = static_cast<int>(j);
        for (objBarra3d& b : barra) {
            // Members whose compresionMayor is 0 in this combination get no row. The rest get Lky
            // from E·Iz and Lkz from E·Iy, both using the combination's first factor, factores(0).
            const double N = compresionMayor(b, combo, escalasDe(escalas, combo));
            if (N == 0) continue;
            t.fila({textoXml(analisis.nombreCombinacion(combo)),
                    std::to_string(b.getNoBarraUsuario()), numeroInforme(N),
                    numeroInforme(longitudEfectiva(b.getModE() * b.getIz(), c.factores(0), N)),
                    numeroInforme(longitudEfectiva(b.getModE() * b.getIy(), c.factores(0), N))});
        }
    }
}

}  // namespace

void pandeoLineal(std::string& p, const ResultadoAnalisis& analisis,
                  const std::vector<EscalasResultados>& escalas) {
    const ResultadosPandeo& r = analisis.estatico.pandeo;
    // Nothing is written when no buckling analysis was made.
    if (!r.calculado()) return;
    p += "<h2>Pandeo lineal</h2>\n<p>Factores críticos de las fuerzas axiles de primer orden de "
         "cada combinación: sus cargas multiplicadas por el factor hacen pandear la estructura en "
         "ese modo. Con αcr &lt; " +
         numeroInforme(factorCriticoSinSegundoOrden) +
         " los efectos de segundo orden no son despreciables.</p>\n";
    TablaHtml t(p, "pandeo", {"combo", "modo", "factorCritico", "nudo de mayor traslación"});
    // The names of the combinations with no modes are joined by commas and reported in one note
    // after the table, instead of as empty rows.
    std::string sinModos;
    for (std::size_t j = 0; j < r.combinaciones.size(); ++j) {
        const PandeoCombinacion& c = r.combinaciones[j];
        const std::string nombre = textoXml(analisis.nombreCombinacion(static_cast<int>(j)));
        if (c.noModos() == 0) sinModos += (sinModos.empty() ? "" : ", ") + nombre;
        for (int k = 0; k < c.noModos(); ++k)
            t.fila({nombre, std::to_string(k + 1), numeroInforme(c.factores(k)),
                    std::to_string(nudoMayor(c.formas, k))});
    }
    // Closed before the note and the effective-length subsection are appended.
    t.cerrar();
    if (!sinModos.empty())
        p += "<p>Sin factores de pandeo (ninguna barra comprimida, o no se pudieron calcular): " +
             sinModos + ".</p>\n";
    longitudesEfectivas(p, analisis, escalas);
}
