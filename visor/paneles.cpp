#include "visor/paneles.h"

#include <GL/freeglut.h>
#include <imgui.h>
#include <imgui_impl_glut.h>
#include <imgui_impl_opengl2.h>

#include <cctype>
#include <functional>
#include <vector>

#include "visor/leyenda.h"
#include "visor/panelCombos.h"
#include "visor/proyeccion.h"

namespace {

// Frames drawn after an event the panels took: Dear ImGui sees a hover, a press
// or a new window one frame after the event, and the scene shows what a panel
// changed one frame after the panel drew it.
constexpr int kCuadrosDeAsiento = 2;

struct Zona {
    float x0, y0, x1, y1;  // window pixels from the top-left corner
};

bool iniciados = false;
bool visibles = true;
bool arrastreEnPanel = false;  // the button held was pressed over a panel
bool punteroEnPanel = false;
int cuadrosPorAsentar = 0;
std::vector<Zona> zonas;  // the panels as the last frame drew them
// Releases wait for the frame after their press: freeglut can deliver a press
// and its release between two frames, and Dear ImGui would then see neither.
std::vector<std::function<void()>> trasElCuadro;

bool activos() { return iniciados && visibles; }

bool sobrePanel(int x, int y) {
    for (const Zona& z : zonas)
        if (x >= z.x0 && x < z.x1 && y >= z.y0 && y < z.y1) return true;
    return false;
}

// A key's release as the GLUT backend records it (both letter cases, and the
// letter of a Ctrl code), without asking freeglut for the modifiers, which it
// answers only inside an input callback.
void soltarTecla(unsigned char c) {
    bool* abajo = ImGui::GetIO().KeysDown;
    abajo[c] = false;
    if (c >= 1 && c <= 26) abajo[c - 1 + 'a'] = abajo[c - 1 + 'A'] = false;
    if (std::isalpha(c)) abajo[std::tolower(c)] = abajo[std::toupper(c)] = false;
}

bool tomado() {
    cuadrosPorAsentar = kCuadrosDeAsiento;
    return true;
}

// One panel: a Dear ImGui window at its first place, whose area is kept for
// sobrePanel.
void panel(const char* titulo, const PanelColocado& colocado, void (*contenido)()) {
    ImGui::SetNextWindowPos(ImVec2(colocado.x, colocado.y),
                            colocado.siempre ? ImGuiCond_Always : ImGuiCond_Once,
                            ImVec2(colocado.pivoteX, colocado.pivoteY));
    if (colocado.ancho > 0) {
        ImGui::SetNextWindowSize(ImVec2(colocado.ancho, colocado.alto), ImGuiCond_Once);
    }
    const ImGuiWindowFlags f =
        colocado.ancho > 0 ? ImGuiWindowFlags_None : ImGuiWindowFlags_AlwaysAutoResize;
    if (ImGui::Begin(titulo, nullptr, f)) contenido();
    const ImVec2 p = ImGui::GetWindowPos(), s = ImGui::GetWindowSize();
    zonas.push_back({p.x, p.y, p.x + s.x, p.y + s.y});
    ImGui::End();
}

}  // namespace

void iniciarPaneles() {
    if (iniciados) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;               // no imgui.ini in the user's folder
    io.ConfigInputTextCursorBlink = false;  // a blinking caret would need frames while idle
    ImGui::StyleColorsDark();
    ImGui_ImplGLUT_Init();
    ImGui_ImplOpenGL2_Init();
    iniciados = true;
    cuadrosPorAsentar = kCuadrosDeAsiento;
}

void cerrarPaneles() {
    if (!iniciados) return;
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplGLUT_Shutdown();
    ImGui::DestroyContext();
    iniciados = arrastreEnPanel = punteroEnPanel = false;
    zonas.clear();
    trasElCuadro.clear();
}

void conmutarPaneles() {
    visibles = !visibles;
    cuadrosPorAsentar = kCuadrosDeAsiento;
}

bool panelesVisibles() { return visibles; }

void dibujarPaneles(bool resultadosNuevos) {
    zonas.clear();
    if (resultadosNuevos) {
        renovarLeyenda();
        // The legend may appear or change its size: Dear ImGui fits it a frame later.
        cuadrosPorAsentar = kCuadrosDeAsiento;
    }
    if (!activos()) return;
    ImGuiIO& io = ImGui::GetIO();
    const int ancho = anchoVentana(), alto = altoVentana();
    io.DisplaySize = ImVec2(static_cast<float>(ancho), static_cast<float>(alto));
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplGLUT_NewFrame();
    for (const auto& f : trasElCuadro) f();
    trasElCuadro.clear();
    if (hayCombosEnPanel()) panel("Combos", colocacionPanelCombos(ancho, alto), panelCombos);
    if (hayLeyenda()) panel("Leyenda", colocacionLeyenda(ancho, alto), panelLeyenda);
    ImGui::Render();
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    if (cuadrosPorAsentar > 0) {
        --cuadrosPorAsentar;
        glutPostRedisplay();
    }
}

bool ratonAPaneles(int boton, int estado, int x, int y) {
    if (!activos()) return false;
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
    if (boton == 3 || boton == 4) {  // the wheel, a press and a release per notch
        if (!sobrePanel(x, y)) return false;
        if (estado == GLUT_DOWN) io.MouseWheel += boton == 3 ? 1.0f : -1.0f;
        return tomado();
    }
    // Every press and release reaches Dear ImGui, so that a click on the scene
    // takes the focus from a panel's text field; only those on a panel stay there.
    cuadrosPorAsentar = kCuadrosDeAsiento;
    if (estado == GLUT_DOWN) {
        ImGui_ImplGLUT_MouseFunc(boton, estado, x, y);
        arrastreEnPanel = sobrePanel(x, y);
        return arrastreEnPanel;
    }
    trasElCuadro.push_back([=] { ImGui_ImplGLUT_MouseFunc(boton, estado, x, y); });
    const bool delPanel = arrastreEnPanel;
    arrastreEnPanel = false;
    return delPanel;
}

bool movimientoAPaneles(int x, int y) {
    if (!activos()) return false;
    ImGui_ImplGLUT_MotionFunc(x, y);
    return arrastreEnPanel && tomado();
}

bool movimientoPasivoAPaneles(int x, int y) {
    if (!activos()) return false;
    ImGui_ImplGLUT_MotionFunc(x, y);
    const bool antes = punteroEnPanel;
    punteroEnPanel = sobrePanel(x, y);
    return (antes || punteroEnPanel) && tomado();
}

bool teclaAPaneles(unsigned char tecla) {
    if (!activos() || !ImGui::GetIO().WantTextInput) return false;
    ImGui_ImplGLUT_KeyboardFunc(tecla, 0, 0);
    return tomado();
}

bool teclaEspecialAPaneles(int tecla) {
    if (!activos() || !ImGui::GetIO().WantTextInput) return false;
    ImGui_ImplGLUT_SpecialFunc(tecla, 0, 0);
    return tomado();
}

bool teclaSoltadaAPaneles(unsigned char tecla) {
    if (!activos() || !ImGui::GetIO().KeysDown[tecla]) return false;
    trasElCuadro.push_back([=] { soltarTecla(tecla); });
    return tomado();
}

bool teclaEspecialSoltadaAPaneles(int tecla) {
    if (!activos() || tecla < 0 || tecla + 256 >= IM_ARRAYSIZE(ImGui::GetIO().KeysDown) ||
        !ImGui::GetIO().KeysDown[256 + tecla]) {
        return false;
    }
    trasElCuadro.push_back([=] { ImGui::GetIO().KeysDown[256 + tecla] = false; });
    return tomado();
}
