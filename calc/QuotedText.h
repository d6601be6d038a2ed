#pragma once

#include <string>
#include <string_view>

namespace seqshift {

// `text` in single quotes, for a message of one line: control characters,
// the line and paragraph separators and bytes that are not UTF-8 are written
// as escapes (\n, \t, \x01, \u0085, \u2028, \xE9 for a stray byte) and a
// backslash as \\, so a user's value can neither break the line nor change
// what the terminal shows around it.
std::string Quoted(std::string_view text);

}  // namespace seqshift
