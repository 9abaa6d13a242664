// Loads along part of a member, in its local axes: point forces and moments in
// the span, distributed loads over part of the length and temperature changes.
// The member keeps them per load case and, per combination, only the factor of
// each case; a combination's loads are formed when they are asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "elementos/cargaSingular.h"

// Force and moment (local axes, the moment by the right-hand rule) at a from
// the start node.
struct PuntualTramo {
    double a;
    Eigen::Vector3d fuerza, momento;
};

// Load per unit of true length along the local axes, q1 at a and q2 at b
// (a < b), linear in between.
struct ParcialTramo {
    double a, b;
    Eigen::Vector3d q1, q2;
};

// Temperature change of the section. Its field is taken as linear over the
// section: the axis changes by the mean of the four faces, and the difference
// between opposite faces over the depth between them is the gradient.
//   difY = (face on +y) - (face on -y), over hy: bends the x-y plane (Vy, My, Iz)
//   difZ = (face on +z) - (face on -z), over hz: bends the x-z plane (Vz, Mz, Iy)
// A hotter +y face makes the free member bow towards +y (v'' = -alfa difY / hy);
// held straight, it takes My = E Iz alfa difY / hy > 0, which compresses the
// +y fibres. The same holds for +z, w and Mz = E Iy alfa difZ / hz.
struct TemperaturaTramo {
    double alfa, hy, hz;
    double uniforme;    // mean change of the four faces
    double difY, difZ;  // differences between opposite faces

    double deformacionEje() const { return alfa * uniforme; }
    // alfa difY / hy and alfa difZ / hz; 0 without a difference (whatever the depth).
    double gradienteY() const { return difY == 0 ? 0.0 : alfa * difY / hy; }
    double gradienteZ() const { return difZ == 0 ? 0.0 : alfa * difZ / hz; }
};

// The loads of one case, or those of one combination with its factors applied.
struct CargasTramo {
    std::vector<PuntualTramo> puntuales;
    std::vector<ParcialTramo> parciales;
    std::vector<TemperaturaTramo> temperaturas;

    bool vacias() const { return puntuales.empty() && parciales.empty() && temperaturas.empty(); }
};

// Which internal force a load feeds: the axis (N), the x-y plane (Vy, My), the
// x-z plane (Vz, Mz) or the torque (T).
enum class Componente { axial, planoXY, planoXZ, torsion };

// The loads of one component as singularity terms. The signs follow the
// internal forces: dVy/dx = qy and a point force Py raises Vy by Py; a moment
// Mz about local z lowers My by Mz, and a moment My about local y raises Mz by
// My (My is the moment of the x-y plane, about local z); N and T fall by the
// axial force and the torque.
cargaSingular cargaSegun(const CargasTramo& c, Componente componente);

// Sum of the free curvature gradients of the temperature changes: alfa difY / hy
// for the x-y plane, alfa difZ / hz for the x-z plane; 0 for the axis and torque.
double gradienteTermico(const CargasTramo& c, Componente componente);

// Sum of the free strains of the axis, alfa times the mean change.
double deformacionTermica(const CargasTramo& c);

// Store of a member's span loads. A member without any costs one null pointer.
class claseCargasTramo {
public:
    claseCargasTramo() = default;
    claseCargasTramo(const claseCargasTramo& otra);
    claseCargasTramo& operator=(const claseCargasTramo& otra);
    claseCargasTramo(claseCargasTramo&&) = default;
    claseCargasTramo& operator=(claseCargasTramo&&) = default;

    bool vacia() const { return !datos; }
    void agregar(const std::string& caso, const PuntualTramo& p);
    void agregar(const std::string& caso, const ParcialTramo& p);
    void agregar(const std::string& caso, const TemperaturaTramo& t);

    // Combination j takes the case with this factor (added to what it had).
    // j is the member's row of that combination; rows up to j are opened.
    // Inline: every member hears every combination, most have no span load.
    void combinar(Eigen::Index j, double factor, const std::string& caso) {
        if (datos) sumarFactor(j, factor, caso);
    }

    // The loads of combination j, each multiplied by its factor; loads whose
    // factor is 0 are left out. Empty for a combination the store never saw.
    CargasTramo deCombo(int j) const;

private:
    struct Datos {
        std::vector<std::string> casos;
        std::vector<CargasTramo> porCaso;  // parallel to casos
        std::vector<double> factores;      // one row per combination, one column per case
        Eigen::Index noCombos = 0;
    };
    Datos& datosDe(const std::string& caso, std::size_t& k);
    void sumarFactor(Eigen::Index j, double factor, const std::string& caso);

    std::unique_ptr<Datos> datos;
};
