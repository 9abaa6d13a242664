// The six internal forces of a member, named as in the result tables, and the
// extremes of one of them along a member.
//
// The letter of a shear or bending moment follows the plane of bending, not the
// moment vector: Vy and My belong to deflections along local y (the x-y plane,
// moment vector along local z, governed by Iz); Vz and Mz to deflections along
// local z (the x-z plane, governed by Iy). N > 0 is tension; T is the torque.
#pragma once

enum class Esfuerzo { N, Vy, Vz, T, My, Mz };

// Side of a point along the member at which a force is read. Under a point
// force the shear (or N, or T) jumps, under a point moment the bending moment:
// antes is the value just before the point (towards the start node), despues
// just after it. Elsewhere both are the same value.
enum class Lado { antes, despues };

// Largest and smallest value over the whole member, 0 <= x <= L, with their
// positions from the start node (the first position when a value repeats).
struct Extremos {
    double max = 0, xMax = 0, min = 0, xMin = 0;
};
