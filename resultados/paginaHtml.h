// Pieces of the design report's HTML: escaped text, numbers as a reader wants
// them and tables written row by row into the page's text.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "resultados/textoXml.h"

// Six significant digits, as an engineer reads a result.
std::string numeroInforme(double v);

// A table with an id (so that the page's numbers can be checked by machine)
// and a header row; rows are added one by one and the table is closed by
// cerrar or when it goes out of scope.
class TablaHtml {
public:
    TablaHtml(std::string& pagina, const std::string& id,
              std::initializer_list<const char*> columnas);
    ~TablaHtml();
    TablaHtml(const TablaHtml&) = delete;
    TablaHtml& operator=(const TablaHtml&) = delete;

    // Cells already escaped or formatted as HTML text.
    void fila(const std::vector<std::string>& celdas);
    void cerrar();

private:
    std::string& pagina;
    bool abierta = true;
};
