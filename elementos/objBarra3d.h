// A straight prismatic 3D frame member (Euler-Bernoulli beam-column, or
// Timoshenko when it is given shear areas) between a start node and an end
// node, twelve DOFs. It owns its geometry, section,
// material, loads per case and per combination and, after the analysis, its end
// displacements, end forces and the coefficients of its elastic curves.
//
// Local axes: x from the start node to the end node; y and z the principal axes
// of the section, fixed by the angles beta, gamma and the roll alfa.
// Local DOF order: u, v, w, thx, thy, thz at the start node, then at the end node.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "elementos/cargasTramo.h"
#include "elementos/condensacion.h"
#include "elementos/curvaElastica.h"
#include "elementos/esfuerzos.h"
#include "elementos/estacionesBarra.h"
#include "elementos/listaNombres.h"
#include "elementos/tablaCargas.h"
#include "elementos/tipoMasa.h"

class objBarra3d {
public:
    objBarra3d();
    objBarra3d(objBarra3d&&) = default;
    objBarra3d& operator=(objBarra3d&&) = default;
    objBarra3d(const objBarra3d&) = default;
    objBarra3d& operator=(const objBarra3d&) = default;

    // --- identity, end nodes, geometry, transformation, DOFs ---
    void resetFlags();
    void setNoBarraInterna(int n);
    int getNoBarraInterna() const;
    void setNoBarraUsuario(int n);
    int getNoBarraUsuario() const;
    void setNudoInicio(int interno, double x, double y, double z);
    void setNudoFinal(int interno, double x, double y, double z);
    void setNudoInicioUsuario(int n);
    void setNudoFinalUsuario(int n);
    int getNudoInicioInterno() const;
    int getNudoFinalInterno() const;
    int getNudoInicioUsuario() const;
    int getNudoFinalUsuario() const;
    double getXi() const;
    double getYi() const;
    double getZi() const;
    double getXf() const;
    double getYf() const;
    double getZf() const;
    void calcLongitudesAngulos();
    double getLongitud() const;
    void setRotacion(double thetaGrados);
    double getAlfa() const;
    double getBeta() const;
    double getGamma() const;
    double getAlfaDeg() const;
    double getBetaDeg() const;
    double getGammaDeg() const;
    Eigen::MatrixXd getT();
    // T m and Tt m for a table m of end vectors in local DOF order (12 rows).
    Eigen::MatrixXd aLocales(const Eigen::MatrixXd& globales);
    Eigen::MatrixXd aGlobales(const Eigen::MatrixXd& locales);
    Eigen::VectorXi getGdl();

    // --- section and material ---
    void setSeccionRectangular(double b, double h);
    void setSeccionGenerica(double area, double inerciaY, double inerciaZ, double modJ);
    // G = E / (2 (1 + nu)), replacing any G given before.
    void setModuloEyPoisson(double modE, double nu);
    // A shear modulus of the member's own (timber, composites, a section given
    // by its own torsion constant): used in torsion and in shear deformation
    // until the next setModuloEyPoisson. E and nu stay as they are.
    void setModuloG(double modG);
    void setPesoEspecifico(double peso);
    double getPesoEspecifico() const;
    void setNombreDeSeccion(std::string nombre);
    std::string getNombreDeSeccion() const;
    bool getBoolSeccion() const;
    // Section properties and E, G given: without them the member has no
    // stiffness and the analysis leaves it out with its loads.
    bool tieneSeccionYMaterial() const;
    Eigen::MatrixXd getPerimetroSeccion() const;
    double getArea() const;
    double getIy() const;
    double getIz() const;
    double getModE() const;
    double getModG() const;
    double getModJ() const;
    // Polar moment of the section about its axis: what turns with a twist
    // (rotary inertia, the axial force's pull on twisted fibres). J, the
    // torsion constant of the stiffness, equals it only for a circle.
    double getIp() const;

