// Reader of the tagged input file. The file is a sequence of white-space
// separated tokens; a tag is a token equal to the tag text (colon included).
// Every query answers as if the file were scanned from its first token: the
// file is read and split into tokens once, when the path is given, and the
// positions of every token that can be a tag are indexed, so each query costs
// only the tokens it returns.
//
// Values are the decimal number at the start of a token ("1-2" is 1). A value
// token without a leading number, or one too large for a double or int, is
// reported once per token, naming the file, the tag and the token.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <Eigen/Dense>

class claseLeerArchivo {
public:
    claseLeerArchivo() = default;
    // The tokens point into the reader's own copy of the file, which a move
    // hands over whole and a copy would leave behind.
    claseLeerArchivo(const claseLeerArchivo&) = delete;
    claseLeerArchivo& operator=(const claseLeerArchivo&) = delete;
    claseLeerArchivo(claseLeerArchivo&&) = default;
    claseLeerArchivo& operator=(claseLeerArchivo&&) = default;

    // Reads and tokenises the file; an unreadable file reads as an empty one.
    void setNombreArchivo(std::string nombre);
    // Whether the file could be opened and read (an empty file is readable).
    bool getArchivoLegible() const;

    int getNoEtiquetas(std::string etiqueta);
    // Place of the n-th occurrence (n from 1) among the file's tokens, to put
    // blocks of different tags in file order; past every token when there is none.
    std::size_t getPosicion(std::string etiqueta, int n);
    // Value after the last occurrence; -1 and a warning when the tag is absent.
    int getEntero(std::string etiqueta);
    double getReal(std::string etiqueta);
    // Token after the n-th occurrence (n from 1); empty when there is none.
    std::string getString(std::string etiqueta, int n);
    // Token k positions after the n-th occurrence, as written; empty when
    // there is none. No warning: it serves to name a word where a number was due.
    std::string getPalabra(std::string etiqueta, int n, int k);
    // Every run of numbers after the tag, row by row; 0 rows when the tag is
    // absent or the numbers do not fill whole rows (then with a message).
    Eigen::MatrixXd getMatriz(std::string etiqueta, int columnas);
    // The run of numbers starting k tokens after the n-th occurrence.
    std::vector<double> getMatrizEtiquetaRepetida(std::string etiqueta, int n, int k);
    // Factor/name pairs starting k tokens after the n-th occurrence.
    std::vector<double> getFactoresEtiqueta(std::string etiqueta, int n, int k);
    std::vector<std::string> getNombresDeFactores(std::string etiqueta, int n, int k);

    // The free text before the first block (a word ending in a colon with a
    // number among the two words after it), as written, without the blanks
    // around it: the model's title and units. Empty when there is no block.
    std::string getEncabezado() const;

    // The distinct words that end in ':', the form of a tag, in the order of
    // their first appearance.
    std::vector<std::string> getPalabrasConDosPuntos() const;

    // True when every character is one of "1234567890+-.e" (also for "").
    static bool esNumero(std::string_view token);

private:
    using Posiciones = std::vector<std::size_t>;

    const Posiciones& ocurrencias(const std::string& etiqueta);
    // Position of the first token after the n-th occurrence plus k skipped
    // tokens; false when the tag occurs fewer than n times.
    bool inicioGrupo(const std::string& etiqueta, int n, int k, std::size_t& inicio);
    std::size_t finDeNumeros(std::size_t inicio) const;
    // Value of a token inside a run of numbers: 0 (reported) when unusable.
    double valorEnBloque(std::size_t pos, const std::string& etiqueta);
    // Value after each occurrence, in order, skipping occurrences whose value
    // token was consumed by an earlier one; unusable values are reported and
    // left out. Used by getEntero and getReal.
    template <typename T>
    bool ultimoValor(const std::string& etiqueta, bool (*convertir)(std::string_view, T&),
                     T& valor);
    void avisarUnaVez(std::size_t pos, const std::string& texto);

    std::string rutaArchivo;
    bool legible = false;
    std::vector<char> contenido;          // the whole file
    std::vector<std::string_view> tokens;  // views into contenido, in file order
    // Token text -> its positions, for every token that is not a number. Numbers
    // are most of a file and no tag is one; a query for a number is answered
    // from indiceNumeros, filled by one scan the first time it is asked.
    std::unordered_map<std::string_view, Posiciones> indice;
    std::unordered_map<std::string, Posiciones> indiceNumeros;
    std::set<std::size_t> avisados;  // positions already reported
};
