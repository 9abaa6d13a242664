/*
 * Builds the whole design report as one HTML string and writes it to disk in a single write at the
 * end. escribirInforme appends the sections in a fixed order: the header, model counts and
 * figures, then the input echo, equilibrium and envelopes, then modes, spectra and buckling, so
 * the page reads in the order of its calls. The envelopes arrive already computed. Each value
 * shown is cleared against the scales of the combination that produced it before being formatted.
 * Counts and numbering are read from the global node, member and combination arrays.
 */
#include "resultados/informeHtml.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "analisis/combinacionSismica.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"
#include "resultados/dibujoSvg.h"
#include "resultados/informeAnalisis.h"
#include "resultados/nombresResultados.h"
#include "resultados/paginaHtml.h"
#include "resultados/resumenResultados.h"

namespace {

// The style is inline, so the page needs no other file; the first two cells of each row are
// left-aligned by nth-child(-n+2) and the rest are right-aligned.
const char* const estilo = R"(
body{font-family:"DejaVu Sans",Arial,sans-serif;margin:2em auto;max-width:70em;color:#222;
line-height:1.35}
h1{font-size:1.6em;margin-bottom:.2em}h2{border-bottom:2px solid #1f5fa8;margin-top:2em}
.meta{color:#555}.encabezado{white-space:pre-wrap;margin:.2em 0}
table{border-collapse:collapse;margin:.6em 0 1.2em;font-size:.82em}
th,td{border:1px solid #bbb;padding:.15em .5em;text-align:right}
th{background:#e8eef6}td:nth-child(-n+2),th:nth-child(-n+2){text-align:left}
figure{margin:1em 0}figcaption{font-size:.9em;color:#444}
.muestra{display:inline-block;width:1em;height:.7em;margin:0 .3em 0 1em}
)";

std::string entero(long long v) { return std::to_string(v); }

// Local time to the minute, in the form year-month-day hour:minute.
std::string fecha() {
    const std::time_t ahora = std::time(nullptr);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", std::localtime(&ahora));
    return buffer;
}

// The title is the first line of the input's header text, or "Modelo" with the file name when that
// text is empty. Any lines after the first go under it in a paragraph that keeps their line
// breaks: a header with the lines Nave and planta alta gives the title Nave and the paragraph
// planta alta.
void cabecera(std::string& p, const EcoEntrada& eco) {
    // Only the file name, without its directories, is shown.
    const std::string archivo = std::filesystem::path(nombreArchivo).filename().string();
    const std::string& texto = eco.encabezado;
    const std::size_t finLinea = texto.find('\n');
    const std::string titulo = texto.empty() ? "Modelo " + archivo : texto.substr(0, finLinea);
    p += "<!DOCTYPE html>\n<html lang=\"es\"><head><meta charset=\"utf-8\">\n<title>" +
         textoXml(titulo) + "</title>\n<style>" + estilo + "</style></head><body>\n";
    p += "<h1>" + textoXml(titulo) + "</h1>\n";
    if (finLinea != std::string::npos)
        p += "<p class=\"encabezado\">" + textoXml(texto.substr(finLinea + 1)) + "</p>\n";
    // The meta line holds the program's name and version, the time of writing and the file name.
    p += "<p class=\"meta\">velmora3d " + std::string(VELMORA_VERSION) + " · " + fecha() +
         " · archivo " + textoXml(archivo) + "</p>\n";
}

// A set, so a case loaded in several blocks is counted once and the cases come out in sorted
// order.
std::set<std::string> casosDeCarga(const EcoEntrada& eco) {
    std::set<std::string> casos;
    for (const BloqueCarga& c : eco.cargas) casos.insert(c.grupo.nombre);
    return casos;
}

void cantidades(std::string& p, const EcoEntrada& eco) {
    const auto apoyados = std::count_if(nudo.begin(), nudo.end(), tieneApoyo);
    // Free degrees of freedom are the entries of restriccionesEstructura equal to zero.
    const auto libres = (restriccionesEstructura.array() == 0).count();
    p += "<h2>Modelo</h2>\n";
    TablaHtml t(p, "cantidades", {"magnitud", "cantidad"});
    t.fila({"Nudos", entero(noNudos)});
    t.fila({"Barras", entero(noBarras)});
    t.fila({"Nudos con apoyo", entero(apoyados)});
    t.fila({"Grados de libertad libres", entero(libres)});
    t.fila({"Casos de carga", entero(static_cast<long long>(casosDeCarga(eco).size()))});
    t.fila({"Combinaciones", entero(noCombos)});
}

// The member and the moment (My or Mz) with the largest absolute value over
// every combination, from the envelopes; combo -1 when there is none.
struct MomentoGobernante {
    // User number of the member; -1 until a governing moment is found.
    int barra = -1;
    Esfuerzo esfuerzo = Esfuerzo::My;
    Gobernante valor;
};

// Scans My and Mz, positions 4 and 5 of esfuerzosEnvolvente, taking the max and the min of each
// and skipping envelopes without a combination. The strict comparison keeps the first one found on
// a tie, in the order member, then My before Mz, then max before min. For example, with My max 30
// on the first member and Mz min -45 on the second, -45 wins.
MomentoGobernante momentoGobernante(const EnvolventesBarras& e) {
    MomentoGobernante r;
    for (std::size_t m = 0; m < e.porBarra.size(); ++m)
        for (const std::size_t k : {4, 5})
            for (const Gobernante& g : {e.porBarra[m][k].max, e.porBarra[m][k].min})
                if (g.combo >= 0 &&
                    (r.valor.combo < 0 || std::abs(g.valor) > std::abs(r.valor.valor)))
                    r = {barra[m].getNoBarraUsuario(), esfuerzosEnvolvente[k], g};
    return r;
}

using Escalas = std::vector<EscalasResultados>;

void figuras(std::string& p, const ResultadoAnalisis& analisis, const EnvolventesModelo& e,
             const Escalas& escalas) {
    // The model figure is always drawn; its caption mentions links only when the model has them.
    p += "<figure>" + svgModelo(analisis.modelo.enlaces) +
         "<figcaption>Modelo en vista isométrica (Z hacia arriba); los apoyos en rojo";
    if (!analisis.modelo.enlaces.empty()) p += ", los enlaces en ocre";
    p += ". Secciones:";
    // One colour swatch per section; a member without a section is listed as "(sin sección)".
    for (const auto& [seccion, color] : coloresSecciones())
        p += "<span class=\"muestra\" style=\"background:" + color + "\"></span>" +
             textoXml(seccion.empty() ? "(sin sección)" : seccion);
    p += "</figcaption></figure>\n";
    const MomentoGobernante g = momentoGobernante(e.barras);
    // When there is no governing moment, as with no members or no combination with results, the
    // moment figure is left out.
    if (g.valor.combo < 0) return;
    // The moment is judged against the moment scale of the combination that gives it; when that
    // clears it to zero, a note replaces the diagram.
    if (anularResiduo(g.valor.valor, escalasDe(escalas, g.valor.combo).momento) == 0) {
        p += "<p>Las barras no tienen momentos flectores en ninguna combinación.</p>\n";
        return;
    }
    const std::string nombre = nombreEsfuerzo(g.esfuerzo);
    // svgMomento draws the governing combination's diagram of that moment, given the member's user
    // number, the position x and the value found above.
    p += "<figure>" +
         svgMomento(analisis, g.valor.combo, g.esfuerzo, g.barra, g.valor.x, g.valor.valor) +
         "<figcaption>Diagrama de " + nombre + " de la combinación " +
         textoXml(analisis.nombreCombinacion(g.valor.combo)) +
         ", la que da el mayor momento del modelo: " + numeroInforme(g.valor.valor) +
         " en la barra " + entero(g.barra) + ", x = " + numeroInforme(g.valor.x) +
         ". Se dibuja a lo largo del eje local del plano de flexión, del lado opuesto a su signo."
         "</figcaption></figure>\n";
}

std::string codigosApoyo(const objNudo3d& n) {
    // Unsupported nodes get an empty cell; otherwise the support codes are joined by spaces.
    if (!tieneApoyo(n)) return "";
    std::string r;
    const Eigen::VectorXi a = n.getVectorApoyo();
    for (Eigen::Index i = 0; i < a.size(); ++i) r += (i ? " " : "") + entero(a(i));
    return r;
}

std::string rigidecesResorte(const objNudo3d& n) {
    // Empty cell without springs; otherwise the stiffnesses are joined by spaces.
    if (!n.tieneResortes()) return "";
    std::string r;
    const Eigen::VectorXd k = n.getResortes();
    for (Eigen::Index i = 0; i < k.size(); ++i) r += (i ? " " : "") + numeroInforme(k(i));
    return r;
}

std::string codigosLiberacion(const objBarra3d& b) {
    if (!b.tieneLiberaciones()) return "";
    std::string r;
    // Each release flag prints as 0 or 1, joined by spaces; members without releases get an empty
    // cell.
    for (const bool liberado : b.getLiberaciones()) r += (r.empty() ? "" : " ") + entero(liberado);
    return r;
}

void datosNudosBarras(std::string& p) {
    p += "<h2>Datos</h2>\n<h3>Nudos</h3>\n<p>Apoyo: X Y Z, giros en X Y Z (1 fijo, 0 libre). "
         "Resortes: kx ky kz, k&theta;x k&theta;y k&theta;z (ejes globales).</p>\n";
    {
        // Each table sits in its own block, so it ends before the next heading is appended to p.
        TablaHtml t(p, "nudos", {"nudo", "apoyo", "resortes", "X", "Y", "Z"});
        for (const objNudo3d& n : nudo)
            t.fila({entero(n.getNoNudoUsuario()), codigosApoyo(n), rigidecesResorte(n),
                    numeroInforme(n.getX()), numeroInforme(n.getY()), numeroInforme(n.getZ())});
    }
    p += "<h3>Barras</h3>\n<p>Rotación: giro de la sección alrededor del eje de la barra, en "
         "grados. Liberaciones: ux uy uz &theta;x &theta;y &theta;z del inicio y del final, en "
         "ejes locales (1 liberado).</p>\n";
    {
        TablaHtml t(p, "barras", {"barra", "sección", "nudo inicial", "nudo final", "longitud",
                                  "rotación", "liberaciones"});
        // The rotation column shows getAlfaDeg() less 90, so an angle of 90 degrees prints as 0.
        for (const objBarra3d& b : barra)
            t.fila({entero(b.getNoBarraUsuario()), textoXml(b.getNombreDeSeccion()),
                    entero(b.getNudoInicioUsuario()), entero(b.getNudoFinalUsuario()),
                    numeroInforme(b.getLongitud()), numeroInforme(b.getAlfaDeg() - 90),
                    codigosLiberacion(b)});
    }
    p += "<h3>Secciones</h3>\n";
    TablaHtml t(p, "secciones", {"sección", "barra tipo", "A", "Iy", "Iz", "J", "E", "G"});
    // Each named section is listed once, with the first member using it as its example; members
    // without a section (getBoolSeccion false) are left out.
    std::set<std::string> vistas;
    for (const objBarra3d& b : barra)
        if (b.getBoolSeccion() && vistas.insert(b.getNombreDeSeccion()).second)
            t.fila({textoXml(b.getNombreDeSeccion()), entero(b.getNoBarraUsuario()),
                    numeroInforme(b.getArea()), numeroInforme(b.getIy()),
                    numeroInforme(b.getIz()), numeroInforme(b.getModJ()),
                    numeroInforme(b.getModE()), numeroInforme(b.getModG())});
}

std::string elementos(const BloqueCarga& c) {
    // The target kind, then the user numbers of the members or nodes that the block's indices
    // point to.
    std::string r = c.enBarras ? "barras" : "nudos";
    for (const int i : c.grupo.indices) {
        const std::size_t k = static_cast<std::size_t>(i);
        r += " " + entero(c.enBarras ? barra[k].getNoBarraUsuario() : nudo[k].getNoNudoUsuario());
    }
    return r;
}

void datosCargas(std::string& p, const ModeloLeido& modelo) {
    p += "<h3>Cargas por caso</h3>\n<p>Valores en el orden de su etiqueta (véase el formato del "
         "archivo de entrada).</p>\n";
    {
        TablaHtml t(p, "cargas", {"caso", "etiqueta", "valores", "aplicada a"});
        // Rows are grouped by case in sorted order; within a case, its blocks keep their input
        // order.
        for (const std::string& caso : casosDeCarga(modelo.eco))
            for (const BloqueCarga& c : modelo.eco.cargas) {
                if (c.grupo.nombre != caso) continue;
                std::string valores;
                // Each value is followed by a space, so the cell ends with one.
                for (const double v : c.grupo.valores) valores += numeroInforme(v) + " ";
                t.fila({textoXml(caso), textoXml(c.etiqueta), valores, elementos(c)});
            }
    }
    p += "<h3>Combinaciones</h3>\n";
    TablaHtml t(p, "combinaciones", {"combinación", "factores y casos"});
    for (const Combinacion& c : modelo.combinaciones) {
        std::string suma;
        // With factors 1.2 and 1.6 on cases G and Q, the cell reads "1.2 × G + 1.6 × Q"; a
        // combination without cases reads "sin cargas".
        for (std::size_t i = 0; i < c.casos.size(); ++i)
            suma += (i ? " + " : "") + numeroInforme(c.factores[i]) + " × " + textoXml(c.casos[i]);
        t.fila({textoXml(c.nombre), suma.empty() ? "sin cargas" : suma});
    }
}

void equilibrio(std::string& p, const ResultadoAnalisis& analisis, const Escalas& escalas) {
    p += "<h2>Equilibrio global</h2>\n<p>Sumas de las cargas aplicadas (cargas puntuales y "
         "cargas equivalentes de las barras) y de las reacciones; momentos respecto del origen";
    // The note on deformed positions depends on whether the whole model or only some combinations
    // are solved in second order.
    if (analisis.modelo.segundoOrden)
        p += ", con los nudos en su posición deformada (segundo orden)";
    if (analisis.modelo.ordenesMezclados())
        p += ", con los nudos en su posición deformada en las combinaciones de segundo orden";
    p += ". El residuo de fuerza se mide respecto de la mayor fuerza aplicada en un nudo; el de "
         "momento, respecto de esa fuerza por la mayor distancia de un nudo al origen más el "
         "mayor momento aplicado en un nudo.";
    // Models with seismic cases get the note that the balance covers only the static part.
    if (conParteSismica(analisis))
        p += " En una combinación con casos sísmicos cubre solo su parte estática: los casos "
             "sísmicos suman magnitudes CQC, sin cargas que equilibrar.";
    p += "</p>\n";
    TablaHtml t(p, "equilibrio",
                {"combinación", "suma de", "Fx", "Fy", "Fz", "Mx", "My", "Mz", "residuo fuerza",
                 "residuo momento", "relativo fuerza", "relativo momento"});
    // The relative residue is divided by its scale only when the scale is positive, and is
    // otherwise shown as is; a residue of 0.002 against a scale of 100 gives 2e-05.
    auto relativo = [](double r, double escala) { return escala > 0 ? r / escala : r; };
    for (int j = 0; j < noCombos; ++j) {
        if (!analisis.conResultados(j)) continue;  // buckled in second order: no rows
        // Residues are computed per combination, with its own order of analysis and its own
        // scales, indexed here directly by j.
        const EquilibrioGlobal e = equilibrioSinResiduo(j, analisis.modelo.enSegundoOrden(j),
                                                          escalas[static_cast<std::size_t>(j)]);
        // Two rows per combination, loads then reactions. The residue columns belong to the loads
        // row, and the reactions row gets four empty cells so that both rows have twelve.
        for (const bool deCargas : {true, false}) {
            const Resultante& r = deCargas ? e.cargas : e.apoyos;
            std::vector<std::string> fila{textoXml(analisis.nombreCombinacion(j)),
                                          deCargas ? "cargas" : "reacciones"};
            for (int i = 0; i < 3; ++i) fila.push_back(numeroInforme(r.fuerza(i)));
            for (int i = 0; i < 3; ++i) fila.push_back(numeroInforme(r.momento(i)));
            if (deCargas) {
                fila.push_back(numeroInforme(e.residuoFuerza));
                fila.push_back(numeroInforme(e.residuoMomento));
                fila.push_back(numeroInforme(relativo(e.residuoFuerza, e.escalaFuerza)));
                fila.push_back(numeroInforme(relativo(e.residuoMomento, e.escalaMomento)));
            } else {
                fila.insert(fila.end(), 4, "");
            }
            t.fila(fila);
        }
    }
}

// An envelope's value against the scales of the combination that gives it;
// `escala` picks that of its kind.
template <typename Escala>
std::string valorInforme(const Gobernante& g, const Escalas& escalas, Escala escala) {
    return numeroInforme(anularResiduo(g.valor, escala(escalasDe(escalas, g.combo))));
}

void envolventes(std::string& p, const ResultadoAnalisis& analisis, const EnvolventesModelo& e,
                 const Escalas& escalas) {
    p += "<h2>Envolventes</h2>\n<p>Sobre todas las combinaciones. Barras: el mayor y el menor "
         "valor de cada esfuerzo a lo largo de la barra (exactos), su posición x desde el nudo "
         "inicial y la combinación que lo da; N &gt; 0 es tracción, los signos son los de las "
         "solicitaciones.</p>\n";
    // Without combinations no envelope has a governing combination, so the tables are replaced by
    // a note.
    if (noCombos == 0) {
        p += "<p>El modelo no tiene combinaciones de carga.</p>\n";
        return;
    }
    {
        TablaHtml t(p, "envolventes",
                    {"barra", "esfuerzo", "max", "xMax", "comboMax", "min", "xMin", "comboMin"});
        for (std::size_t m = 0; m < barra.size(); ++m)
            for (std::size_t k = 0; k < esfuerzosEnvolvente.size(); ++k) {
                const Envolvente& v = e.barras.porBarra[m][k];
                const Esfuerzo esfuerzo = esfuerzosEnvolvente[k];
                // Picks the scale of this force's kind from whichever combination governs the max
                // or the min.
                const auto escala = [&](const EscalasResultados& s) {
                    return s.esfuerzo(esfuerzo);
                };
                t.fila({entero(barra[m].getNoBarraUsuario()), nombreEsfuerzo(esfuerzo),
                        valorInforme(v.max, escalas, escala), numeroInforme(v.max.x),
                        textoXml(analisis.nombreCombinacion(v.max.combo)),
                        valorInforme(v.min, escalas, escala), numeroInforme(v.min.x),
                        textoXml(analisis.nombreCombinacion(v.min.combo))});
            }
    }
    p += "<h3>Nudos</h3>\n<p>Mayor traslación y mayor giro (longitud del vector).</p>\n";
    {
        TablaHtml t(p, "envolventeNudos",
                    {"nudo", "traslacion", "comboTraslacion", "giro", "comboGiro"});
        for (std::size_t k = 0; k < nudo.size(); ++k) {
            const Gobernante &tr = e.nudos[k].traslacion, &gi = e.nudos[k].giro;
            // Translation and rotation lengths are cleared against the translation and rotation
            // scales respectively.
            const auto traslacion = [](const EscalasResultados& s) { return s.traslacion; };
            const auto giro = [](const EscalasResultados& s) { return s.giro; };
            t.fila({entero(nudo[k].getNoNudoUsuario()), valorInforme(tr, escalas, traslacion),
                    textoXml(analisis.nombreCombinacion(tr.combo)), valorInforme(gi, escalas, giro),
                    textoXml(analisis.nombreCombinacion(gi.combo))});
        }
    }
    p += "<h3>Reacciones</h3>\n";
    TablaHtml t(p, "envolventeReacciones",
                {"nudo", "componente", "max", "comboMax", "min", "comboMin"});
    // Components in the order of the reaction envelopes.
    static const char* const componentes[6] = {"Rx", "Ry", "Rz", "Mx", "My", "Mz"};
    for (std::size_t k = 0; k < nudo.size(); ++k) {
        // Only supported nodes get reaction rows, six each.
        if (!tieneApoyo(nudo[k])) continue;
        for (std::size_t c = 0; c < 6; ++c) {
            const Envolvente& v = e.reacciones[k][c];
            const auto escala = [&](const EscalasResultados& s) {
                return s.accion(static_cast<int>(c));
            };
            t.fila({entero(nudo[k].getNoNudoUsuario()), componentes[c],
                    valorInforme(v.max, escalas, escala),
                    textoXml(analisis.nombreCombinacion(v.max.combo)),
                    valorInforme(v.min, escalas, escala),
                    textoXml(analisis.nombreCombinacion(v.min.combo))});
        }
    }
}

}  // namespace

bool escribirInforme(const std::string& ruta, const ResultadoAnalisis& analisis,
                     const EnvolventesModelo& e, const std::vector<EscalasResultados>& escalas) {
    // The page is built in memory, so the file is written in one call.
    std::string p;
    cabecera(p, analisis.modelo.eco);
    cantidades(p, analisis.modelo.eco);
    figuras(p, analisis, e, escalas);
    datosNudosBarras(p);
    datosCargas(p, analisis.modelo);
    datosAnalisis(p, analisis.modelo);
    equilibrio(p, analisis, escalas);
    fuerzasEnlaces(p, analisis, escalas);
    resultadosSegundoOrden(p, analisis);
    envolventes(p, analisis, e, escalas);
    modosNaturales(p, analisis.modos);
    espectroDeRespuesta(p, analisis);
    pandeoLineal(p, analisis, escalas);
    p += "</body></html>\n";
    std::ofstream archivo(ruta, std::ios::binary);
    archivo.write(p.data(), static_cast<std::streamsize>(p.size()));
    archivo.close();
    // Returns the stream's state after closing: false if the file could not be opened, written or
    // closed.
    return static_cast<bool>(archivo);
}
