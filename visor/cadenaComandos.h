// The command chain run on Enter. Every row is tried in order against comando and
// dialogo, and a row that matches does not stop the chain: that is how the prompts
// end when a command is typed at them, and how "aislar" at the list prompt both
// fails as a list and opens the prompt again.
#pragma once

#include <string>
#include <vector>

void ejecutarCadenaComandos();

// The lines that end the program; the console takes them before the chain.
extern const std::string comandosDeSalida[2];  // "salir", "exit"

// Every command the console knows (the chain's and those that end the program),
// in the order suggestions prefer them.
const std::vector<std::string>& nombresDeComandos();

// The line as the chain reads it: a command written in other letter case becomes
// that command (the first word of a "captura" line), except at the combination
// prompt, where a line that names a combination stays as it was typed.
std::string lineaComoComando(const std::string& linea);

// The reply to the last line when no row knew it ("Comando desconocido: ...",
// with the command or combination it most likely misspells), empty otherwise.
// dialogo keeps its text, which also holds the prompt state.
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
