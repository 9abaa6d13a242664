// Loading of the model: progress lines, nodes, members, supports, sections,
// rolls, user-number maps, display settings and the reports of bad input.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cargarModelo.h"
#include "modelo/globales.h"

namespace {

// Every loaded quantity of nodes and members in one text, to compare models.
std::string resumenModelo() {
    // Reads the loader's globals, so it describes whatever model was loaded last and has to be
    // called right after cargarTexto. It writes the counts, then each node and each member in
    // internal order with internal numbering, supports, section values, roll and combination
    // matrices. Two equal strings therefore mean two loads built the same model row for row, not
    // merely the same set of user numbers.
    std::ostringstream r;
    r << noNudos << " nudos, " << noBarras << " barras, " << noCombos << " combos\n";
    for (const objNudo3d& n : nudo)
        r << "nudo " << n.getNoNudoUsuario() << " " << n.getNoNudoInterno() << " (" << n.getX()
          << "," << n.getY() << "," << n.getZ() << ") apoyo " << n.getApoyo().transpose()
          << " combos " << n.getCargasCombo() << "\n";
    for (objBarra3d& b : barra)
        r << "barra " << b.getNoBarraUsuario() << " " << b.getNudoInicioInterno() << "-"
          << b.getNudoFinalInterno() << " " << b.getNombreDeSeccion() << " A " << b.getArea()
          << " Iy " << b.getIy() << " E " << b.getModE() << " alfa " << b.getAlfaDeg()
          << " combos " << b.getMatrizCargasCombo() << "\n";
    return r.str();
}

// Whether one line of the output contains every fragment.
bool hayLineaCon(const std::string& salida, const std::vector<std::string>& fragmentos) {
    // Scans line by line, so a match needs every fragment on the same line. Fragments spread over
    // different warnings do not count. Empty output gives false; an empty fragment list matches
    // the first line.
    std::istringstream lineas(salida);
    for (std::string linea; std::getline(lineas, linea);) {
        bool todos = true;
        for (const std::string& f : fragmentos) todos = todos && linea.find(f) != std::string::npos;
        if (todos) return true;
    }
    return false;
}

// Counts occurrences of "Advertencia" anywhere in the text, not lines. "Error:" lines are not
// counted, so a test can expect zero warnings while errors are printed.
int contarAvisos(const std::string& salida) {
    int avisos = 0;
    // The search resumes at p + 1, so adjacent occurrences are each counted once.
    for (std::size_t p = salida.find("Advertencia"); p != std::string::npos;
         p = salida.find("Advertencia", p + 1))
        ++avisos;
    return avisos;
}

// Every display setting, so that a load prints no warning for a missing one.
const char* const ajustesCompletos =
    "precision: 2 escalaTexto: 0.2 escalaDeflexion: 50 escalaMy: 0.1 escalaMz: 0.1 "
    "escalaVy: 0.1 escalaVz: 0.1 escalaN: 0.1 escalaT: 0.1 escalaApoyo: 0.3 escalaCarga: 0.2\n";

}  // namespace

