// The command console typed into the window, without any window: the keys edit the
// command line in comando, Enter runs the command chain, which turns the display
// switches over and answers in dialogo. Its prompt states are held in dialogo.
// The line is UTF-8; commands are known whatever their letter case (an exact
// match first: cadenaComandos.h), Up and Down walk the lines entered before, and
// Tab completes a command, or a combination's name at its prompt.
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

// One key typed with the given modifier mask, as freeglut gives it: a Latin-1
// byte (á is 0xE1), which the line keeps as UTF-8. True when the program must
// end: Escape, or Enter on the line "exit" or "salir" (in any letter case).
bool procesarTecla(unsigned char tecla, int modificadores);

// Up and Down: the line entered before, or after, the one shown; past the
// newest, the line that was being written when Up was first pressed.
void lineaAnterior();
void lineaSiguiente();

// Puts the console (with an empty history) and every switch in their state at
// viewer start.
void iniciarInterruptores();

// The reply the overlay shows: the names a Tab left to choose from, until the
// next key; the one to an unknown command when the last line was one; otherwise
// dialogo.
std::string respuestaVisible();

// A line telling what to do when a result drawing is on but no combination is
// drawn (none is active, or the active ones have no results); empty otherwise.
std::string pistaCombo();