    // --- shear deformation (Timoshenko) ---
    // Effective shear areas for shear along local y (bending in the x-y plane,
    // with Iz) and along local z (with Iy). A later call replaces an earlier
    // one; an area of 0 leaves that plane without shear deformation.
    void setAreasCortante(double asy, double asz);
    bool tieneAreasCortante() const;
    double getAreaCortanteY() const { return areaCortanteY; }
    double getAreaCortanteZ() const { return areaCortanteZ; }
    // Phi = 12 E I / (G As L^2) of each plane: 0 without shear area.
    double getPhiY() const;
    double getPhiZ() const;

    // --- stiffness ---
    Eigen::MatrixXd getKLocal();
    Eigen::MatrixXd getKGlobal();

    // --- mass (density = specific weight / g) ---
    Eigen::MatrixXd getMasaLocal(double g, TipoMasa tipo) const;
    Eigen::MatrixXd getMasaGlobal(double g, TipoMasa tipo);

    // --- loads, combinations, equivalent nodal loads ---
    void setDistribuidaLocalX(std::string nombreCarga, double px1, double px2);
    void setDistribuidaLocalY(std::string nombreCarga, double qy1, double qy2);
    void setDistribuidaLocalZ(std::string nombreCarga, double qz1, double qz2);
    void setDistribuidaLocalT(std::string nombreCarga, double t);
    void setDistribuidaGlobal(std::string nombreCarga, double q1, double q2, double dX, double dY,
                              double dZ);
    void setCombo(std::string nombreCombo, double factor, std::string nombreCarga);
    std::vector<std::string> getEtiquetasCombo() const;
    Eigen::MatrixXd getMatrizCargasCombo() const;
    double getFxIniCombo(int j) const;
    double getFxFinCombo(int j) const;
    double getFyIniCombo(int j) const;
    double getFyFinCombo(int j) const;
    double getFzIniCombo(int j) const;
    double getFzFinCombo(int j) const;
    double getTCombo(int j) const;
    Eigen::MatrixXd getCargasEquivalentesLocales();
    Eigen::MatrixXd getCargasEquivalentesGlobales();

    // --- loads on part of the member: a, b from the start node ---
    // Expected (the loader checks them): 0 <= a <= L; a < b <= L; a direction
    // that is not zero. Forces and moments in local axes, or in global axes for
    // the Global ones; the intensity of a global-direction load is per unit of
    // true length, split among the local axes like setDistribuidaGlobal.
    void setPuntualBarra(std::string nombreCarga, double a, double Px, double Py, double Pz,
                         double Mx, double My, double Mz);
    void setPuntualBarraGlobal(std::string nombreCarga, double a, double PX, double PY,
                               double PZ, double MX, double MY, double MZ);
    void setDistribuidaParcial(std::string nombreCarga, double a, double b, double qx1,
                               double qy1, double qz1, double qx2, double qy2, double qz2);
    void setDistribuidaParcialGlobal(std::string nombreCarga, double a, double b, double q1,
                                     double q2, double dX, double dY, double dZ);
    // Coefficient of expansion, depths along local y and z, changes of the
    // faces on the +y, -y, +z and -z sides (see TemperaturaTramo for the signs).
    void setTemperatura(std::string nombreCarga, double alfa, double hy, double hz,
                        double dTyMas, double dTyMenos, double dTzMas, double dTzMenos);
    bool tieneCargasTramo() const;
    // The span loads of combination j, each with its factor (local axes).
    CargasTramo getCargasTramoCombo(int j) const;

