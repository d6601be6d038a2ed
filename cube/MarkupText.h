#pragma once

#include <string>
#include <string_view>

namespace seqshift::cube {

// Appends `text` to `out` as HTML and SVG text and double-quoted attribute
// values take it: & < > and " as character references. The apostrophes of
// moves stay as they are.
void AppendEscaped(std::string& out, std::string_view text);

}  // namespace seqshift::cube
