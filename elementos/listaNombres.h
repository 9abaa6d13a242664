// Names of the combinations a node or member holds, in combination order.
// Every element of a large model holds the same few short names; kept end to
// end in one string, with the end of each, they take a fraction of the memory
// of one string object per name (and the load of a large model is bound by the
// memory it touches).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "elementos/crecimientoAjustado.h"

class claseListaNombres {
public:
    std::size_t size() const { return fines.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t inicio = i == 0 ? 0 : fines[i - 1];
        return std::string_view(texto).substr(inicio, fines[i] - inicio);
    }
    // Position of the last entry equal to nombre, or -1. The search runs from
    // the end, where the loader finds the combination it is forming.
    int buscar(std::string_view nombre) const {
        for (std::size_t i = size(); i-- > 0;)
            if ((*this)[i] == nombre) return static_cast<int>(i);
        return -1;
    }
    void agregar(std::string_view nombre) {
        texto += nombre;
        reservarAjustado(fines, 1);
        fines.push_back(texto.size());
    }
    std::vector<std::string> lista() const {
        std::vector<std::string> nombres;
        nombres.reserve(size());
        for (std::size_t i = 0; i < size(); ++i) nombres.emplace_back((*this)[i]);
        return nombres;
    }

private:
    std::string texto;               // the names one after another
    std::vector<std::size_t> fines;  // where name i ends in texto
};
