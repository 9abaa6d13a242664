// The command chain run on Enter. Every row is tried in order against comando and
// dialogo, and a row that matches does not stop the chain: that is how the prompts
// end when a command is typed at them, and how "aislar" at the list prompt both
// fails as a list and opens the prompt again.
#pragma once

void ejecutarCadenaComandos();

// Sets every result drawing's switch but entrada to 0: only one is shown at a time.
void apagarResultadosExcepto(int entrada);
