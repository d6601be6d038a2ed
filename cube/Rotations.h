#pragma once

#include <array>

#include "cube/Permutation.h"

namespace seqshift::cube {

// The 24 ways to hold the cube: every product of x, y and z, the first
// doing nothing.
const std::array<Permutation, 24>& WholeCubeRotations();

}  // namespace seqshift::cube
