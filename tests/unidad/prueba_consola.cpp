#include <gtest/gtest.h>

#include "modelo/terminal.h"

// Standard output is not a terminal under the test runner: nothing is written.
TEST(Consola, NoEscribeNadaSiLaSalidaNoEsUnaTerminal) {
    testing::internal::CaptureStdout();
    limpiarConsola();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
