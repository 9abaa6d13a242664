/*
 * Reads every "enlace:" block into Enlace values. A block's numbers are six stiffnesses followed
 * by node pairs, checked in stages: first the block's shape, then the stiffnesses, then each pair.
 * A failure in the first two stages records an error and drops the whole block, while a bad pair
 * drops only that pair and the rest of the block is still read. The same-point test compares the
 * distance between a pair's nodes, read from the global nudo array, against toleranciaCoincidencia
 * times the distance between the lower and upper limits of the nodes.
 */
#include "modelo/cargaEnlaces.h"

#include <string>

#include "modelo/consultasModelo.h"
#include "modelo/globales.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/numeros.h"

namespace {

const std::string etiqueta = "enlace:";
const char* const simbolos[6] = {"kx", "ky", "kz", "kθx", "kθy", "kθz"};

std::string nombreBloque(int n) { return etiqueta + " el bloque " + std::to_string(n); }

Eigen::Vector3d posicion(int i) {
    const objNudo3d& n = nudo[static_cast<std::size_t>(i)];
    return {n.getX(), n.getY(), n.getZ()};
}

std::string textoPunto(const Eigen::Vector3d& p) {
    return "(" + textoNumero(p.x()) + ", " + textoNumero(p.y()) + ", " + textoNumero(p.z()) + ")";
}

// False, after the error, when the block lacks its six stiffnesses or a whole pair.
bool bloqueCompleto(claseLeerArchivo& lector, int n, const std::vector<double>& numeros,
                    ErroresEntrada& errores) {
    // Checked before the count, so a word standing in place of a stiffness is named by its text
    // instead of showing up as a short block.
    const std::string palabra = palabraEnLosValores(lector, etiqueta, n, 6);
    if (!palabra.empty()) {
        errores.error(nombreBloque(n) + " tiene \"" + palabra +
                      "\" donde va una rigidez (kx ky kz kθx kθy kθz)");
        return false;
    }
    // Six stiffnesses plus one pair makes 8 the least a block can hold.
    if (numeros.size() < 8) {
        errores.error(nombreBloque(n) + " tiene " + std::to_string(numeros.size()) +
                      " números y necesita kx ky kz kθx kθy kθz seguidos de al menos un par de "
                      "nudos");
        return false;
    }
    // After the six stiffnesses the rest must be whole pairs: 11 numbers leave 5, so one node
    // lacks its partner.
    if ((numeros.size() - 6) % 2 == 0) return true;
    errores.error(nombreBloque(n) + " termina con el nudo " + textoNumero(numeros.back()) +
                  " sin su pareja; cada enlace une un par de nudos");
    return false;
}

// False, after the error, when a stiffness is negative; a warning when all are 0.
bool rigidecesValidas(int n, const std::array<double, 6>& k, ErroresEntrada& errores) {
    std::string negativas;
    bool alguna = false;
    for (std::size_t i = 0; i < 6; ++i) {
        // Every negative value is collected, so a single error lists them all; alguna records
        // whether any stiffness is nonzero.
        if (k[i] < 0) negativas += " " + std::string(simbolos[i]) + " = " + textoNumero(k[i]);
        alguna = alguna || k[i] != 0;
    }
    if (!negativas.empty()) {
        errores.error(nombreBloque(n) + " tiene rigideces negativas:" + negativas +
                      "; cada rigidez es 0 o positiva");
        return false;
    }
    // A block whose stiffnesses are all zero is kept, with only a warning.
    if (!alguna)
        avisar(nombreArchivo,
               nombreBloque(n) + " tiene sus seis rigideces en 0: sus enlaces no transmiten nada");
    return true;
}

// The internal index of node v of a pair, or -1 after the error.
int nudoDelPar(const Numeracion& nudos, double v, int n, ErroresEntrada& errores) {
    const int i = nudos.buscar(v);
    // A negative index is passed on so the caller skips this pair.
    if (i < 0) errores.error(nombreBloque(n) + ": el nudo " + textoNumero(v) + " no existe");
    return i;
}

// False, after the error, when the two nodes are one, or not at the same point.
bool parValido(int a, int b, int n, double tamano, ErroresEntrada& errores) {
    const int ua = nudo[static_cast<std::size_t>(a)].getNoNudoUsuario();
    const int ub = nudo[static_cast<std::size_t>(b)].getNoNudoUsuario();
    const std::string par =
        nombreBloque(n) + ": el par " + std::to_string(ua) + " " + std::to_string(ub);
    // The same node has to be checked before the distance, since a distance of 0 would pass that
    // test.
    if (a == b) {
        errores.error(par + " une el nudo " + std::to_string(ua) +
                      " consigo mismo; un enlace une dos nudos distintos en el mismo punto");
        return false;
    }
    const double distancia = (posicion(a) - posicion(b)).norm();
    // Example: for nodes spanning 0 to 100 along one axis only, tamano is 100 and nodes up to 1e-7
    // apart count as one point.
    if (distancia <= toleranciaCoincidencia * tamano) return true;
    errores.error(par + " une dos puntos distintos, " + textoPunto(posicion(a)) + " y " +
                  textoPunto(posicion(b)) + ", a " + textoNumero(distancia) +
                  " uno del otro; un enlace no tiene longitud: sus nudos deben coincidir");
    return false;
}

}  // namespace

std::vector<Enlace> leerEnlaces(claseLeerArchivo& lector, const Numeracion& nudos,
                                ErroresEntrada& errores) {
    std::vector<Enlace> enlaces;
    const LimitesNudos limites = limitesDeLosNudos();
    const double tamano = (limites.mayor - limites.menor).norm();
    const int total = lector.getNoEtiquetas(etiqueta);
    for (int n = 1; n <= total; ++n) {
        const std::vector<double> numeros = lector.getMatrizEtiquetaRepetida(etiqueta, n, 0);
        if (!bloqueCompleto(lector, n, numeros, errores)) continue;
        // e is reused for every pair: the stiffnesses are set once, and each pair overwrites nudoA
        // and nudoB before push_back stores it.
        Enlace e;
        for (std::size_t i = 0; i < 6; ++i) e.k[i] = numeros[i];
        if (!rigidecesValidas(n, e.k, errores)) continue;
        // The p + 1 bound keeps the second node of a pair inside the block; bloqueCompleto has
        // already made the count even.
        for (std::size_t p = 6; p + 1 < numeros.size(); p += 2) {
            e.nudoA = nudoDelPar(nudos, numeros[p], n, errores);
            e.nudoB = nudoDelPar(nudos, numeros[p + 1], n, errores);
            // Both nodes are looked up before the skip, so a pair with two unknown nodes reports
            // both of them.
            if (e.nudoA < 0 || e.nudoB < 0 || !parValido(e.nudoA, e.nudoB, n, tamano, errores))
                continue;
            enlaces.push_back(e);
        }
    }
    return enlaces;
}
