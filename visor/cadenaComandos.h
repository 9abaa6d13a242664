// The command chain run on Enter. Every row is tried in order against comando and
// dialogo, and a row that matches does not stop the chain: that is how the prompts
// end when a command is typed at them, and how "aislar" at the list prompt both
// fails as a list and opens the prompt again.
#pragma once

#include <string>
#include <vector>

void ejecutarCadenaComandos();

// The reply to the last line when no row knew it ("Comando desconocido: ..."),
// empty otherwise. dialogo keeps its text, which also holds the prompt state.
const std::string& respuestaDesconocido();

// Sets every result drawing's switch but entrada to 0: only one is shown at a time.
void apagarResultadosExcepto(int entrada);

// A command that turns one switch of flags over; its reply is chosen after the change.
struct ComandoDeInterruptor {
    const char* comando;
    int entrada;
    const char* activado;    // reply when the switch is now on
    const char* desactivado; // reply when it is now off
};

// Every such command the chain knows, in the order it tries them.
const std::vector<ComandoDeInterruptor>& comandosInterruptor();
