#include "calc/Inversion.h"

#include <algorithm>

#include "calc/AnsiText.h"

namespace seqshift {

namespace {

bool NeedsQuotes(std::string_view item) {
  return std::any_of(item.begin(), item.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code >= 1 && code <= ' ') || c == '"';
  });
}

// Puts the item that runs from `itemStart` to the end of `joined` in double
// quotes, with its own double quotes doubled, if it needs them.
void QuoteIfNeeded(std::string& joined, std::size_t itemStart) {
  const std::string_view item = std::string_view(joined).substr(itemStart);
  if (!NeedsQuotes(item)) return;
  std::string quoted = "\"";
  for (const char c : item) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  joined.replace(itemStart, std::string::npos, quoted);
}

// Appends `token` with one apostrophe added and its apostrophe pairs deleted,
// converted to 8-bit text, in one pass: every run of k apostrophes becomes
// k mod 2 of them, the run that the added apostrophe ends included.
void AppendInvertedToken(std::string& out, std::u16string_view token) {
  bool pendingApostrophe = false;
  std::size_t i = 0;
  while (i < token.size()) {
    const char16_t unit = token[i];
    if (unit == u'\'') {
      pendingApostrophe = !pendingApostrophe;
      ++i;
      continue;
    }
    if (pendingApostrophe) out.push_back('\'');
    pendingApostrophe = false;
    if (unit < 0x80) {
      out.push_back(static_cast<char>(unit));
      ++i;
      continue;
    }
    // A run of other characters converts as a whole, so surrogate pairs stay together.
    std::size_t end = i + 1;
    while (end < token.size() && token[end] >= 0x80) ++end;
    AppendWideAsAnsi(out, token.substr(i, end - i));
    i = end;
  }
  if (!pendingApostrophe) out.push_back('\'');
}

// The same for a token of ASCII characters, nearly every token there is,
// written through a pointer. Returns whether the item needs quotes.
bool AppendInvertedAsciiToken(std::string& out, std::u16string_view token) {
  const std::size_t start = out.size();
  out.resize(start + token.size() + 1);
  char* const begin = out.data() + start;
  char* write = begin;
  bool pendingApostrophe = false;
  bool needsQuotes = false;
  for (const char16_t unit : token) {
    const auto c = static_cast<char>(unit);
    if (c == '\'') {
      pendingApostrophe = !pendingApostrophe;
      continue;
    }
    if (pendingApostrophe) *write++ = '\'';
    pendingApostrophe = false;
    needsQuotes |= (unit >= 1 && unit <= ' ') || c == '"';
    *write++ = c;
  }
  if (!pendingApostrophe) *write++ = '\'';
  out.resize(start + static_cast<std::size_t>(write - begin));
  return needsQuotes;
}

bool IsAscii(std::u16string_view token) {
  return std::all_of(token.begin(), token.end(), [](char16_t unit) { return unit < 0x80; });
}

}  // namespace

// Each inverted token is made in place at the end of the result: the join's
// quoting looks at one item at a time, so this gives the same text as
// collecting the tokens in a list and joining it, without the list.
std::string InvertSequence(TRegExp& regExp, std::string_view sequence) {
  regExp.SetPattern(kMovePattern);
  const TMatchCollection matches = regExp.Execute(AnsiToWide(sequence));
  const std::int32_t last = matches.Count() - 1;
  std::string inverse;
  inverse.reserve(sequence.size() + 2 * static_cast<std::size_t>(matches.Count()));
  for (std::int32_t n = last; n >= 0; --n) {
    if (n != last) inverse.push_back(' ');
    const std::size_t itemStart = inverse.size();
    const std::u16string_view token = matches.Item(n).View();
    if (!IsAscii(token)) {
      AppendInvertedToken(inverse, token);
      QuoteIfNeeded(inverse, itemStart);
    } else if (AppendInvertedAsciiToken(inverse, token)) {
      QuoteIfNeeded(inverse, itemStart);
    }
  }
  return inverse;
}

}  // namespace seqshift
