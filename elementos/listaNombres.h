// Names of the combinations a node or member holds, in combination order.
//
// Every element of a model holds the same names in the same order. Each
// distinct name is therefore kept once for the whole program, numbered in the
// order it was first seen, and a list keeps only the numbers of its names.
// While a list holds the names numbered 0, 1, 2 ... in that order (which is
// how the loader forms the combinations on every element), finding a name is
// one hash look-up: a design code's 300 combinations cost each element 300
// look-ups instead of 300 scans of every name it already holds.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "elementos/crecimientoAjustado.h"

// Every combination name the program has seen, once each. Names are only
// added; a name's text stays where it is, so views of it stay valid.
class claseCatalogoNombres {
public:
    static claseCatalogoNombres& comun() {
        static claseCatalogoNombres catalogo;
        return catalogo;
    }
    // The name's number, or -1 for a name never seen.
    int buscar(std::string_view nombre) const {
        const auto i = numeros.find(nombre);
        return i == numeros.end() ? -1 : i->second;
    }
    // The name's number, giving it the next one when it is new.
    int numerar(std::string_view nombre) {
        const int n = buscar(nombre);
        if (n >= 0) return n;
        const std::string& guardado = nombres.emplace_back(nombre);
        const int nuevo = static_cast<int>(nombres.size()) - 1;
        numeros.emplace(guardado, nuevo);
        return nuevo;
    }
    std::string_view nombre(int numero) const {
        return nombres[static_cast<std::size_t>(numero)];
    }

private:
    std::deque<std::string> nombres;  // a deque never moves what it holds
    std::unordered_map<std::string_view, int> numeros;
};

class claseListaNombres {
public:
    std::size_t size() const { return numeros.size(); }
    std::string_view operator[](std::size_t i) const {
        return claseCatalogoNombres::comun().nombre(numeros[i]);
    }
    // Position of the last entry equal to nombre, or -1.
    int buscar(std::string_view nombre) const {
        // The loader adds every pair of a combination right after its name.
        if (!numeros.empty() && (*this)[size() - 1] == nombre) return static_cast<int>(size()) - 1;
        const int numero = claseCatalogoNombres::comun().buscar(nombre);
        if (numero < 0) return -1;
        if (enOrden) return numero < static_cast<int>(size()) ? numero : -1;
        for (std::size_t i = size(); i-- > 0;)
            if (numeros[i] == numero) return static_cast<int>(i);
        return -1;
    }
    void agregar(std::string_view nombre) {
        const int numero = claseCatalogoNombres::comun().numerar(nombre);
        enOrden = enOrden && numero == static_cast<int>(size());
        reservarAjustado(numeros, 1);
        numeros.push_back(numero);
    }
    std::vector<std::string> lista() const {
        std::vector<std::string> nombres;
        nombres.reserve(size());
        for (std::size_t i = 0; i < size(); ++i) nombres.emplace_back((*this)[i]);
        return nombres;
    }

private:
    std::vector<int> numeros;  // catalogue numbers of the names held, in order
    bool enOrden = true;       // numeros[i] == i for every i
};
