// Comma-separated table written at disk speed: numbers in their shortest form
// that reads back to the same double, text fields quoted only when needed.
#pragma once

#include <fstream>
#include <initializer_list>
#include <string>

class EscritorCsv {
public:
    explicit EscritorCsv(const std::string& ruta);
    ~EscritorCsv();
    EscritorCsv(const EscritorCsv&) = delete;
    EscritorCsv& operator=(const EscritorCsv&) = delete;

    // The header row: one text field per column name.
    void encabezado(std::initializer_list<const char*> columnas);
    void texto(const std::string& valor);
    void entero(int valor);
    void numero(double valor);
    void finDeFila();
    // Writes what is pending; false when the file could not be opened or written.
    bool cerrar();

private:
    void separar();
    void volcar();

    std::ofstream archivo;
    std::string pendiente;
    bool inicioDeFila = true;
};
