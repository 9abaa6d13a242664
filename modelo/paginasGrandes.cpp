#include "modelo/paginasGrandes.h"

#include <malloc.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

const char* const nombreVariable = "GLIBC_TUNABLES";
const char* const paginasGrandes = "glibc.malloc.hugetlb";

// Path of the running executable; empty when /proc cannot tell it.
std::string rutaPropia() {
    std::vector<char> ruta(4096);
    const ssize_t n = readlink("/proc/self/exe", ruta.data(), ruta.size() - 1);
    if (n <= 0 || static_cast<size_t>(n) >= ruta.size() - 1) {
        return {};
    }
    return std::string(ruta.data(), static_cast<size_t>(n));
}

}  // namespace

std::optional<std::string> tunablesConPaginasGrandes(const char* actual) {
    const std::string pedido = std::string(paginasGrandes) + "=1";
    if (actual == nullptr || *actual == '\0') {
        return pedido;
    }
    if (std::strstr(actual, paginasGrandes) != nullptr) {
        return std::nullopt;
    }
    return std::string(actual) + ":" + pedido;
}

void reiniciarConPaginasGrandes(char** argv) {
    // A privileged start ignores the setting: restarting would never end.
    if (getauxval(AT_SECURE) != 0) {
        return;
    }
    const char* actual = std::getenv(nombreVariable);
    const std::optional<std::string> anterior =
        actual ? std::optional<std::string>(actual) : std::nullopt;
    const std::optional<std::string> valor = tunablesConPaginasGrandes(actual);
    const std::string ruta = rutaPropia();
    if (!valor || ruta.empty() || setenv(nombreVariable, valor->c_str(), 1) != 0) {
        return;
    }
    execv(ruta.c_str(), argv);
    // Still here: the restart failed. Go on as we are, with the environment as it was.
    if (anterior) {
        setenv(nombreVariable, anterior->c_str(), 1);
    } else {
        unsetenv(nombreVariable);
    }
}

void conservarMemoriaLiberada() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}
