// Large models touch gigabytes of fresh memory (member tables, the structure
// matrices, the Cholesky factor). On virtual machines every first touch of a
// 4 KB page traps to the host, and that can cost as much as the arithmetic.
// glibc puts its heap in transparent huge pages (2 MB) only when told so at
// start-up, through GLIBC_TUNABLES, so the program restarts itself once with
// that setting. The results do not change; only where the memory lies.
#pragma once

#include <optional>
#include <string>

// The GLIBC_TUNABLES value that adds huge pages to the current one (nullptr
// when unset), or nothing when it already says something about them (the
// user's own choice, or this program's after its restart).
std::optional<std::string> tunablesConPaginasGrandes(const char* actual);

// Restarts the running program with huge pages, unless they are already
// decided or the restart is not possible; then it simply returns. Call it
// first thing in main, before any output or input.
void reiniciarConPaginasGrandes(char** argv);

// Memory that a large model frees (the solver's temporary tables, the copies
// of member tables) is kept for the next allocations instead of being handed
// back to the system and asked for again, which costs the same first touches
// once more: blocks up to 32 MB (glibc's largest threshold for separate
// mappings) come from the heap, and the heap is never trimmed. Call it first
// thing in main, with reiniciarConPaginasGrandes.
void conservarMemoriaLiberada();
