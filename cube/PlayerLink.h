#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cube/Stage.h"

namespace seqshift::cube {

// A link that plays `algorithm` on the cube `setup` makes from solved, in a
// 3D player cubers use (Twizzle's editor), with the stickers `stage` shows
// as its stickering (every sticker without one). Both are moves as every
// cubing tool reads them (see WrittenOutMoves); each part of the link is
// percent-encoded, so any text makes a sound URL.
std::string PlayerLink(std::string_view setup, std::string_view algorithm,
                       std::optional<Stage> stage);

}  // namespace seqshift::cube
