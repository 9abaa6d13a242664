// Symbols of the modelling beyond rigid joints and rigid supports: member end
// releases, spring supports, links and imposed support displacements.
#pragma once

#include <vector>

#include "elementos/enlace.h"

// An open circle at every member end with a released DOF (the hinge symbol),
// beside the node, in the member's x-y plane, or its x-z plane when only
// bending about local y is released. s: the support symbol size (0: one that
// follows the model's size).
void plotLiberaciones(double s);

// A zig-zag along each sprung translation, from the node away from the
// structure to a short ground bar, and a spiral about each sprung rotation.
// s as for the supports.
void plotResortes(double s);

// A short zig-zag from the shared point of each link along the global axis of
// its first translational stiffness (X when it holds only rotations), with a
// bar across each end; drawn when either node is shown. s as for the supports.
void plotEnlaces(const std::vector<Enlace>& enlaces, double s);

// For combination j, an arrow from each node along each imposed translation
// (pointing the way the support moves) and a double-headed one along each
// imposed rotation, labelled with the value.
void plotDesplazamientosImpuestos(int j);
