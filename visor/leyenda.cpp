/*
 * Finds the legend for the result drawing that is on: its title, units, scale and the largest and
 * smallest values among the drawn combinations. For internal forces it scans visible members,
 * seismic part included; for the deformed shape it scans visible nodes. renovarLeyenda stores the
 * result in vigente, and panelLeyenda and hayLeyenda read only that copy. The panel therefore
 * shows what the last renewal found, not the present switches.
 */
#include "visor/leyenda.h"

#include <imgui.h>

#include "analisis/combinacionSismica.h"
#include "analisis/leerYResolver.h"
#include "modelo/globales.h"
#include "visor/analisisMostrado.h"
#include "visor/combos.h"
#include "visor/dibujoComun.h"
#include "visor/estadoVisor.h"

namespace {

// Written only by renovarLeyenda; an empty title marks that no legend is shown.
DatosDeLeyenda vigente;

struct DiagramaDeLeyenda {
    int interruptor;
    Esfuerzo esfuerzo;
    const char* titulo;
    // A pointer, so the scale is read at the time of each scan rather than when the table was
    // built.
    const double* escala;
    const char* unidades;
};

const char* const kFuerza = "fuerza F y longitud L del archivo";
const char* const kMomento = "fuerza F y longitud L del archivo; momentos en F·L";

const DiagramaDeLeyenda kDiagramas[] = {
    {verAxial, Esfuerzo::N, "N - fuerza axial (positiva en tracción)", &escalaN, kFuerza},
    {verCortanteY, Esfuerzo::Vy, "Vy - cortante en el plano x-y local", &escalaVy, kFuerza},
    {verMomentoY, Esfuerzo::My, "My - flexión en el plano x-y local", &escalaMy, kMomento},
    {verCortanteZ, Esfuerzo::Vz, "Vz - cortante en el plano x-z local", &escalaVz, kFuerza},
    {verMomentoZ, Esfuerzo::Mz, "Mz - flexión en el plano x-z local", &escalaMz, kMomento},
    {verTorsion, Esfuerzo::T, "T - momento torsor", &escalaT, kMomento},
};

// After a failed solve no result drawing but the loads is drawn, and loads have no legend here.
bool hayCombosDibujados() {
    if (analisisFallido(analisisMostrado())) return false;
    for (int j = 0; j < combosDibujables(); ++j)
        if (comboDibujado(j)) return true;
    return false;
}

// While v.combo is below zero the first candidate is always taken. Afterwards only a strictly
// larger value replaces it, so a tie keeps the first combination and member scanned.
void tomarSiMayor(ValorDeLeyenda& v, double valor, int elemento, double x, int j) {
    if (v.combo < 0 || valor > v.valor) v = {valor, elemento, x, j};
}

void tomarSiMenor(ValorDeLeyenda& v, double valor, int elemento, double x, int j) {
    if (v.combo < 0 || valor < v.valor) v = {valor, elemento, x, j};
}

// Every drawn combination and visible member is compared. The result is one overall maximum and
// one minimum, each with its member's user number, its position x and its combination.
DatosDeLeyenda leyendaDeDiagrama(const DiagramaDeLeyenda& d) {
    DatosDeLeyenda l;
    l.titulo = d.titulo;
    l.unidades = d.unidades;
    l.escala = *d.escala;
    const ResultadoAnalisis& a = analisisMostrado();
    for (int j = 0; j < combosDibujables(); ++j) {
        if (!comboDibujado(j)) continue;
        for (int i = 0; i < noBarras; ++i) {
            if (!barraVisible(i)) continue;
            const Extremos e = extremosConSismo(barra[i], j, d.esfuerzo, a);
            const int n = barra[i].getNoBarraUsuario();
            tomarSiMayor(l.maximo, e.max, n, e.xMax, j);
            tomarSiMenor(l.minimo, e.min, n, e.xMin, j);
        }
    }
    return l;
}

// A combination with a seismic part has no deformed shape: it is not drawn.
DatosDeLeyenda leyendaDeDeformada() {
    DatosDeLeyenda l;
    l.titulo = "Deformada";
    l.unidades = "longitud L del archivo";
    l.escala = escalaDef;
    l.deformada = true;
    const ResultadoAnalisis& a = analisisMostrado();
    for (int j = 0; j < combosDibujables(); ++j) {
        if (!comboDibujado(j) || !parteSismica(a, j).empty()) continue;
        for (int i = 0; i < noNudos; ++i) {
            if (!nudoVisible(i)) continue;
            const objNudo3d& n = nudo[i];
            // For example, a displacement of (3, 4, 0) gives 5. The position stays 0, as a node
            // has no place along a member.
            const double t = Eigen::Vector3d(n.getDesplazamientoX(j), n.getDesplazamientoY(j),
                                             n.getDesplazamientoZ(j))
                                 .norm();
            tomarSiMayor(l.maximo, t, n.getNoNudoUsuario(), 0, j);
        }
    }
    return l;
}

// With precision 2, a value of 12.345 prints as 12.35, followed by the member, x to three decimals
// and the combination's name.
void lineaDeValor(const char* que, const ValorDeLeyenda& v) {
    const std::string combo = analisisMostrado().nombreCombinacion(v.combo);
    ImGui::Text("%s %.*f  barra %d, x = %.3f, %s", que, precision, v.valor, v.elemento, v.x,
                combo.c_str());
}

}  // namespace

DatosDeLeyenda datosDeLeyenda() {
    if (!hayCombosDibujados()) return {};
    // The deformed shape is checked before the diagrams. For the diagrams, the first switch found
    // on in kDiagramas' order wins.
    if (interruptorEncendido(verDeformada)) return leyendaDeDeformada();
    for (const DiagramaDeLeyenda& d : kDiagramas)
        if (interruptorEncendido(d.interruptor)) return leyendaDeDiagrama(d);
    // Loads, reactions and the mode have no legend.
    return {};
}

void renovarLeyenda() { vigente = datosDeLeyenda(); }

bool hayLeyenda() { return !vigente.titulo.empty(); }

PanelColocado colocacionLeyenda(int ancho, int alto) {
    PanelColocado p{static_cast<float>(ancho) - 8, static_cast<float>(alto) - 72, 1, 1};
    p.siempre = true;
    return p;
}

void panelLeyenda() {
    const DatosDeLeyenda& l = vigente;
    ImGui::TextUnformatted(l.titulo.c_str());
    ImGui::Text("Unidades: %s", l.unidades.c_str());
    if (l.deformada) {
        ImGui::Text("Ampliación: x %g", l.escala);
        // When every drawn combination has a seismic part, nothing was scanned: only the title,
        // units and magnification show.
        if (l.maximo.combo < 0) return;
        const std::string combo = analisisMostrado().nombreCombinacion(l.maximo.combo);
        ImGui::Text("Mayor traslación %.3e  nudo %d, %s", l.maximo.valor, l.maximo.elemento,
                    combo.c_str());
        return;
    }
    ImGui::Text("Escala: 1 unidad dibuja %g L del modelo", l.escala);
    // No visible member leaves the extremes untaken, and then only the scale line is written.
    if (l.maximo.combo < 0) return;
    lineaDeValor("Máximo", l.maximo);
    lineaDeValor("Mínimo", l.minimo);
}
