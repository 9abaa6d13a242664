#include "modelo/cargaModal.h"

#include <iostream>
#include <string>
#include <vector>

#include "elementos/avisos.h"
#include "modelo/globales.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/numeros.h"

namespace {

// A negative mass or inertia would make the mass matrix indefinite, and the
// eigenproblem would have no meaning; the whole block is left out.
bool masasPosibles(const GrupoEtiqueta& g) {
    static const char* const nombres[4] = {"m", "Ixx", "Iyy", "Izz"};
    std::string malas;
    for (std::size_t i = 0; i < 4; ++i)
        if (!(g.valores[i] >= 0.0))
            malas += std::string(" ") + nombres[i] + " = " + textoNumero(g.valores[i]) +
                     " (debe ser >= 0)";
    if (malas.empty()) return true;
    avisar(nombreArchivo, "masaNudo: el bloque " + std::to_string(g.n) +
                              " tiene valores imposibles:" + malas + "; no se aplica");
    return false;
}

// Masses added at the same node by several blocks add up.
void leerMasasNudos(claseLeerArchivo& lector, const Numeracion& nudos, DatosModales& datos) {
    if (lector.getNoEtiquetas("masaNudo:") == 0) return;
    datos.masasNudos = Eigen::MatrixXd::Zero(noNudos, 4);
    for (const GrupoEtiqueta& g : leerGrupos(lector, "masaNudo:", false, 4, nudos, "nudo")) {
        if (!masasPosibles(g)) continue;
        const Eigen::RowVector4d masas(g.valores[0], g.valores[1], g.valores[2], g.valores[3]);
        for (const int i : g.indices) datos.masasNudos.row(i) += masas;
    }
    std::cout << "transferencia de masas de nudos OK" << std::endl;
}

// Every value that cannot be used is reported; any of them leaves the modal
// analysis out, since guessing the user's intent would give modes of another model.
bool modosPosibles(const std::vector<double>& v, int& noModos) {
    const std::string pie = "; no se calculan modos";
    if (v.size() < 3) {
        avisar(nombreArchivo,
               "modos: necesita 3 valores (número de modos, g, tipo de masa: 1 consistente o 0 "
               "concentrada) y tiene " +
                   std::to_string(v.size()) + pie);
        return false;
    }
    bool posibles = true;
    if (!truncarEntero(v[0], noModos) || noModos < 1) {
        avisar(nombreArchivo,
               "modos: el número de modos " + textoNumero(v[0]) + " debe ser un entero >= 1" + pie);
        posibles = false;
    }
    if (!(v[1] > 0.0)) {
        avisar(nombreArchivo, "modos: la aceleración de la gravedad g = " + textoNumero(v[1]) +
                                  " debe ser > 0" + pie);
        posibles = false;
    }
    if (v[2] != 0.0 && v[2] != 1.0) {
        avisar(nombreArchivo, "modos: el tipo de masa " + textoNumero(v[2]) +
                                  " debe ser 1 (consistente) o 0 (concentrada)" + pie);
        posibles = false;
    }
    if (posibles && v.size() > 3)
        avisar(nombreArchivo, "modos: sobran " + std::to_string(v.size() - 3) +
                                  " números después de los 3 valores; se ignoran");
    return posibles;
}

// The last "modos:" block holds, like every single-valued setting.
void leerModos(claseLeerArchivo& lector, DatosModales& datos) {
    const int bloques = lector.getNoEtiquetas("modos:");
    if (bloques == 0) return;
    const std::vector<double> v = lector.getMatrizEtiquetaRepetida("modos:", bloques, 0);
    int noModos = 0;
    if (!modosPosibles(v, noModos)) return;
    datos.noModos = noModos;
    datos.g = v[1];
    datos.tipoMasa = v[2] == 1.0 ? TipoMasa::consistente : TipoMasa::concentrada;
    std::cout << "lectura de modos OK Num Modos = " << noModos << std::endl;
}

}  // namespace

DatosModales leerDatosModales(claseLeerArchivo& lector, const Numeracion& nudos) {
    DatosModales datos;
    leerMasasNudos(lector, nudos, datos);
    leerModos(lector, datos);
    return datos;
}
