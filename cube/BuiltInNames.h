#pragma once

#include <string_view>

namespace seqshift::cube {

// The names of the case sets every cuber names, as shipped in cube/names/
// (PLL, OLL, F2L, COLL and CMLL): a names file's text, read by CaseNames.
std::string_view BuiltInNames();

}  // namespace seqshift::cube