// No display settings are given, so the eleven warnings for missing ones follow the model steps.
// There is one for the integer precision: and ten for the real scales, in the order of
// ajustesCompletos.
TEST(Cargador, ImprimeLasLineasDeProgresoEnOrden) {
    const std::string salida = cargarTexto(
        "nudos: 1 0 0 0  2 0 0 3  3 4 0 3\n"
        "barras: 1 1 2  2 2 3\n"
        "apoyo: 1 1 1 1 1 1 1\n"
        "seccionRectangular: V 0.3 0.5 2.1e7 0.2 24 1 2\n"
        "puntual: L 10 0 0 0 0 0 2\n"
        "distribuidaLocalY: D -5 -5 2\n"
        "combo: ELU 1.2 D 1.6 L\n");
    // The order checked is fixed: node and member readings, both user-number maps, then the node
    // transfers, then the member transfers. The generic-section step is printed even though the
    // text has no seccionGenerica block.
    EXPECT_EQ(salida,
              "lectura de nudos OK Num Nudos = 3\n"
              "lectura de barras OK Num Barras = 2\n"
              "punteros de nudos internos OK\n"
              "puntero de barras internas OK\n"
              "transferencia de coord a nudos[i] OK\n"
              "transferencia de apoyos a nudo[i] OK\n"
              "transferencia de cargas puntuales a nudo[i] OK\n"
              "transferencia de combos a nudo[i] OK\n"
              "transferencia de coord a barra[i] OK\n"
              "transferencia de secciones rect a barra[i] OK\n"
              "transferencia de secciones gen a barra[i] OK\n"
              "transferencia de cargas Locales en Y a barra[i] OK\n"
              "transferencia de combos a barra[i] OK\n"
              "Advertencia: no se encontró ningún entero con etiqueta precision:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaTexto:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaDeflexion:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaMy:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaMz:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaVy:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaVz:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaN:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaT:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaApoyo:\n"
              "Advertencia: no se encontró ningún real con etiqueta escalaCarga:\n");
}

TEST(Cargador, SinBarrasNoImprimeLosPasosDeBarras) {
    // ajustesCompletos suppresses the setting warnings, so the whole output can be compared
    // exactly.
    const std::string salida = cargarTexto(std::string("nudos: 1 0 0 0\n") + ajustesCompletos);
    // "lectura de barras" still prints with 0. The member map line and every member transfer line
    // are left out when there are no members.
    EXPECT_EQ(salida,
              "lectura de nudos OK Num Nudos = 1\n"
              "lectura de barras OK Num Barras = 0\n"
              "punteros de nudos internos OK\n"
              "transferencia de coord a nudos[i] OK\n");
    EXPECT_EQ(noBarras, 0);
    EXPECT_TRUE(barra.empty());
}

// The same model written twice: blocks in another order, spread over other
// lines, with free text between them, and the rectangular section of member 2
// overridden by a generic one placed before it.
TEST(Cargador, ElOrdenDeLosBloquesYElTextoLibreNoCambianElModelo) {
    // Reference layout: each block on one line, rectangular section before generic. Member 7 is
    // named in both section blocks.
    const std::string modelo1 =
        "nudos: 10 0 0 0 20 0 0 3 30 4 0 3\n"
        "barras: 5 10 20 7 20 30\n"
        "apoyo: 1 1 1 1 1 1 10\n"
        "seccionRectangular: V 0.3 0.5 2.1e7 0.2 24 5 7\n"
        "seccionGenerica: G 0.02 1e-4 2e-4 3e-5 2e8 0.3 78 7\n"
        "rotacionBarra: 30 5\n"
        "puntual: L 10 0 0 0 0 0 20\n"
        "combo: C1 1.5 L\n";
    // The same data with a title line, trailing words after blocks, values continued on later
    // lines, and the blocks shuffled. The generic block comes before the rectangular one, yet
    // member 7 still ends with G (checked below).
    const std::string modelo2 =
        "Portico de prueba (kN, m)\n"
        "combo: C1 1.5 L fin\n"
        "seccionGenerica: G 0.02 1e-4 2e-4 3e-5 2e8 0.3 78 7 secciones de hormigon\n"
        "rotacionBarra:\n 30\n 5\n"
        "barras: 5 10 20\n 7 20 30 columnas y viga\n"
        "puntual: L 10 0 0 0 0 0 20 viento\n"
        "nudos:\n10 0 0 0\n20 0 0 3\n30 4 0 3\n"
        "apoyo: 1 1 1 1 1 1 10 base\n"
        "seccionRectangular: V 0.3 0.5 2.1e7 0.2 24 5 7\n";
    cargarTexto(modelo1);
    const std::string resumen1 = resumenModelo();
    cargarTexto(modelo2);
    // Equal summaries show that neither block order nor free text changes node rows, member rows
    // or any loaded value.
    EXPECT_EQ(resumenModelo(), resumen1);

    // user numbers 10, 20, 30 are rows 0, 1, 2 and the map covers 0 .. 30
    ASSERT_EQ(noNudos, 3);
    // The map is indexed by user number, so its size is the largest user number plus one: 30 + 1 =
    // 31.
    EXPECT_EQ(punteroNudos.size(), 31);
    EXPECT_EQ(punteroNudos(10), 0);
    EXPECT_EQ(punteroNudos(30), 2);
    // Unused user numbers hold 0, the same value as a real row 0. The map alone cannot tell a
    // missing node from the first one.
    EXPECT_EQ(punteroNudos(15), 0);
    // Largest member number 7 gives size 8; member 7 is the second row, 1.
    EXPECT_EQ(punteroBarras.size(), 8);
    EXPECT_EQ(punteroBarras(7), 1);
    // Degrees of freedom start at 1, six per node, so row 2 begins at 2 * 6 + 1 = 13.
    EXPECT_EQ(nudo[2].getGdl()(0), 13);
    EXPECT_DOUBLE_EQ(nudo[1].getZ(), 3.0);
    EXPECT_EQ(barra[1].getNudoInicioInterno(), 1);
    EXPECT_EQ(barra[1].getNudoFinalInterno(), 2);
    EXPECT_EQ(barra[1].getNudoInicioUsuario(), 20);
    EXPECT_EQ(barra[0].getNombreDeSeccion(), "V");
    EXPECT_DOUBLE_EQ(barra[0].getArea(), 0.3 * 0.5);
    EXPECT_EQ(barra[1].getNombreDeSeccion(), "G");
    EXPECT_DOUBLE_EQ(barra[1].getArea(), 0.02);
    // Member 5 has a roll of 30, giving 120. Member 7 has none and keeps only the 90.
    EXPECT_DOUBLE_EQ(barra[0].getAlfaDeg(), 30.0 + 90.0);  // roll plus the fixed quarter turn
    EXPECT_DOUBLE_EQ(barra[1].getAlfaDeg(), 90.0);
}

