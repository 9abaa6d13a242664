#include "visor/aislamiento.h"

#include <climits>
#include <sstream>
#include <vector>

#include "modelo/globales.h"
#include "visor/estadoVisor.h"

namespace {

void ajustar(Eigen::VectorXi& lista, int n) {
    const Eigen::Index antes = lista.size();
    const Eigen::Index despues = n > 0 ? n : 0;
    lista.conservativeResize(despues);
    if (despues > antes) {
        lista.tail(despues - antes).setOnes();
    }
}

// Split at every space as a line reader does: a leading space or two spaces in a
// row give an empty token, a trailing space gives none, an empty line none at all.
std::vector<std::string> tokens(const std::string& lista) {
    std::vector<std::string> t;
    std::istringstream flujo(lista);
    for (std::string s; std::getline(flujo, s, ' ');) {
        t.push_back(s);
    }
    return t;
}

bool soloDigitosYEspacios(const std::string& lista) {
    return lista.find_first_not_of("1234567890 ") == std::string::npos;
}

// Internal index of the member with user number texto, -1 when no member has it
// (too large for an int, beyond the table, or a gap in the numbering, where the
// table holds 0 and would otherwise name the first member).
int indiceDeBarra(const std::string& texto) {
    long long n = 0;
    for (char c : texto) {
        n = n * 10 + (c - '0');
        if (n > INT_MAX) return -1;
    }
    if (n >= punteroBarras.size()) return -1;
    const int k = punteroBarras(static_cast<Eigen::Index>(n));
    if (k < 0 || k >= static_cast<int>(barra.size()) || barra[k].getNoBarraUsuario() != n) {
        return -1;
    }
    return k;
}

void mostrarNudo(int k) {
    if (k >= 0 && k < nudosAislados.size()) nudosAislados(k) = 1;
}

void mostrarBarra(int k) {
    if (k < barrasAisladas.size()) barrasAisladas(k) = 1;
    mostrarNudo(barra[k].getNudoInicioInterno());
    mostrarNudo(barra[k].getNudoFinalInterno());
}

}  // namespace

void ajustarListasVisibles() {
    ajustar(nudosAislados, noNudos);
    ajustar(barrasAisladas, noBarras);
}

void mostrarTodo() {
    nudosAislados.setOnes();
    barrasAisladas.setOnes();
}

std::string aislarBarras(const std::string& lista) {
    nudosAislados.setZero();
    barrasAisladas.setZero();
    if (!soloDigitosYEspacios(lista)) {
        return "Existen valores no válidos en la lista de barras.  Ingrese Comando:";
    }
    std::string ignoradas;
    for (const std::string& t : tokens(lista)) {
        if (t.empty()) continue;  // from doubled spaces: no member number at all
        const int k = indiceDeBarra(t);
        if (k < 0) {
            ignoradas += " " + t;
        } else {
            mostrarBarra(k);
        }
    }
    if (ignoradas.empty()) {
        return "Ingrese Comando:";
    }
    return "Barras inexistentes ignoradas:" + ignoradas + ". Ingrese Comando:";
}
