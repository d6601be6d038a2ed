#pragma once

#include <array>
#include <string>

#include "cube/Permutation.h"

namespace seqshift::cube {

// The 24 ways to hold the cube: every product of x, y and z, the first
// doing nothing.
const std::array<Permutation, 24>& WholeCubeRotations();

// The way of holding the cube that takes every centre where `permutation`
// takes it: centres move only as the whole cube turns, so this is the net
// rotation of any algorithm that does `permutation`.
const Permutation& NetRotation(const Permutation& permutation);

// What an algorithm that does `permutation` does when it is done from the
// side the cube shows after `quarters` y turns: y^-quarters, it, then
// y^quarters, as the listing's turned lines do it.
Permutation SeenTurned(const Permutation& permutation, int quarters);

// `rotation`, one of the 24, as the fewest moves of x, y and z that make
// it, fewest quarters first: "", "y", "x2", "x y'". Throws
// std::invalid_argument for a permutation that is no rotation.
std::string RotationMoves(const Permutation& rotation);

}  // namespace seqshift::cube
