// Fuzz target: reading and converting a DXF drawing. The converter writes its
// output file in the working directory, so the target works in a private one.
#include <cstddef>
#include <cstdint>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "lectorNudosBarras3DV2.h"
#include "objetivoComun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static const bool enCarpetaPropia = [] {
        const std::string carpeta = "/tmp/velmora-fuzz-dxf-" + std::to_string(getpid());
        mkdir(carpeta.c_str(), 0700);
        return chdir(carpeta.c_str()) == 0;
    }();
    (void)enCarpetaPropia;
    silenciarSalida();
    lectorNudosBarras3DV2(escribirEntrada(datos, tamano, ".dxf"));
    return 0;
}