// Node 2 is fixed by the first block, then named again as pinned. The later block replaces the
// whole vector rather than combining with it. Node 3 is never named and keeps zeros.
TEST(Cargador, ElUltimoApoyoDeUnNudoEsElQueCuenta) {
    cargarTexto("nudos: 1 0 0 0 2 1 0 0 3 2 0 0\n"
                "apoyo: 1 1 1 1 1 1 1 2\n"
                "apoyo: 1 1 1 0 0 0 2\n");
    Eigen::VectorXi empotrado = Eigen::VectorXi::Ones(6), articulado(6);
    articulado << 1, 1, 1, 0, 0, 0;
    EXPECT_EQ(nudo[0].getApoyo(), empotrado);
    EXPECT_EQ(nudo[1].getApoyo(), articulado);
    EXPECT_EQ(nudo[2].getApoyo(), Eigen::VectorXi::Zero(6));
}

// Each row gives the settings text and the values expected after loading one node with it. The
// defaults are precision 3, escalaDeflexion 100, escalaN 0.01 and escalaApoyo 0.
TEST(Cargador, AjustesDeVisualizacion) {
    struct Caso {
        std::string texto;
        int precision;
        double escalaDef, escalaN, escalaApoyo;
    };
    // As the rows show: 2.9 becomes precision 2, a deflection scale of 0 or -5 keeps 100, and a
    // repeated escalaN keeps the later 0.07.
    const std::vector<Caso> casos = {
        {"", 3, 100, 0.01, 0},
        {"precision: 0 escalaDeflexion: 250 escalaApoyo: 0.3", 0, 250, 0.01, 0.3},
        {"precision: 2.9 escalaDeflexion: 0", 2, 100, 0.01, 0},
        {"precision: -1 escalaDeflexion: -5", 3, 100, 0.01, 0},
        {"precision: -4 escalaN: 0.05 escalaN: 0.07", -4, 100, 0.07, 0},
        // values that are not numbers keep the defaults (and are reported)
        {"precision: dos escalaDeflexion: e escalaN: 1e999", 3, 100, 0.01, 0},
    };
    for (const Caso& c : casos) {
        // Sentinels set before the load must come back as 0.15, 0.02 and 0.1. These settings are
        // absent from every case, so this proves each load restores all defaults.
        escalaTexto = escalaMy = escalaCarga = -7;  // the load resets every setting
        cargarTexto("nudos: 1 0 0 0\n" + c.texto);
        EXPECT_EQ(precision, c.precision) << c.texto;
        EXPECT_DOUBLE_EQ(escalaDef, c.escalaDef) << c.texto;
        EXPECT_DOUBLE_EQ(escalaN, c.escalaN) << c.texto;
        EXPECT_DOUBLE_EQ(escalaApoyo, c.escalaApoyo) << c.texto;
        EXPECT_DOUBLE_EQ(escalaTexto, 0.15) << c.texto;
        EXPECT_DOUBLE_EQ(escalaMy, 0.02) << c.texto;
        EXPECT_DOUBLE_EQ(escalaCarga, 0.1) << c.texto;
    }
    // Repeated without nodes so the output can be checked. Each bad token is quoted in its
    // warning.
    const std::string salida = cargarTexto("precision: dos escalaDeflexion: e escalaN: 1e999");
    EXPECT_TRUE(hayLineaCon(salida, {"Advertencia", "precision:", "\"dos\""})) << salida;
    EXPECT_TRUE(hayLineaCon(salida, {"Advertencia", "escalaDeflexion:", "\"e\""})) << salida;
    EXPECT_TRUE(hayLineaCon(salida, {"Advertencia", "escalaN:", "\"1e999\""})) << salida;
    // The overflowing 1e999 is reported as a bad value, not as a missing tag.
    EXPECT_FALSE(hayLineaCon(salida, {"no se encontró", "escalaN:"})) << salida;
}

