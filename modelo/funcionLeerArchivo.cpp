/*
 * Builds the whole model in a fixed order: nodes and their numbering, members, supports, point
 * loads and combinations, then sections, span loads, modelling options, links, seismic data,
 * second order, buckling, modes and viewer settings. The globals noNudos, noBarras, noCombos and
 * the pointer maps are set as each table is read, and later steps test them, so those steps must
 * stay after. Every problem is counted in one ErroresEntrada, whose total goes into the result.
 * The reader is local and is gone on return.
 */
#include "modelo/funcionLeerArchivo.h"

#include <iostream>

#include "modelo/ajustesVisor.h"
#include "modelo/cargaApoyosSecciones.h"
#include "modelo/cargaCargas.h"
#include "modelo/cargaCargasTramo.h"
#include "modelo/cargaCombos.h"
#include "modelo/cargaEnlaces.h"
#include "modelo/cargaModal.h"
#include "modelo/cargaModelado.h"
#include "modelo/cargaNudosBarras.h"
#include "modelo/cargaPandeo.h"
#include "modelo/cargaSegundoOrden.h"
#include "modelo/cargaSismo.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/etiquetasParecidas.h"
#include "modelo/globales.h"

namespace {

// std::endl flushes, so each progress line shows as soon as its step ends.
void progreso(const char* linea) { std::cout << linea << std::endl; }

// Members, sections and rolls; without a member table the section and roll
// blocks are still read so that every member they name is reported.
void cargarBarras(claseLeerArchivo& lector, const Eigen::MatrixXd& tablaBarras,
                  const Numeracion& nudos, const Numeracion& barras, ErroresEntrada& errores) {
    // noBarras is set from the member table by funcionLeerArchivo, so this must be called after
    // that.
    if (noBarras == 0) {
        aplicarSeccionesRectangulares(lector, barras);
        aplicarSeccionesGenericas(lector, barras);
        aplicarRotaciones(lector, barras);
        return;
    }
    crearBarras(tablaBarras, nudos, errores);
    progreso("transferencia de coord a barra[i] OK");
    aplicarSeccionesRectangulares(lector, barras);
    progreso("transferencia de secciones rect a barra[i] OK");
    // After the rectangular ones: a member listed in both ends generic.
    aplicarSeccionesGenericas(lector, barras);
    progreso("transferencia de secciones gen a barra[i] OK");
    // Unlike the branch without members, rolls here are read only when the tag appears.
    if (lector.getNoEtiquetas("rotacionBarra:") > 0) {
        aplicarRotaciones(lector, barras);
        progreso("transferencia de rotaciones de barra OK");
    }
}

}  // namespace

ModeloLeido funcionLeerArchivo(OpcionesLectura opciones) {
    ModeloLeido leido;
    leido.opciones = opciones;
    ErroresEntrada errores(nombreArchivo);
    claseLeerArchivo lector;
    lector.setNombreArchivo(nombreArchivo);
    // Reading goes on regardless: an empty reader finds no tags, so every table comes out with
    // zero rows.
    if (!lector.getArchivoLegible())
        std::cout << "No se puede leer el archivo de datos \"" << nombreArchivo
                  << "\"; el modelo queda sin nudos ni barras" << std::endl;
    leido.eco.encabezado = lector.getEncabezado();
    avisarEtiquetasParecidas(lector);

    // Each table is checked (and its problems reported) before its line.
    const Eigen::MatrixXd tablaNudos = leerTablaNudos(lector);
    // The member table is read with this node numbering, so nodes must be numbered first.
    const Numeracion nudos = numerar(tablaNudos, "nudos:", errores);
    noNudos = static_cast<int>(tablaNudos.rows());
    std::cout << "lectura de nudos OK Num Nudos = " << noNudos << std::endl;

    const Eigen::MatrixXd tablaBarras = leerTablaBarras(lector, nudos);
    const Numeracion barras = numerar(tablaBarras, "barras:", errores);
    noBarras = static_cast<int>(tablaBarras.rows());
    std::cout << "lectura de barras OK Num Barras = " << noBarras << std::endl;

    punteroNudos = nudos.puntero;
    progreso("punteros de nudos internos OK");
    if (noBarras != 0) {
        // Without members the previous map stays, as the viewer may still hold it.
        punteroBarras = barras.puntero;
        progreso("puntero de barras internas OK");
    }

    // Nodes exist before supports and point loads are attached to them.
    crearNudos(tablaNudos);
    progreso("transferencia de coord a nudos[i] OK");
    if (lector.getNoEtiquetas("apoyo:") > 0) {
        aplicarApoyos(lector, nudos, errores);
        progreso("transferencia de apoyos a nudo[i] OK");
    }
    if (lector.getNoEtiquetas("puntual:") > 0) {
        aplicarCargasPuntuales(lector, nudos, leido.eco.cargas);
        progreso("transferencia de cargas puntuales a nudo[i] OK");
    }
    leido.combinaciones = leerCombinaciones(lector);
    // Adds the combinations built from opciones.casos to those of "combo:"; noCombos counts both.
    agregarCombinacionesDeCasos(lector, opciones.casos, leido.combinaciones);
    // Refers into leido, whose combinations are not changed again in this function.
    const std::vector<Combinacion>& combinaciones = leido.combinaciones;
    noCombos = static_cast<int>(combinaciones.size());
    if (noCombos != 0) {
        aplicarCombosANudos(combinaciones);
        progreso("transferencia de combos a nudo[i] OK");
    }

    // Members come after node combinations and before every member load block, which needs them.
    cargarBarras(lector, tablaBarras, nudos, barras, errores);
    aplicarCargasDistribuidas(lector, barras, leido.eco.cargas);
    aplicarCargasTramo(lector, barras, leido.eco.cargas);
    aplicarModelado(lector, nudos, barras, combinaciones, leido.eco, errores);
    if (lector.getNoEtiquetas("enlace:") > 0) {
        leido.enlaces = leerEnlaces(lector, nudos, errores);
        std::cout << "lectura de enlaces OK Num Enlaces = " << leido.enlaces.size() << std::endl;
    }
    // Every load block is applied (or rejected) by now.
    leido.sismo = leerDatosSismicos(lector, errores);
    // leido.sismo is read first because both checks receive it.
    revisarCasosSismicos(leido.sismo, leido.eco.cargas, errores);
    revisarCasosDeCombinaciones(lector, combinaciones, leido.eco.cargas, leido.sismo, errores);
    // Runs only after every member load block has been recorded in leido.eco.cargas.
    aplicarCombosABarras(combinaciones, leido.eco.cargas);
    if (noCombos != 0) progreso("transferencia de combos a barra[i] OK");

    leido.segundoOrden = leerSegundoOrden(lector);
    leido.modosPandeo = leerPandeo(lector);
    leido.modales = leerDatosModales(lector, nudos);
    // Needs both the seismic cases and the modal data, so it follows both reads.
    exigirModos(leido.sismo, leido.modales, errores);
    leerAjustesVisor(lector);
    // The model is returned even with errors; only their count is kept.
    leido.errores = errores.cantidad();
    return leido;
}
