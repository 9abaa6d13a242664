// The one channel for warnings, notes and errors: every "Advertencia:",
// "Nota:" and loader "Error:" line of the program is written here, on
// standard output, naming the input file it is about first (the caller says
// which), then the tag, the element and the offending value. It lives with
// the elements, the layer every other one builds on, so that a member can
// speak through it too.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Prints "Advertencia: <archivo>: <texto>"; with an empty archivo,
// "Advertencia: <texto>" (the reader's fixed lines about a missing tag, and a
// member's own checks, name no file).
void avisar(const std::string& archivo, const std::string& texto);

// The mistakes of an input file found while loading one model, those that
// would make the results wrong: each is printed at once as
// "Error: <archivo>: <texto>" and counted. A model with any of them must not
// be solved; the loader hands the count on to the analysis sequence.
class ErroresEntrada {
public:
    explicit ErroresEntrada(std::string archivo) : archivo_(std::move(archivo)) {}
    void error(const std::string& texto);
    int cantidad() const { return cantidad_; }

private:
    std::string archivo_;
    int cantidad_ = 0;
};

// Prints "Nota: <archivo>: <texto>": what the program did by itself with an
// input that is not a mistake (the rotations it holds at a truss joint).
void anotar(const std::string& archivo, const std::string& texto);

// "3, 4, 7" for the numbers a message lists; past the first twenty, " y N más".
std::string textoLista(const std::vector<int>& numeros);