// Each row: a model with one fault, the fragments of the warning line that
// names it, and the rest of the model, which is still loaded.
TEST(Cargador, ReferenciasInexistentesSeAvisanYSeOmiten) {
    // Nodes 1, 2 and 5, so the node map covers 0 .. 5. Both members get section V.
    const std::string base =
        "nudos: 1 0 0 0 2 0 0 3 5 4 0 3\n"
        "barras: 1 1 2 2 2 5\n"
        "seccionRectangular: V 0.3 0.5 2.1e7 0.2 24 1 2\n";
    struct Caso {
        std::string texto;
        std::vector<std::string> aviso;
    };
    // Every case first fixes node 1 with a valid reference, then adds one bad reference. The
    // faulty number must appear in the warning as written, except 1e300, which is echoed as
    // 1e+300.
    const std::vector<Caso> casos = {
        {"apoyo: 1 1 1 1 1 1 1 99", {"apoyo:", "nudo 99"}},
        {"apoyo: 1 1 1 1 1 1 1 -1", {"apoyo:", "nudo -1"}},
        // 3 lies inside the map (0 .. 5) but no node has it
        {"apoyo: 1 1 1 1 1 1 1 3", {"apoyo:", "nudo 3"}},
        {"apoyo: 1 1 1 1 1 1 1 2000000000", {"apoyo:", "nudo 2000000000"}},
        {"apoyo: 1 1 1 1 1 1 1 1e300", {"apoyo:", "nudo 1e+300"}},
        {"apoyo: 1 1 1 1 1 1 1 puntual: D 0 0 -1 0 0 0 4", {"puntual:", "D", "nudo 4"}},
        {"apoyo: 1 1 1 1 1 1 1 seccionGenerica: G 1 1 1 1 1 0.2 0 3",
         {"seccionGenerica:", "G", "barra 3"}},
        {"apoyo: 1 1 1 1 1 1 1 rotacionBarra: 90 0", {"rotacionBarra:", "barra 0"}},
        {"apoyo: 1 1 1 1 1 1 1 distribuidaLocalY: W -2 -4 8", {"distribuidaLocalY:", "W", "barra 8"}},
        {"apoyo: 1 1 1 1 1 1 1 distribuidaGlobal: W 1 1 0 0 -1 -2",
         {"distribuidaGlobal:", "W", "barra -2"}},
    };
    for (const Caso& c : casos) {
        // ajustesCompletos keeps setting warnings out, so exactly one warning, the fault, is
        // expected.
        const std::string salida = cargarTexto(base + c.texto + "\n" + ajustesCompletos);
        std::vector<std::string> aviso = c.aviso;
        aviso.insert(aviso.begin(), "Advertencia");
        EXPECT_TRUE(hayLineaCon(salida, aviso)) << c.texto << "\n" << salida;
        EXPECT_EQ(contarAvisos(salida), 1) << c.texto << "\n" << salida;
        // the valid reference of the same block and the rest of the model are loaded
        ASSERT_EQ(noNudos, 3) << c.texto;
        EXPECT_EQ(noBarras, 2) << c.texto;
        // Only node 1 is fixed and both members keep V. A bad reference is skipped without
        // touching valid rows of the same block or any other block.
        EXPECT_EQ(nudo[0].getApoyo(), Eigen::VectorXi::Ones(6)) << c.texto;
        EXPECT_EQ(nudo[1].getApoyo(), Eigen::VectorXi::Zero(6)) << c.texto;
        EXPECT_EQ(nudo[2].getApoyo(), Eigen::VectorXi::Zero(6)) << c.texto;
        EXPECT_EQ(barra[0].getNombreDeSeccion(), "V") << c.texto;
        EXPECT_EQ(barra[1].getNombreDeSeccion(), "V") << c.texto;
    }
}

