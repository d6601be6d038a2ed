#include "calc/Inversion.h"

#include <algorithm>

#include "calc/AnsiText.h"
#include "calc/Apostrophes.h"

namespace seqshift {

namespace {

bool NeedsQuotes(std::string_view item) {
  return std::any_of(item.begin(), item.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code >= 1 && code <= ' ') || c == '"';
  });
}

void AppendJoinItem(std::string& joined, std::string_view item) {
  if (!NeedsQuotes(item)) {
    joined.append(item);
    return;
  }
  joined.push_back('"');
  for (const char c : item) {
    if (c == '"') joined.push_back('"');
    joined.push_back(c);
  }
  joined.push_back('"');
}

}  // namespace

// Each inverted token is joined into the result as soon as it is made: the
// join's quoting looks at one item at a time, so this gives the same text as
// collecting the tokens first, without a list as long as the sequence.
std::string InvertSequence(TRegExp& regExp, std::string_view sequence) {
  regExp.SetPattern(kMovePattern);
  const TMatchCollection matches = regExp.Execute(AnsiToWide(sequence));
  const std::int32_t last = matches.Count() - 1;
  std::string inverse;
  inverse.reserve(sequence.size() + sequence.size() / 2);
  std::string token;
  for (std::int32_t n = last; n >= 0; --n) {
    token.clear();
    AppendWideAsAnsi(token, matches.Item(n).View());
    token.push_back('\'');
    CancelApostrophePairs(token);
    if (n != last) inverse.push_back(' ');
    AppendJoinItem(inverse, token);
  }
  return inverse;
}

}  // namespace seqshift
