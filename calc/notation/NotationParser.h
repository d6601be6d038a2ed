#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/notation/NotationTree.h"

namespace seqshift::notation {

// Where and why a text is not cube notation. The column counts characters
// from 1; a column one past the last character means the text ended early.
struct SyntaxProblem {
  std::size_t column = 0;
  std::string reason;
  // The reason in parts, for a window that says it in the user's language:
  // the message, in English with %1, %2 … where its parts go, and the parts.
  const char* message = "";
  std::vector<std::string> arguments;
  // Two problems are the same where they are and for the same reason.
  bool operator==(const SyntaxProblem& other) const {
    return column == other.column && reason == other.reason;
  }
};

// `message` with %1, %2 … replaced by `arguments` in one pass, so an
// argument that holds "%2" stays as it is.
std::string FilledMessage(std::string_view message, const std::vector<std::string>& arguments);

// A comment that stands among the line's own parts, as typed from its "//"
// to the end of its line: before the part numbered `before` (the number of
// parts, for one at the end). Comments inside brackets and groups, and those
// of a line that is itself a bracket ("A, B"), go with what they stand in.
struct LineComment {
  std::string text;
  std::size_t before = 0;
  bool operator==(const LineComment&) const = default;
};

struct ParseResult {
  Sequence sequence;
  std::optional<SyntaxProblem> problem;  // set when the text did not parse
  std::vector<LineComment> comments;
};

// Groups, commutators and conjugates nest at most this deep, which keeps the
// recursion of every function over the tree well inside the stack.
inline constexpr int kMaxNesting = 1000;

// Reads the cubers' notation:
//   line      = sequence [ "," sequence | ":" sequence [ "," sequence ] ]
//   sequence  = { move | group | bracket | "." }
//   group     = "(" sequence ")" [ amount ]
//   bracket   = "[" sequence ( "," sequence | ":" sequence [ "," sequence ] ) "]" [ amount ]
//   move      = [ layers ] ( "R" | "L" | "U" | "D" | "F" | "B" ) [ "w" ] [ amount ]
//             | ( "R" | "L" | "U" | "D" | "F" | "B" ) "v" [ amount ]
//             | ( "r" | "l" | "u" | "d" | "f" | "b" | "M" | "E" | "S" | "m" | "e" | "s"
//               | "x" | "y" | "z" ) [ amount ]
//   layers    = n | n "-" n "w"       (n from 1 to 3, counted from the face)
//   amount    = prime | number | number prime | prime number
//   prime     = "'" | U+2019 | U+2032
//   comment   = "//" and the rest of its line (up to a line feed, a carriage
//               return or U+2028), wherever white space may stand
// "." is a pause. No side of a "," or ":" may be empty.
// A line "A, B" reads as "[A, B]", "A: B" as "[A: B]" and "A: B, C" as
// "[A: [B, C]]"; so do the insides of brackets. White space (ASCII, U+3000 and
// the rest that the plain listing counts) may stand between any two parts and
// is needed nowhere.
ParseResult ParseNotation(std::string_view text);

}  // namespace seqshift::notation
