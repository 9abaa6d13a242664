// Growth of the small per-element tables that the loader fills one entry at a
// time (combination rows, columns and names of every node and member).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Makes room for porAgregar more values. The capacity stays exact while it is
// small and then grows by an eighth: a model has a handful of combinations,
// every element keeps its tables for the whole run, and the load of a large
// model is bound by the memory it touches (doubling left a third of these
// tables unused); beyond that, many entries still cost linear time.
template <typename T>
void reservarAjustado(std::vector<T>& v, std::size_t porAgregar) {
    const std::size_t necesario = v.size() + porAgregar;
    if (necesario <= v.capacity()) return;
    v.reserve(std::max(necesario, v.capacity() + v.capacity() / 8));
}