TEST(Cargador, FilasDeTablasConNumerosInvalidosSeAvisanYSeOmiten) {
    struct Caso {
        std::string texto;
        std::vector<std::string> aviso;
        int nudos, barras;
    };
    // Each row leaves nodes 1 and 2 and member 1 as the only valid data. The user numbers checked
    // include 2000000000, a negative, the member 10000001 and references to end nodes that do not
    // exist.
    const std::vector<Caso> casos = {
        // a huge number would size the map beyond memory
        {"nudos: 1 0 0 0 2000000000 1 0 0 2 0 0 3 barras: 1 1 2", {"nudos:", "2000000000"}, 2, 1},
        {"nudos: 1 0 0 0 -3 1 0 0 2 0 0 3 barras: 1 1 2", {"nudos:", "-3"}, 2, 1},
        {"nudos: 1 0 0 0 2 0 0 3 barras: 1 1 2 10000001 2 1", {"barras:", "10000001"}, 2, 1},
        // a member whose end node does not exist is left out
        {"nudos: 1 0 0 0 2 0 0 3 barras: 1 1 2 2 2 9", {"barras:", "barra 2", "nudo 9"}, 2, 1},
        {"nudos: 1 0 0 0 2 0 0 3 barras: 1 1 2 2 -1 1", {"barras:", "barra 2", "nudo -1"}, 2, 1},
    };
    for (const Caso& c : casos) {
        const std::string salida = cargarTexto(c.texto + "\n" + ajustesCompletos);
        std::vector<std::string> aviso = c.aviso;
        aviso.insert(aviso.begin(), "Advertencia");
        EXPECT_TRUE(hayLineaCon(salida, aviso)) << c.texto << "\n" << salida;
        EXPECT_EQ(noNudos, c.nudos) << c.texto;
        EXPECT_EQ(noBarras, c.barras) << c.texto;
        // The maps are sized from the accepted rows only: largest node 2 gives 3, member 1 gives
        // 2. A rejected huge number never grows them.
        EXPECT_LE(punteroNudos.size(), 3) << c.texto;
        EXPECT_LE(punteroBarras.size(), 2) << c.texto;
        ASSERT_EQ(barra.size(), 1u) << c.texto;
        // The surviving member still joins rows 0 and 1, so skipping a row does not shift the
        // internal numbering.
        EXPECT_EQ(barra[0].getNudoInicioInterno(), 0) << c.texto;
        EXPECT_EQ(barra[0].getNudoFinalInterno(), 1) << c.texto;
    }
}

