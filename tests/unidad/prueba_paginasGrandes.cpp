// The start-up setting for huge pages: added to whatever the user set, never
// over a choice already made (which also keeps the restart from repeating).
#include <gtest/gtest.h>

#include "modelo/paginasGrandes.h"

namespace {

struct Caso {
    const char* actual;
    const char* esperado;  // nullptr: leave the environment alone
};

TEST(PaginasGrandes, ValorDeGlibcTunables) {
    const Caso casos[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", nullptr},                       // after the restart
        {"glibc.malloc.hugetlb=0", nullptr},                       // the user said no
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=2", nullptr},  // the user's own setting
    };
    for (const Caso& c : casos) {
        const std::optional<std::string> valor = tunablesConPaginasGrandes(c.actual);
        const std::string nombre = c.actual ? c.actual : "(sin variable)";
        if (c.esperado == nullptr) {
            EXPECT_FALSE(valor.has_value()) << nombre;
        } else {
            ASSERT_TRUE(valor.has_value()) << nombre;
            EXPECT_EQ(*valor, c.esperado) << nombre;
        }
    }
}

}  // namespace
