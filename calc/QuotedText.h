#pragma once

#include <string>
#include <string_view>

namespace seqshift {

// `text` in single quotes, for messages. Built by appending: g++ 12 at -O3
// warns falsely (-Wrestrict) about "literal" + std::string.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}

}  // namespace seqshift
