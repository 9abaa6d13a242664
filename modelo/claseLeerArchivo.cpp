#include "modelo/claseLeerArchivo.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "modelo/numeros.h"

namespace {

const std::vector<std::size_t> sinOcurrencias;

std::string entreComillas(const std::string& texto) { return "\"" + texto + "\""; }

}  // namespace

void claseLeerArchivo::setNombreArchivo(std::string nombre) {
    rutaArchivo = std::move(nombre);
    tokens.clear();
    indice.clear();
    avisados.clear();
    std::error_code error;
    legible = false;
    if (std::filesystem::is_directory(rutaArchivo, error)) return;
    std::ifstream archivo(rutaArchivo);
    if (!archivo) return;
    std::string token;
    while (archivo >> token) {
        indice[token].push_back(tokens.size());
        tokens.push_back(token);
    }
    legible = !archivo.bad();
}

bool claseLeerArchivo::getArchivoLegible() const { return legible; }

const claseLeerArchivo::Posiciones& claseLeerArchivo::ocurrencias(
    const std::string& etiqueta) const {
    const auto encontrada = indice.find(etiqueta);
    return encontrada == indice.end() ? sinOcurrencias : encontrada->second;
}

bool claseLeerArchivo::inicioGrupo(const std::string& etiqueta, int n, int k,
                                   std::size_t& inicio) const {
    const Posiciones& pos = ocurrencias(etiqueta);
    if (n < 1 || static_cast<std::size_t>(n) > pos.size() || k < 0) return false;
    inicio = pos[n - 1] + 1 + static_cast<std::size_t>(k);
    return true;
}

std::size_t claseLeerArchivo::finDeNumeros(std::size_t inicio) const {
    std::size_t fin = inicio;
    while (fin < tokens.size() && esNumero(tokens[fin])) ++fin;
    return fin;
}

void claseLeerArchivo::avisarUnaVez(std::size_t pos, const std::string& texto) {
    if (avisados.insert(pos).second)
        std::cout << "Advertencia: " << rutaArchivo << ": " << texto << std::endl;
}

double claseLeerArchivo::valorEnBloque(std::size_t pos, const std::string& etiqueta) {
    double valor = 0.0;
    if (!leerReal(tokens[pos], valor)) {
        avisarUnaVez(pos, "el valor " + entreComillas(tokens[pos]) + " después de la etiqueta " +
                              etiqueta + " no es un número utilizable; se toma 0");
        valor = 0.0;
    }
    return valor;
}

template <typename T>
bool claseLeerArchivo::ultimoValor(const std::string& etiqueta,
                                   bool (*convertir)(const std::string&, T&), T& valor) {
    bool hayValor = false;
    std::size_t consumido = 0;  // tokens before this position were read as values
    for (const std::size_t p : ocurrencias(etiqueta)) {
        if (p < consumido) continue;
        if (p + 1 >= tokens.size()) {
            avisarUnaVez(p, "la etiqueta " + etiqueta +
                                " es el último dato del archivo y le falta su valor");
            break;
        }
        consumido = p + 2;
        T leido{};
        if (convertir(tokens[p + 1], leido)) {
            valor = leido;
            hayValor = true;
        } else {
            avisarUnaVez(p + 1, "el valor " + entreComillas(tokens[p + 1]) + " de la etiqueta " +
                                    etiqueta + " no es un número utilizable; se ignora");
        }
    }
    return hayValor;
}

int claseLeerArchivo::getNoEtiquetas(std::string etiqueta) {
    return static_cast<int>(ocurrencias(etiqueta).size());
}

int claseLeerArchivo::getEntero(std::string etiqueta) {
    int valor = -1;
    if (ultimoValor<int>(etiqueta, leerEntero, valor)) return valor;
    if (ocurrencias(etiqueta).empty())
        std::cout << "Advertencia: no se encontró ningún entero con etiqueta " << etiqueta
                  << std::endl;
    return -1;
}

double claseLeerArchivo::getReal(std::string etiqueta) {
    double valor = -1.0;
    if (ultimoValor<double>(etiqueta, leerReal, valor)) return valor;
    if (ocurrencias(etiqueta).empty())
        std::cout << "Advertencia: no se encontró ningún real con etiqueta " << etiqueta
                  << std::endl;
    return -1.0;
}

std::string claseLeerArchivo::getString(std::string etiqueta, int n) {
    std::size_t inicio = 0;
    if (!inicioGrupo(etiqueta, n, 0, inicio)) return "";
    if (inicio >= tokens.size()) {
        avisarUnaVez(inicio - 1, "la etiqueta " + etiqueta +
                                     " es el último dato del archivo y le falta su nombre");
        return "";
    }
    return tokens[inicio];
}

Eigen::MatrixXd claseLeerArchivo::getMatriz(std::string etiqueta, int columnas) {
    // A run ends at its first non-numeric token, which is consumed with it: a
    // tag right after a run is not a new occurrence.
    std::vector<std::size_t> posiciones;
    std::size_t consumido = 0;
    for (const std::size_t p : ocurrencias(etiqueta)) {
        if (p < consumido) continue;
        const std::size_t fin = finDeNumeros(p + 1);
        for (std::size_t i = p + 1; i < fin; ++i) posiciones.push_back(i);
        consumido = fin + 1;
    }
    if (columnas < 1 || posiciones.size() % static_cast<std::size_t>(columnas) != 0) {
        std::cout << "Faltan datos para completar la matriz " << etiqueta << std::endl;
        return Eigen::MatrixXd();
    }
    const Eigen::Index filas = static_cast<Eigen::Index>(posiciones.size()) / columnas;
    Eigen::MatrixXd matriz(filas, columnas);
    for (Eigen::Index f = 0; f < filas; ++f)
        for (Eigen::Index c = 0; c < columnas; ++c)
            matriz(f, c) = valorEnBloque(posiciones[f * columnas + c], etiqueta);
    return matriz;
}

std::vector<double> claseLeerArchivo::getMatrizEtiquetaRepetida(std::string etiqueta, int n,
                                                                int k) {
    std::vector<double> valores;
    std::size_t inicio = 0;
    if (!inicioGrupo(etiqueta, n, k, inicio)) return valores;
    const std::size_t fin = finDeNumeros(inicio);
    for (std::size_t i = inicio; i < fin; ++i) valores.push_back(valorEnBloque(i, etiqueta));
    return valores;
}

std::vector<double> claseLeerArchivo::getFactoresEtiqueta(std::string etiqueta, int n, int k) {
    std::vector<double> factores;
    std::size_t i = 0;
    if (!inicioGrupo(etiqueta, n, k, i)) return factores;
    // A pair needs its name: a factor at the very end of the file is dropped.
    for (; i + 1 < tokens.size() && esNumero(tokens[i]); i += 2)
        factores.push_back(valorEnBloque(i, etiqueta));
    return factores;
}

std::vector<std::string> claseLeerArchivo::getNombresDeFactores(std::string etiqueta, int n,
                                                               int k) {
    std::vector<std::string> nombres;
    std::size_t i = 0;
    if (!inicioGrupo(etiqueta, n, k, i)) return nombres;
    for (; i + 1 < tokens.size() && esNumero(tokens[i]); i += 2) nombres.push_back(tokens[i + 1]);
    return nombres;
}

bool claseLeerArchivo::esNumero(const std::string& token) {
    return token.find_first_not_of("1234567890+-.e") == std::string::npos;
}
