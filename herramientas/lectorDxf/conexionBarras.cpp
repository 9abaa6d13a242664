/*
 * Turns drawn lines into members by matching each end to a drawn point, then lists the members'
 * layers. conectarLineas calls puntoCoincidente on both ends of every line. A line is kept only
 * when both ends match, and its layer is appended in step with its new row, so barras and
 * capasBarras stay aligned.
 */
#include "conexionBarras.h"

#include <algorithm>

#include "tablaDxf.h"

double puntoCoincidente(const Eigen::MatrixXd& puntos, const Eigen::Vector3d& p) {
    // 0 can mean "no match" because extraerEntidades numbers points from 1.
    double numero = 0.0;
    for (Eigen::Index i = 0; i < puntos.rows(); ++i) {
        const Eigen::Vector3d q = puntos.block<1, 3>(i, 1).transpose();
        if (((p - q).array().abs() < toleranciaConexion).all()) {
            numero = puntos(i, 0);
        }
    }
    return numero;
}

BarrasDxf conectarLineas(const DibujoDxf& dibujo) {
    BarrasDxf resultado;
    for (Eigen::Index k = 0; k < dibujo.lineas.rows(); ++k) {
        const Eigen::RowVectorXd linea = dibujo.lineas.row(k);
        const double inicio = puntoCoincidente(dibujo.puntos, linea.segment<3>(1).transpose());
        const double final = puntoCoincidente(dibujo.puntos, linea.segment<3>(4).transpose());
        if (inicio == 0.0 || final == 0.0) {
            continue;
        }
        Eigen::RowVectorXd fila(3);
        fila << static_cast<double>(resultado.barras.rows() + 1), inicio, final;
        agregarFila(resultado.barras, fila);
        resultado.capasBarras.push_back(dibujo.capasLineas[static_cast<std::size_t>(k)]);
    }
    return resultado;
}

std::vector<std::string> listaDeCapas(const std::vector<std::string>& capasBarras) {
    std::vector<std::string> capas;
    for (const std::string& capa : capasBarras) {
        if (std::find(capas.begin(), capas.end(), capa) == capas.end()) {
            capas.push_back(capa);
        }
    }
    return capas;
}
