/*
 * The single global instance of the modal results, filled by the modal run.
 */
#include "analisis/resultadosModales.h"

ResultadosModales resultadosModales;
