// The window's panels (Dear ImGui): the combinations panel and the legend,
// drawn over the scene and the overlay. They take the mouse only while the
// pointer is over one of them (a drag that began on one stays with it), and
// the keyboard only while one of their text fields has the focus: otherwise
// every key, the console and the mouse navigation work as without them.
// Alt+P and "paneles" hide and show them all. They draw only when the window
// draws: an event they take asks for a frame, and for the few after it that
// Dear ImGui needs to settle, and then the window is idle again.
#pragma once

// Where a panel first shows, in window pixels from the top-left corner: its
// point (x, y) is the panel's point (pivoteX, pivoteY) in fractions of its
// size. A panel without a size fits its contents; one placed siempre stays
// where it is put (it follows the window's corner), the others can be moved.
struct PanelColocado {
    float x, y, pivoteX, pivoteY;
    float ancho = 0, alto = 0;
    bool siempre = false;
};

// Creates Dear ImGui's context and backends for the current window; until it is
// called (and after cerrarPaneles) the panels draw nothing and take no event.
void iniciarPaneles();
void cerrarPaneles();

// Alt+P and "paneles". The panels start shown.
void conmutarPaneles();
bool panelesVisibles();

// Draws the panels over what the frame holds, in window pixels (the legend
// renewed when the frame drew the results anew). When they still need to
// settle, asks for another frame.
void dibujarPaneles(bool resultadosNuevos);

// Input from freeglut's callbacks; each returns whether the panels took it (the
// caller then neither moves the camera nor types into the console).
bool ratonAPaneles(int boton, int estado, int x, int y);
bool movimientoAPaneles(int x, int y);
// Passive motion: whether the panels need a frame (the pointer is over one of
// them or has just left one).
bool movimientoPasivoAPaneles(int x, int y);
bool teclaAPaneles(unsigned char tecla);
bool teclaEspecialAPaneles(int tecla);
// The release of a key the panels hold down goes to them, wherever the focus
// is then (it must not stay down); returns whether they need a frame.
bool teclaSoltadaAPaneles(unsigned char tecla);
bool teclaEspecialSoltadaAPaneles(int tecla);
