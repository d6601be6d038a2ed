#pragma once

#include <optional>

#include "calc/notation/NotationMirror.h"
#include "calc/notation/NotationSimplify.h"

namespace seqshift {

// How a text is read: by the plain rules (every move letter with what
// follows it is a move), or as full cube notation.
enum class Reading { Plain, Full };

// What a listing is, as each front end maps its own controls to it.
struct ListingOptions {
  Reading reading = Reading::Plain;
  // The mirror image of the algorithm is listed instead; it reads full
  // notation whatever `reading` says.
  std::optional<notation::MirrorPlane> mirror;
  // Every line carries its tree for the picture of its case: in the plain
  // reading, each line as it is shown is read as notation for it.
  bool cases = false;
  // The line simplified is listed instead (after its mirror); it reads full
  // notation whatever `reading` says.
  std::optional<notation::SimplifyMode> simplify;

  bool ReadsNotation() const {
    return reading == Reading::Full || mirror.has_value() || simplify.has_value();
  }
};

}  // namespace seqshift
