// How a member's mass is spread over its twelve DOFs; the numbers are the ones
// written in the input file.
#pragma once

enum class TipoMasa {
    concentrada = 0,  // half on each end, no coupling between DOFs
    consistente = 1,  // from the same cubic shape functions as the stiffness
};
