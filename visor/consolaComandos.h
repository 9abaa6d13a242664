// The command console typed into the window, without any window: the keys edit the
// command line in comando, Enter runs the command chain, which turns the display
// switches over and answers in dialogo. Its prompt states are held in dialogo.
#pragma once

#include <string>

// Modifier masks as freeglut reports them; a modifier counts only when it is the
// whole mask (Shift+Ctrl is neither Shift nor Ctrl).
constexpr int modificadorShift = 1;
constexpr int modificadorAlt = 4;

extern const std::string dialogoInicial;   // "Comando:"
extern const std::string dialogoComando;   // "Ingrese Comando:"
extern const std::string dialogoCombo;     // the combination-name prompt
extern const std::string dialogoAislar;    // the member-list prompt

// One key typed with the given modifier mask. True when the program must end:
// Escape, or Enter on the line "exit" or "salir".
bool procesarTecla(unsigned char tecla, int modificadores);

// Puts the console and every switch in their state at viewer start.
void iniciarInterruptores();

// The reply the overlay shows: the one to an unknown command when the last line
// was one, otherwise dialogo.
std::string respuestaVisible();

// A line telling what to do when a result drawing is on but no combination is
// drawn (none is active, or the active ones have no results); empty otherwise.
std::string pistaCombo();
