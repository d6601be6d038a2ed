#pragma once

#include <string>
#include <string_view>

namespace seqshift::sheet {

// The file name a case's picture is saved under, without its extension:
// its name with every character a file name should not hold as '-' ("PLL
// T" as "PLL-T", "OLL 27" as "OLL-27"), at most 100 bytes, never cut
// inside a character; "" when nothing is left of it.
std::string PictureStem(std::string_view name);

}  // namespace seqshift::sheet
