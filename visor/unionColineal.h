// Line segments that go on one another in a straight line, in the same colour,
// joined into one: a row of beams or a stack of columns is drawn as one line,
// which covers the same pixels as its pieces and costs the rasteriser one
// line's set-up instead of one per member.
#pragma once

#include <vector>

// A vertex of the lines a kept pass draws, in model coordinates.
struct VerticeDeTrazo {
    float x, y, z;
    float r, g, b;
};

// `lineas` holds segments as pairs of vertices (GL_LINES order), each pair of one
// colour. Two segments are joined when they share an end point exactly, have the
// same colour, and the second goes on beyond that point in the first's direction
// (off its line by at most 1e-9 of their lengths). Joined runs take the place of
// their first segment; the order of the rest is kept.
void unirColineales(std::vector<VerticeDeTrazo>& lineas);
