// The frame a kept pass (pasadaGuardada.h) is recorded in: the model's own, with
// the identity as modelview, since the camera is applied only when the pass is
// replayed. Its labels and lines are kept in model coordinates, exactly as the
// drawings give them, whatever the camera was when it was recorded.
#pragma once

#include <Eigen/Dense>

// The current frame relative to the model's: points given in the current frame,
// multiplied by it, are in model coordinates.
Eigen::Matrix4d marcoRelativo();

// Whether the current frame is the model's own (the model's coordinates can
// then be kept exactly as given).
bool esMarcoDelModelo(const Eigen::Matrix4d& relativo);