    // --- end forces and internal-force functions ---
    // U: the structure displacement table, one row per DOF, one column per combination.
    void setDesplazamientos(const Eigen::MatrixXd& U);
    // Whether U has rows for the member's twelve DOFs: after an analysis, whether
    // the member entered it.
    bool gdlDentroDe(const Eigen::MatrixXd& U) const;
    // Whether the member holds the results of a setDesplazamientos.
    bool tieneResultados() const { return hecho(estCurvas); }
    // Drops what the member forms per combination: equivalent loads, end
    // displacements and forces, elastic curves (the combined loads stay). The
    // equivalent loads are formed again on request, the rest by the next
    // setDesplazamientos. With hundreds of combinations these tables are most of
    // a model's memory; the batch envelopes keep them for one member at a time.
    void liberarCombinaciones();
    void calcConstantesY();
    void calcConstantesZ();
    Eigen::MatrixXd getFuerzasExtremos();
    // Row 0 the n stations from 0 to L, row 1 the internal force at each; at
    // every point load of combination j two more columns at its position, the
    // value just before it and just after (see estacionesBarra).
    Eigen::MatrixXd getSolicitacionAxial(int j, int n);
    Eigen::MatrixXd getSolicitacionT(int j, int n);
    Eigen::MatrixXd getSolicitacionVy(int j, int n) const;
    Eigen::MatrixXd getSolicitacionMy(int j, int n) const;
    Eigen::MatrixXd getSolicitacionVz(int j, int n) const;
    Eigen::MatrixXd getSolicitacionMz(int j, int n) const;
    double getXVYcero(int j);
    double getXVZcero(int j);
    double getMymax(int j);
    double getMzmax(int j);
    // Any internal force at x (0 <= x <= L) of combination j; zero for a
    // combination the member does not have. Under a point load the value
    // after it, but at x = 0 the value before (ladoEnBarra), so that both
    // ends read the end forces; or the side named.
    double getSolicitacion(int j, Esfuerzo e, double x);
    double getSolicitacion(int j, Esfuerzo e, double x, Lado lado);
    // Exact: the ends, both sides of every point load and, piece by piece
    // between load points, where the derivative vanishes.
    Extremos getExtremos(int j, Esfuerzo e);

    // --- deflected shape (stations as for the internal forces) ---
    Eigen::MatrixXd getBarraDeformada(int j, int n, double escala) const;
    // The same for twelve end displacements in global axes (a mode shape, say)
    // and no load along the member.
    Eigen::MatrixXd getFormaBarra(const Eigen::VectorXd& extremosGlobales, int n);

    // --- end releases (static condensation) ---
    // true = released, in local DOF order. Releases of a later call add to
    // those already given.
    void setLiberaciones(const std::array<bool, 12>& liberados);
    std::array<bool, 12> getLiberaciones() const;
    bool tieneLiberaciones() const;
    // Released DOFs (local indices) that move without any force: the member's
    // own mechanism (free to spin about its axis, hinged in a plane at both
    // ends and at one of its translations...). Empty when its releases leave
    // it stable.
    std::vector<int> getMecanismoLiberaciones() const;
    // Whether the member releases the three rotations of one end (0 start,
    // 1 end): both bending rotations there and the torsion at either end, as a
    // truss member does.
    bool getGirosLiberados(int extremo) const;

