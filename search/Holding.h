#pragma once

#include <cstddef>
#include <utility>

#include "cube/Permutation.h"

namespace seqshift::search {

// The ways of holding the cube, as indices into cube::WholeCubeRotations().
// A cube held as R (a rotation) is its pieces seen from the centres, then R:
// a search keeps the pieces seen from the centres and the way it is held.

// The index of `rotation`, one of the 24. Throws std::logic_error for any
// other permutation.
std::size_t HoldingOf(const cube::Permutation& rotation);

// What `physical`, a turn as the hands make it, does seen from the centres
// with the cube held as `holding` says: the pieces' move (the centres kept),
// and how the cube is held after it.
std::pair<cube::Permutation, std::size_t> SeenFromCentres(const cube::Permutation& physical,
                                                          std::size_t holding);

// `turn`, a turn seen from the centres, as the hands make it with the cube
// held as `holding` says: for U, the turn of the layer under the U centre.
cube::Permutation HeldAt(std::size_t holding, const cube::Permutation& turn);

}  // namespace seqshift::search
