/*
 * Formats report numbers with %.6g and appends HTML tables straight to a page string held by
 * reference, so that string must outlive the table.
 */
#include "resultados/paginaHtml.h"

#include <cstdio>

std::string numeroInforme(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

TablaHtml::TablaHtml(std::string& destino, const std::string& id,
                     std::initializer_list<const char*> columnas)
    : pagina(destino) {
    pagina += "<table id=\"" + id + "\"><thead><tr>";
    for (const char* c : columnas) pagina += std::string("<th>") + c + "</th>";
    pagina += "</tr></thead><tbody>\n";
}

TablaHtml::~TablaHtml() { cerrar(); }

void TablaHtml::fila(const std::vector<std::string>& celdas) {
    pagina += "<tr>";
    for (const std::string& c : celdas) pagina += "<td>" + c + "</td>";
    pagina += "</tr>\n";
}

void TablaHtml::cerrar() {
    // The destructor calls cerrar again after an explicit close; this flag keeps the closing tags
    // from being written twice.
    if (!abierta) return;
    pagina += "</tbody></table>\n";
    abierta = false;
}
