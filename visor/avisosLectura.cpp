/*
 * Sorts the reader's output lines into warnings and notes by prefix. It turns them into a short
 * count for the prompt and a list fitted to the overlay. Lines are wrapped to a width with the
 * caller's text measure. The list stops before it would exceed a row budget and says how many
 * elements did not fit.
 */
#include "visor/avisosLectura.h"

#include "modelo/ajustesVisor.h"

namespace {

const std::string kAdvertencia = "Advertencia:";
const std::string kNota = "Nota:";

bool empiezaCon(const std::string& linea, const std::string& prefijo) {
    return linea.compare(0, prefijo.size(), prefijo) == 0;
}

std::string advertencias(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " advertencia" : " advertencias") + " al leer el archivo";
}

}  // namespace

AvisosDeLectura avisosDeLectura(const std::vector<std::string>& lineas) {
    AvisosDeLectura a;
    for (const std::string& l : lineas) {
        // Warnings picked out by esAvisoDeAjusteOmitido are left out of both the count and the
        // list.
        if (empiezaCon(l, kAdvertencia) && !esAvisoDeAjusteOmitido(l)) a.advertencias.push_back(l);
        if (empiezaCon(l, kNota)) a.notas.push_back(l);
    }
    return a;
}

std::string cuentaDeAvisos(const AvisosDeLectura& a) {
    if (a.advertencias.empty()) return "";
    return advertencias(a.advertencias.size()) + ": escriba avisos";
}

ListaDeAvisos listaDeAvisos(const AvisosDeLectura& a, double ancho, std::size_t maximo,
                            const MedidaDeTexto& medir) {
    // Warnings come first and notes after them, so notes are the first to be cut when rows run
    // out.
    std::vector<std::string> elementos = a.advertencias;
    elementos.insert(elementos.end(), a.notas.begin(), a.notas.end());
    const std::string titulo = a.advertencias.empty() ? "Sin advertencias al leer el archivo"
                                                       : advertencias(a.advertencias.size());
    ListaDeAvisos lista;
    lista.titulo = partirEnRenglones(titulo + " (avisos cierra esta lista):", ancho, medir);
    std::size_t usados = lista.titulo.size(), i = 0;
    for (; i < elementos.size(); ++i) {
        const std::vector<std::string> r = partirEnRenglones(elementos[i], ancho, medir);
        // Room is kept for the closing line while elements remain after this one.
        const std::size_t reserva = i + 1 < elementos.size() ? 1 : 0;
        // Example: with maximo 10 and a 2-row title, a 3-row element followed by more needs 2 + 3
        // + 1 = 6 rows, so it fits. Elements are kept whole, never split.
        if (usados + r.size() + reserva > maximo) break;
        lista.renglones.insert(lista.renglones.end(), r.begin(), r.end());
        usados += r.size();
    }
    if (i < elementos.size())
        lista.renglones.push_back("... y " + std::to_string(elementos.size() - i) +
                                  " más: la terminal tiene la lista completa.");
    return lista;
}
