// The one channel for warnings: every "Advertencia:" line of the program is
// written here, on standard output, naming the input file first, then the tag,
// the element and the offending value.
#pragma once

#include <string>
#include <vector>

// Prints "Advertencia: <archivo>: <texto>"; with an empty archivo, "Advertencia: <texto>"
// (the reader's fixed lines about a missing tag name no file).
void avisarEn(const std::string& archivo, const std::string& texto);

// avisarEn for the model's input file (nombreArchivo), named when there is one.
void avisar(const std::string& texto);

// The mistakes of the input file found while loading one model, those that
// would make the results wrong: each is printed at once as
// "Error: <archivo>: <texto>" and counted. A model with any of them must not
// be solved; the loader hands the count on to the analysis sequence.
class ErroresEntrada {
public:
    void error(const std::string& texto);
    int cantidad() const { return cantidad_; }

private:
    int cantidad_ = 0;
};

// Prints "Nota: <archivo>: <texto>": what the program did by itself with an
// input that is not a mistake (the rotations it holds at a truss joint).
void anotar(const std::string& texto);

// "3, 4, 7" for the numbers a message lists; past the first twenty, " y N más".
std::string textoLista(const std::vector<int>& numeros);
