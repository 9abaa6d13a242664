// Visibility lists: which nodes and members are drawn (1) or hidden (0).
#pragma once

#include <string>

// Sizes the lists to the model's counts, keeping the entries they have; entries
// for new nodes and members are 1. Called at viewer start and after a reload.
void ajustarListasVisibles();

// Every node and member drawn again.
void mostrarTodo();

// Shows only the members listed by user number, separated by spaces, and their end
// nodes. Returns the reply: a list with anything other than digits and spaces
// leaves everything hidden; numbers that name no member are ignored and named.
std::string aislarBarras(const std::string& lista);
