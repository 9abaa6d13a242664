// Placeholder body, replaced by the real implementation.
#include "lectorNudosBarras3DV2.h"

int lectorNudosBarras3DV2(const std::string& rutaDxf) {
    (void)rutaDxf;
    return 0;
}