    // --- second order: the geometric stiffness Kg of the axial force ---
    // N is the axial force, tension positive. While the analysis iterates:
    // Ke + Kg(N) in global axes (condensed like kLocal when the member has
    // releases), column j of the equivalent nodal loads in global axes
    // condensed with it, and the axial force at the start node (span loads
    // included) that column j of the structure displacements U gives.
    Eigen::MatrixXd getKGlobal(double N);
    // Kg(N) alone in global axes, condensed at released ends with the elastic
    // condensation (condensadaConLaElastica): the buckling problem's matrix.
    Eigen::MatrixXd getKgGlobal(double N);
    Eigen::VectorXd getCargasEquivalentesGlobales(int j, double N);
    double getAxilInicio(const Eigen::MatrixXd& U, int j, double N);
    // The axial force of every combination whose Kg the results use (released
    // displacements, end forces (Ke + Kg) d - feq, diagrams); given before
    // setDesplazamientos. Empty, the default, is first order.
    void setAxilesSegundoOrden(const Eigen::VectorXd& N);

private:
    void actualizarRotaciones();
    // R = rotAlfa rotBeta rotGamma from the current turns (v_local = R v_global).
    Eigen::Matrix3d rotacionActual() const;
    // T's block, formed on the first request and kept like T.
    const Eigen::Matrix3d& bloqueDeT();
    // kLocal without the notices of getKLocal: zero for a member that cannot be
    // stiff, condensed when the member has releases.
    Eigen::MatrixXd matrizKLocal() const;
    // The full 12 x 12 table, before any release.
    Eigen::MatrixXd matrizKSinLiberar() const;
    Eigen::MatrixXd rigidezAGlobales(const Eigen::MatrixXd& kLocal);
    // Kg(N) and Ke + Kg(N), before any release; Ke + Kg of the axial force
    // of combination j (Ke alone in first order).
    Eigen::MatrixXd matrizKg(double N) const;
    // A member without section, material or length has no stiffness of either kind.
    bool puedeSerRigida() const { return tieneSeccionYMaterial() && longitud != 0; }
    Eigen::MatrixXd matrizKSinLiberar(double N) const;
    bool conSegundoOrden(Eigen::Index j) const { return j < axilesSegundoOrden.size(); }
    Eigen::MatrixXd rigidezSinLiberarCombo(Eigen::Index j) const;
    // Kg d of combination j, local axes: the part of the end forces that the
    // elastic curves do not carry.
    Eigen::VectorXd fuerzasGeometricas(Eigen::Index j) const;
    // The curve of a bending plane with the second-order terms of combination j.
    void agregarSegundoOrden(curvaElastica& c, int j, Componente plano) const;
    // Static condensation (elementos/condensacion.h) of the member's releases:
    // the stiffness onto the connected DOFs; the equivalent loads likewise,
    // keeping what the released DOFs take of them; the released end
    // displacements recovered from the connected ones.
    Eigen::MatrixXd rigidezCondensada(const Eigen::MatrixXd& k) const;
    void condensarCargasEquivalentes();
    void recuperarGdlLiberados();
    // Column j of the equivalent loads condensed with the member stiffness k.
    Eigen::VectorXd equivalentesCondensados(Eigen::Index j, const Eigen::MatrixXd& k) const;
    // Out-of-range combination indices read as a combination without load or
    // results (zeros, no zero-shear point) instead of reading past the tables.
    bool comboValido(int j) const;
    double cargaCombo(int j, int columna) const;
    bool curvaCalculada(int j) const;
    // The curve of combination j in one bending plane (x-y: deflection v, slope
    // thz, E Iz; x-z: deflection w, slope -thy, E Iy) whose ends take the
    // deflections w1, w2 and the slopes dw1, dw2.
    curvaElastica ajustarCurva(int j, Componente plano, double w1, double dw1, double w2,
                               double dw2) const;
    curvaElastica curvaY(int j) const;
    curvaElastica curvaZ(int j) const;
    // The curve of the bending plane of a shear or a moment: x-y for Vy and
    // My, x-z for Vz and Mz.
    curvaElastica curvaDelPlano(int j, Esfuerzo e) const;
    // Span loads of combination j feeding one internal force, and the moment
    // that holds the member straight against its temperature gradient in a
    // bending plane; empty and 0, at the cost of one test, for a member
    // without span loads (most members, once per combination and plane).
    cargaSingular tramoSegun(int j, Componente c) const {
        return cargasTramo.vacia() ? cargaSingular() : tramoCombo(j, c);
    }
    double momentoTermico(int j, Componente plano) const {
        return cargasTramo.vacia() ? 0.0 : momentoTermicoCombo(j, plano);
    }
    cargaSingular tramoCombo(int j, Componente c) const;
    double momentoTermicoCombo(int j, Componente plano) const;
    // Positions of the point loads of combination j, and the stations of its
    // diagrams (n regular ones and a pair at each of those positions).
    std::vector<double> puntosDeCarga(int j) const;
    std::vector<EstacionBarra> estaciones(int j, int n) const;
    // Where the derivative of an internal force vanishes, piece by piece; for
    // a shear or a moment, on its plane's curve (curvaDelPlano).
    std::vector<double> cerosDeLaDerivada(int j, Esfuerzo e, const curvaElastica& plano) const;
    // Adds the span loads' equivalent nodal loads to a 12 x nc table.
    void sumarEquivalentesTramo(Eigen::MatrixXd& equivalentes) const;
    // EI / (G As) of each plane, 0 without shear deformation.
    double etaY() const;
    double etaZ() const;
    // The bending rows of the equivalent loads of a shear-deformable member,
    // every load kind at once: minus the end forces of its elastic curve
    // with both ends held.
    void flexionConCortante(Eigen::MatrixXd& equivalentes) const;
    // Global components turned to local ones, rounding residues taken as 0.
    Eigen::Vector3d aLocalesSinResiduo(const Eigen::Vector3d& global) const;

