#pragma once

#include <string>
#include <string_view>

namespace seqshift {

// `svg`, one of the case pictures, drawn as a PNG image `width` pixels wide
// (its height as the picture's shape says) on a transparent ground, by Qt
// SVG in the module seqshift-png.so. The module is looked for beside the
// program (as built) and in the program's own library folder (as
// installed), nowhere else, and loaded on the first call. Throws
// std::runtime_error when the module cannot be loaded, the picture read or
// the image made.
std::string PngOfSvg(std::string_view svg, int width);

}  // namespace seqshift