// A repeated number is an error naming both rows. The map keeps the later
// row; the earlier node keeps the DOFs of its own row, so no two nodes share
// degrees of freedom.
TEST(Cargador, NumeroRepetidoEsUnErrorYLaUltimaFilaLoConserva) {
    // User node 4 is in rows 0 and 2, and member 3 in rows 0 and 1.
    const std::string salida =
        cargarTexto("nudos: 4 0 0 0 7 1 0 0 4 2 0 0\n"
                    "barras: 3 4 7 3 7 4\n"
                    "apoyo: 1 1 1 1 1 1 4\n");
    // The error quotes both rows as written in the file.
    EXPECT_TRUE(hayLineaCon(salida, {"Error:", "nudos: el número 4 está en 2 filas, «4 0 0 0» y "
                                               "«4 2 0 0»"}))
        << salida;
    EXPECT_TRUE(hayLineaCon(salida, {"Error:", "barras: el número 3 está en 2 filas, «3 4 7» y "
                                               "«3 7 4»"}))
        << salida;
    ASSERT_EQ(noNudos, 3);
    // The map keeps the later row, 2.
    EXPECT_EQ(punteroNudos(4), 2);
    // Row 0 keeps DOF 1 and row 2 starts at 2 * 6 + 1 = 13, so the degrees of freedom stay
    // distinct.
    EXPECT_EQ(nudo[0].getGdl()(0), 1);
    EXPECT_EQ(nudo[2].getGdl()(0), 13);
    // The support on user node 4 goes through the map, so only row 2 receives it.
    EXPECT_EQ(nudo[2].getApoyo(), Eigen::VectorXi::Ones(6));
    EXPECT_EQ(nudo[0].getApoyo(), Eigen::VectorXi::Zero(6));
    EXPECT_EQ(punteroBarras(3), 1);
    // Member 3 resolves to row 1, whose end node 4 is again looked up through the map, giving row
    // 2.
    EXPECT_EQ(barra[1].getNudoFinalInterno(), 2);
}

TEST(Cargador, ArchivoIlegibleOModeloVacioNoRompeNada) {
    const std::string salida = cargarArchivo("/no/existe/modelo.txt");
    // rfind at position 0 checks that the output starts with the unreadable-file message.
    EXPECT_EQ(salida.rfind("No se puede leer el archivo de datos \"/no/existe/modelo.txt\"", 0),
              0u)
        << salida;
    // Loading still continues after that message and reports zero nodes.
    EXPECT_NE(salida.find("lectura de nudos OK Num Nudos = 0"), std::string::npos);
    EXPECT_EQ(noNudos, 0);
    EXPECT_EQ(noBarras, 0);
    EXPECT_EQ(noCombos, 0);
    // The counts and maps are empty and the display settings are back to their defaults.
    EXPECT_EQ(punteroNudos.size(), 0);
    EXPECT_DOUBLE_EQ(escalaDef, 100.0);

    // loads, sections and combinations without any node or member
    const std::string sinModelo = cargarTexto(
        "apoyo: 1 1 1 1 1 1 1 puntual: D 1 0 0 0 0 0 1 seccionRectangular: V 1 1 1 0.2 0 1 "
        "rotacionBarra: 10 1 distribuidaLocalT: D 1 1 combo: C 1 D");
    EXPECT_EQ(noCombos, 1);
    EXPECT_TRUE(hayLineaCon(sinModelo, {"Advertencia", "apoyo:", "nudo 1"})) << sinModelo;
    EXPECT_TRUE(hayLineaCon(sinModelo, {"Advertencia", "rotacionBarra:", "barra 1"}));
    EXPECT_TRUE(hayLineaCon(sinModelo, {"Advertencia", "distribuidaLocalT:", "barra 1"}));
}

