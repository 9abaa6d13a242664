// Reader of the tagged input file. The file is a sequence of white-space
// separated tokens; a tag is a token equal to the tag text (colon included).
// Every query answers as if the file were scanned from its first token.
#pragma once

#include <string>
#include <vector>

#include <Eigen/Dense>

class claseLeerArchivo {
public:
    void setNombreArchivo(std::string nombre);

    int getNoEtiquetas(std::string etiqueta);
    int getEntero(std::string etiqueta);
    double getReal(std::string etiqueta);
    std::string getString(std::string etiqueta, int n);
    Eigen::MatrixXd getMatriz(std::string etiqueta, int columnas);
    std::vector<double> getMatrizEtiquetaRepetida(std::string etiqueta, int n, int k);
    std::vector<double> getFactoresEtiqueta(std::string etiqueta, int n, int k);
    std::vector<std::string> getNombresDeFactores(std::string etiqueta, int n, int k);

    static bool esNumero(const std::string& token);

private:
    std::string rutaArchivo;
};
