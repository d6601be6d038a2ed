#pragma once

#include <string_view>

namespace seqshift::cube {

// The names of the case sets every cuber names, as shipped in cube/names/
// (PLL, OLL and F2L): a names file's text, read by CaseNames.
std::string_view BuiltInNames();

}  // namespace seqshift::cube
