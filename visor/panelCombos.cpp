/*
 * Builds and draws the combinations panel's table. filasDeCombos reads the shown analysis and the
 * names on every call, gives each drawn combination the next hue and keeps only names holding the
 * filter text. panelCombos draws the filter field, a count and a clipped three-column table whose
 * checkboxes call conmutarCombo; filtroTecleado keeps the filter between frames.
 */
#include "visor/panelCombos.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cctype>

#include "analisis/leerYResolver.h"
#include "visor/analisisMostrado.h"
#include "visor/combos.h"

namespace {

const Color kApagado{0.45, 0.45, 0.45};

std::string filtroTecleado;

// Byte by byte through std::tolower; the filter and each name both pass through it, so they
// compare alike.
std::string enMinusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

ImVec4 aImGui(const Color& c) {
    return ImVec4(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), 1);
}

void fila(const FilaDeCombo& f) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    // The combination's index scopes the widget IDs, so every row's ##activo and ##tono are
    // distinct.
    ImGui::PushID(f.indice);
    // A copy: the switch changes only through conmutarCombo, and the row shows it when next built.
    bool activo = f.activo;
    if (ImGui::Checkbox("##activo", &activo)) conmutarCombo(f.indice);
    ImGui::SameLine();
    ImGui::ColorButton("##tono", aImGui(f.color), ImGuiColorEditFlags_NoTooltip,
                       ImVec2(ImGui::GetFontSize(), ImGui::GetFontSize()));
    ImGui::SameLine();
    ImGui::TextColored(aImGui(f.dibujado ? f.color : kApagado), "%s", f.nombre.c_str());
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(f.orden);
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(f.estado);
    ImGui::PopID();
}

}  // namespace

const char* estadoDeCombo(const ResultadoAnalisis& a, int j) {
    // A failed or unsolved analysis outranks any combination's own outcome.
    if (analisisFallido(a) || !a.resuelto()) return "sin resultados";
    const auto& segundo = a.segundoOrden();
    // Only combinations with a second-order entry can report buckling or no convergence; a
    // converged one falls through to the result check.
    if (j >= 0 && static_cast<std::size_t>(j) < segundo.size()) {
        switch (segundo[static_cast<std::size_t>(j)].desenlace) {
            case DesenlaceSegundoOrden::pandeo:
                return "pandeo";
            case DesenlaceSegundoOrden::sinConvergencia:
                return "no convergió";
            case DesenlaceSegundoOrden::convergida:
                break;
        }
    }
    return a.conResultados(j) ? "resuelto" : "sin resultados";
}

std::vector<FilaDeCombo> filasDeCombos(const std::string& filtro) {
    const ResultadoAnalisis& a = analisisMostrado();
    const std::vector<std::string> nombres = nombresDeCombos();
    const std::string buscado = enMinusculas(filtro);
    std::vector<FilaDeCombo> filas;
    int orden = 0;  // the hue follows the drawn combinations, listed or not
    for (int j = 0; j < static_cast<int>(nombres.size()); ++j) {
        const bool dibujado = comboDibujado(j);
        // Example: with combinations 0 and 2 drawn and 1 not, 0 gets colorDeCombo(0), 1 grey and 2
        // colorDeCombo(1), whatever the filter hides.
        const Color color = dibujado ? colorDeCombo(orden++) : kApagado;
        const std::string& nombre = nombres[static_cast<std::size_t>(j)];
        // An empty filter is found in every name, so all rows stay.
        if (enMinusculas(nombre).find(buscado) == std::string::npos) continue;
        filas.push_back({j, nombre, comboActivo(j), dibujado, color, a.modelo.textoOrden(j),
                         estadoDeCombo(a, j)});
    }
    return filas;
}

bool hayCombosEnPanel() { return !nombresDeCombos().empty(); }

PanelColocado colocacionPanelCombos(int, int alto) {
    PanelColocado p{8, 150, 0, 0};
    p.ancho = 380;
    // Example: a 700-pixel window gives 460, clamped to 420; one of 300 gives 60, raised to 120.
    p.alto = std::clamp(alto - 150.0f - 90.0f, 120.0f, 420.0f);
    return p;
}

void panelCombos() {
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##filtro", "filtrar por nombre", &filtroTecleado);
    const std::vector<FilaDeCombo> filas = filasDeCombos(filtroTecleado);
    ImGui::Text("%zu de %zu combos", filas.size(), nombresDeCombos().size());
    const ImGuiTableFlags f = ImGuiTableFlags_ScrollY | ImGuiTableFlags_RowBg |
                              ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_SizingFixedFit;
    if (!ImGui::BeginTable("combos", 3, f)) return;
    // The header row stays in place while the rows scroll.
    ImGui::TableSetupScrollFreeze(0, 1);
    ImGui::TableSetupColumn("combo", ImGuiTableColumnFlags_WidthStretch);
    ImGui::TableSetupColumn("orden");
    ImGui::TableSetupColumn("estado");
    ImGui::TableHeadersRow();
    // Only the rows in sight are built: a model may have thousands.
    ImGuiListClipper recorte;
    // Step hands out index ranges of visible rows; filas itself is still built whole on every
    // frame.
    recorte.Begin(static_cast<int>(filas.size()));
    while (recorte.Step())
        for (int i = recorte.DisplayStart; i < recorte.DisplayEnd; ++i)
            fila(filas[static_cast<std::size_t>(i)]);
    ImGui::EndTable();
}
