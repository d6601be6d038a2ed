#include "calc/Inversion.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calc/AnsiText.h"
#include "calc/Apostrophes.h"

namespace seqshift {

namespace {

// Puts the item that runs from `itemStart` to the end of `joined` in double
// quotes, with its own double quotes doubled.
void QuoteItem(std::string& joined, std::size_t itemStart) {
  const std::string_view item = std::string_view(joined).substr(itemStart);
  std::string quoted = "\"";
  for (const char c : item) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  joined.replace(itemStart, std::string::npos, quoted);
}

// The characters that make an item need quotes.
constexpr std::array<bool, 256> MakeQuotedTable() {
  std::array<bool, 256> quoted{};
  for (std::size_t c = 1; c <= ' '; ++c) quoted[c] = true;
  quoted['"'] = true;
  return quoted;
}

constexpr std::array<bool, 256> kQuoted = MakeQuotedTable();

// Writes `token` at `out` with one apostrophe added and its apostrophe pairs
// deleted: every run of k apostrophes becomes k mod 2 of them, the run that
// the added apostrophe ends included. `out` has room for the token and one
// more character, and may be where `token` itself is. Returns the end of what
// it wrote, and sets `needsQuotes` when the item must be quoted.
constexpr char* WriteInvertedToken(char* out, std::string_view token, bool& needsQuotes) {
  std::size_t pending = 0;
  bool quoted = false;
  for (const char c : token) {
    out = CancelPairsStep(out, c, pending);
    quoted |= kQuoted[static_cast<unsigned char>(c)];
  }
  out = CancelPairsStep(out, '\'', pending);
  needsQuotes = quoted;
  return FlushPendingApostrophe(out, pending);
}

// Most tokens are a letter and a suffix of up to three characters.
constexpr std::size_t kShortToken = 4;

// How to write the inverse of a short token, given only its length and which
// of its characters are apostrophes: the token's characters to copy, by
// position, with kApostrophe for an apostrophe written between them.
struct ShortTokenRecipe {
  static constexpr std::uint8_t kApostrophe = kShortToken;
  std::array<std::uint8_t, kShortToken + 1> from{};
  std::uint8_t length = 0;
};

// One recipe for each length and set of apostrophe positions, read off what
// WriteInvertedToken writes for a token whose other characters name
// their positions.
constexpr std::array<ShortTokenRecipe, (kShortToken + 1) << kShortToken> MakeRecipes() {
  std::array<ShortTokenRecipe, (kShortToken + 1) << kShortToken> recipes{};
  for (std::size_t length = 0; length <= kShortToken; ++length) {
    for (std::size_t apostrophes = 0; apostrophes < (std::size_t{1} << length); ++apostrophes) {
      std::array<char, kShortToken> token{};
      for (std::size_t i = 0; i < length; ++i) {
        token[i] = apostrophes >> i & 1 ? '\'' : static_cast<char>('0' + i);
      }
      std::array<char, kShortToken + 1> written{};
      bool needsQuotes = false;
      const char* const end =
          WriteInvertedToken(written.data(), std::string_view(token.data(), length), needsQuotes);
      ShortTokenRecipe& recipe = recipes[length << kShortToken | apostrophes];
      for (const char* c = written.data(); c != end; ++c) {
        recipe.from[recipe.length++] =
            *c == '\'' ? ShortTokenRecipe::kApostrophe : static_cast<std::uint8_t>(*c - '0');
      }
    }
  }
  return recipes;
}

constexpr auto kShortTokenRecipes = MakeRecipes();

// WriteInvertedToken for a token of at most kShortToken characters, with
// that many readable at `token` and kShortToken + 1 writable at `out`. The
// token's random length and apostrophes pick a recipe instead of steering
// branches, and every character is written independently of the others.
char* WriteInvertedShortToken(char* out, const char* token, std::size_t length, bool& needsQuotes) {
  std::array<char, kShortToken + 1> source{};
  unsigned apostrophes = 0;
  unsigned quoted = 0;
  for (std::size_t i = 0; i < kShortToken; ++i) {
    source[i] = token[i];
    apostrophes |= unsigned{token[i] == '\''} << i;
    quoted |= unsigned{kQuoted[static_cast<unsigned char>(token[i])]} << i;
  }
  source[kShortToken] = '\'';
  const unsigned inToken = (1u << length) - 1;
  const ShortTokenRecipe& recipe =
      kShortTokenRecipes[length << kShortToken | (apostrophes & inToken)];
  for (std::size_t k = 0; k <= kShortToken; ++k) out[k] = source[recipe.from[k]];
  needsQuotes = (quoted & inToken) != 0;
  return out + recipe.length;
}

// Each inverted token is made in place at the end of the result: the join's
// quoting looks at one item at a time, so this gives the same text as
// collecting the tokens in a list and joining it, without the list.

// For a text of any characters: each token is taken from the searched text,
// converted back to 8-bit text and inverted where it stands. No byte of a
// character beyond ASCII is an apostrophe, so this inverts the characters.
void AppendWideInverse(const TMatchCollection& matches, std::string& inverse) {
  const std::int32_t last = matches.Count() - 1;
  for (std::int32_t n = last; n >= 0; --n) {
    if (n != last) inverse.push_back(' ');
    const std::size_t itemStart = inverse.size();
    AppendWideAsAnsi(inverse, matches.Item(n).View());
    const std::size_t tokenLength = inverse.size() - itemStart;
    inverse.push_back('\0');  // room for the added apostrophe
    char* const item = inverse.data() + itemStart;
    bool needsQuotes = false;
    const char* const end =
        WriteInvertedToken(item, std::string_view(item, tokenLength), needsQuotes);
    inverse.resize(static_cast<std::size_t>(end - inverse.data()));
    if (needsQuotes) QuoteItem(inverse, itemStart);
  }
}

// For ASCII text, where a code unit is a byte, each token is read from the
// 8-bit text at the same place and written through a pointer: a token grows
// by at most its apostrophe, and a space parts the items. The room for all of
// them is reserved at once, but filled (and so touched) a step at a time, so
// that a long text's result costs no more memory than it takes.
void AppendAsciiInverse(const MatchSpans& matches, std::string_view sequence,
                        std::string& inverse) {
  constexpr std::size_t kRoomStep = 64 * 1024;
  const auto last = static_cast<std::int64_t>(matches.Size()) - 1;
  inverse.reserve(inverse.size() + sequence.size() + 2 * static_cast<std::size_t>(last + 1));
  std::size_t length = inverse.size();
  for (std::int64_t n = last; n >= 0; --n) {
    const MatchSpans::Span match = matches.At(static_cast<std::size_t>(n));
    const std::size_t start = match.start;
    const std::size_t tokenLength = match.length;
    // The space, then the token and its apostrophe; a short token's inverse
    // is written kShortToken + 1 characters wide.
    const std::size_t room = length + 2 + std::max(tokenLength, kShortToken);
    if (room > inverse.size()) {
      inverse.resize(std::max(room, std::min(inverse.size() + kRoomStep, inverse.capacity())));
    }
    if (n != last) inverse[length++] = ' ';
    const std::size_t itemStart = length;
    bool needsQuotes = false;
    char* const out = inverse.data() + length;
    char* const end =
        tokenLength <= kShortToken && start + kShortToken <= sequence.size()
            ? WriteInvertedShortToken(out, sequence.data() + start, tokenLength, needsQuotes)
            : WriteInvertedToken(out, sequence.substr(start, tokenLength), needsQuotes);
    length = static_cast<std::size_t>(end - inverse.data());
    if (needsQuotes) {
      // Quoting makes the item longer than the room counted for it.
      inverse.resize(length);
      QuoteItem(inverse, itemStart);
      length = inverse.size();
    }
  }
  inverse.resize(length);
}

}  // namespace

void AppendInverse(TRegExp& regExp, std::string_view sequence, std::string& inverse) {
  regExp.SetPattern(kMovePattern);
  TMatchCollection matches = regExp.Execute(AnsiToWide(sequence));
  if (IsAscii(sequence)) {
    // Read from the 8-bit text: the searched text goes before the inverse
    // is made, so the two are never held at once.
    AppendAsciiInverse(matches.TakeSpans(), sequence, inverse);
  } else {
    AppendWideInverse(matches, inverse);
  }
}

std::string InvertSequence(TRegExp& regExp, std::string_view sequence) {
  std::string inverse;
  AppendInverse(regExp, sequence, inverse);
  return inverse;
}

}  // namespace seqshift