    // Status flags: which inputs the member has received and which derived
    // results it has computed. Set once, never cleared but by resetFlags (and
    // the end forces by a new set of second-order axial forces).
    enum Estado {
        estNumeroInterno = 0,        // setNoBarraInterna
        estNudoInicio = 1,           // setNudoInicio
        estNudoFinal = 2,            // setNudoFinal
        estNombreSeccion = 3,        // setNombreDeSeccion
        estSeccion = 4,              // A, Iy, Iz, J
        estMaterial = 5,             // E, Poisson's ratio, G
        estGeometria = 6,            // length, angles and rotations
        estGdl = 8,                  // DOF numbers
        estTransformacion = 9,       // T's block
        estRigidezLocal = 10,        // kLocal could be formed (section, material, length)
        estCargasEquivLocales = 11,  // cargasEquivLocales
        estCargasEquivGlobales = 12, // cargasEquivGlobales
        estFuerzasExtremos = 13,     // fuerzasExtremos
        estCurvas = 14,              // displacements received, elastic curves fitted
    };
    bool hecho(Estado e) const { return flag[e] == 1; }
    void marcar(Estado e) { flag[e] = 1; }

    int flag[20];
    int noBarraInterna;
    int noBarraUsuario;
    int nudoInicioInterno;
    int nudoFinalInterno;
    int nudoInicioUsuario;
    int nudoFinalUsuario;
    double xi, yi, zi;
    double xf, yf, zf;
    std::string nombreDeSeccion;
    double A, Iy, Iz, J;
    double E, poisson, G;
    double pesoEspecifico;
    double areaCortanteY = 0, areaCortanteZ = 0;
    double PI;
    Eigen::MatrixXd perimetroSeccion;
    std::vector<std::string> etiquetasLocales;
    claseTablaCargas cargasLocales;
    std::vector<std::string> etiquetasGlobales;
    claseTablaCargas cargasGlobales;
    claseListaNombres etiquetasCombo;
    claseTablaCargas cargasCombo;
    claseCargasTramo cargasTramo;
    Eigen::MatrixXd cargasEquivLocales;
    Eigen::MatrixXd cargasEquivGlobales;
    Eigen::MatrixXd desplazLocales;
    Eigen::MatrixXd fuerzasExtremos;
    // The coefficients of the two elastic curves, one record per combination.
    struct CurvasCombinacion {
        CoeficientesCurva planoXY, planoXZ;
    };
    std::vector<CurvasCombinacion> curvas;
    double xVYcero, xVZcero;
    double longitud;
    double alfa;
    double beta;
    double gamma;
    Eigen::VectorXi gdl;
    Eigen::Matrix3d rotAlfa, rotBeta, rotGamma;
    // The 3 x 3 block repeated along the diagonal of T (and, transposed, of Tt).
    Eigen::Matrix3d bloqueT;
    LiberacionesBarra liberaciones;
    Eigen::VectorXd axilesSegundoOrden;
};