// Impossible section values are warned about but still applied to the members.
TEST(Cargador, ValoresImposiblesDeSeccionSeAvisanYSeGuardan) {
    const std::string salida = cargarTexto(
        "nudos: 1 0 0 0 2 0 0 3 barras: 1 1 2 2 1 2\n"
        "seccionRectangular: R -0.3 0.5 2.1e7 0.2 24 1\n"
        "seccionGenerica: G 0.02 0 2e-4 3e-5 -2e8 0.5 78 2\n"
        "seccionGenerica: H 0.02 1e-4 2e-4 3e-5 2e8 -1 78 2\n");
    EXPECT_TRUE(hayLineaCon(salida, {"Advertencia", "seccionRectangular:", "R", "b = -0.3"}));
    // One warning line names every bad value of section G. Its E of -2e8 is checked only by its
    // leading "E = -2".
    EXPECT_TRUE(hayLineaCon(salida, {"Advertencia", "seccionGenerica:", "G", "Iy = 0", "E = -2"}));
    // A Poisson ratio of 0.5 raises no warning; -1 in H does.
    EXPECT_FALSE(hayLineaCon(salida, {"sección G", "poisson"})) << salida;  // 0.5 is allowed
    EXPECT_TRUE(hayLineaCon(salida, {"Advertencia", "seccionGenerica:", "H", "poisson = -1"}));
    // The negative width is kept: area = -0.3 * 0.5.
    EXPECT_DOUBLE_EQ(barra[0].getArea(), -0.3 * 0.5);
    // Member 2 is named by both G and H. The later block, H, sets E to 2e8, although G gave -2e8.
    EXPECT_DOUBLE_EQ(barra[1].getModE(), 2e8);  // H, the later block, wins
}

TEST(Cargador, BloquesIncompletosYTokensSinNumeroSeAvisan) {
    struct Caso {
        std::string texto;
        std::vector<std::string> aviso;
    };
    // Each row is a block cut short or holding a non-number token: six support numbers, a section
    // without members, a point load with three components, a node row with "-" and an empty combo.
    const std::vector<Caso> casos = {
        {"apoyo: 1 1 1 1 1 1", {"apoyo:", "6 números"}},
        {"seccionRectangular: V 0.3 0.5 2.1e7 0.2 24", {"seccionRectangular:", "V"}},
        {"puntual: D 0 0 -10", {"puntual:", "D"}},
        {"nudos: 3 - 0 0", {"nudos:", "\"-\""}},
        {"combo:", {"combo:", "último"}},
    };
    for (const Caso& c : casos) {
        // The incomplete block is placed last, after a valid model and full settings.
        const std::string salida =
            cargarTexto(std::string("nudos: 1 0 0 0 2 0 0 3 barras: 1 1 2\n") + ajustesCompletos + c.texto);
        std::vector<std::string> aviso = c.aviso;
        aviso.insert(aviso.begin(), "Advertencia");
        EXPECT_TRUE(hayLineaCon(salida, aviso)) << c.texto << "\n" << salida;
        // A bad trailing block does not remove the member loaded before it.
        EXPECT_EQ(noBarras, 1) << c.texto;
    }
}

TEST(Cargador, LosEjemplosCarganSinAdvertencias) {
    struct Caso {
        const char* archivo;
        int nudos, barras, combos;
    };
    // Each case gives the expected counts of nodes, members and combinations for one example file.
    for (const Caso c : {Caso{"portico.txt", 4, 3, 4}, Caso{"edificio.txt", 27, 42, 5}}) {
        const std::string salida = cargarArchivo(std::string(VELMORA_EJEMPLOS) + "/" + c.archivo);
        // The example files must load with no warning at all.
        EXPECT_EQ(contarAvisos(salida), 0) << c.archivo << "\n" << salida;
        EXPECT_EQ(noNudos, c.nudos) << c.archivo;
        EXPECT_EQ(noBarras, c.barras) << c.archivo;
        EXPECT_EQ(noCombos, c.combos) << c.archivo;
        // Every member of each example must end with a section assigned.
        for (objBarra3d& b : barra) EXPECT_TRUE(b.getBoolSeccion()) << c.archivo;
    }
}
