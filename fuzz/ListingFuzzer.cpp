// For any byte string, the listing has four lines, each "<i>(" + inverse +
// ")</i><br>" + sequence, with the as-is line ending in the input exactly; and
// every line agrees with a straightforward model of the rules written here,
// which shares no code with the calculator.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Listing.h"
#include "regexp/Pcre2RegExp.h"

namespace {

// One character of the text: a well-formed UTF-8 sequence, or one byte that
// does not start one.
struct Character {
  std::string_view bytes;
  long codePoint;  // -1 for a byte that is no character
};

bool InRange(unsigned char byte, int low, int high) {
  return byte >= low && byte <= high;
}

// Well-formed byte sequences, as the Unicode standard's table lists them.
std::size_t WellFormedLength(std::string_view text) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = at(0);
  const auto tail = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (i >= text.size() || !InRange(at(i), 0x80, 0xBF)) return false;
    }
    return true;
  };
  if (b0 <= 0x7F) return 1;
  if (InRange(b0, 0xC2, 0xDF)) return tail(1, 2) ? 2 : 0;
  if (text.size() < 2) return 0;
  const unsigned char b1 = at(1);
  if (b0 == 0xE0) return InRange(b1, 0xA0, 0xBF) && tail(2, 3) ? 3 : 0;
  if (InRange(b0, 0xE1, 0xEC) || b0 == 0xEE || b0 == 0xEF) return tail(1, 3) ? 3 : 0;
  if (b0 == 0xED) return InRange(b1, 0x80, 0x9F) && tail(2, 3) ? 3 : 0;
  if (b0 == 0xF0) return InRange(b1, 0x90, 0xBF) && tail(2, 4) ? 4 : 0;
  if (InRange(b0, 0xF1, 0xF3)) return tail(1, 4) ? 4 : 0;
  if (b0 == 0xF4) return InRange(b1, 0x80, 0x8F) && tail(2, 4) ? 4 : 0;
  return 0;
}

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = WellFormedLength(text.substr(i));
    if (length == 0) {
      characters.push_back({text.substr(i, 1), -1});
      ++i;
      continue;
    }
    long codePoint =
        static_cast<unsigned char>(text[i]) & (length == 1 ? 0x7F : 0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) codePoint = codePoint << 6 | (text[i + k] & 0x3F);
    characters.push_back({text.substr(i, length), codePoint});
    i += length;
  }
  return characters;
}

// Unicode white space as the engine's \s knows it with Unicode properties.
bool IsWhiteSpace(long c) {
  return (c >= 9 && c <= 13) || c == 32 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The nine letters in either case; the long s folds onto s.
bool IsMoveLetter(long c) {
  static const std::string kLetters = "FBRLUDSMEfbrludsme";
  return (c >= 0 && c < 128 && kLetters.find(static_cast<char>(c)) != std::string::npos) ||
         c == 0x17F;
}

std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  bool inToken = false;
  for (const Character& character : Characters(text)) {
    if (IsMoveLetter(character.codePoint)) {
      tokens.emplace_back(character.bytes);
      inToken = true;
    } else if (IsWhiteSpace(character.codePoint)) {
      inToken = false;
    } else if (inToken) {
      tokens.back().append(character.bytes);
    }
  }
  return tokens;
}

// Deletes "''" pairs as the rules state: scanning from the left, going on
// behind each deleted pair.
std::string DeletePairs(std::string text) {
  std::size_t at = 0;
  while ((at = text.find("''", at)) != std::string::npos) text.erase(at, 2);
  return text;
}

std::string Inverse(std::string_view sequence) {
  const std::vector<std::string> tokens = Tokens(sequence);
  std::string inverse;
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    const std::string item = DeletePairs(*token + "'");
    bool quote = false;
    for (const char c : item) quote |= (c >= 1 && c <= 32) || c == '"';
    if (token != tokens.rbegin()) inverse += ' ';
    if (!quote) {
      inverse += item;
      continue;
    }
    inverse += '"';
    for (const char c : item) inverse += c == '"' ? std::string("\"\"") : std::string(1, c);
    inverse += '"';
  }
  return inverse;
}

std::string Reoriented(std::string_view text, int quarterTurns) {
  static const std::array<std::string, 6> kFrom{"B", "F", "L", "R", "M", "S"};
  static const std::array<std::array<std::string, 3>, 6> kTo{{{"R", "F", "L"},
                                                              {"L", "B", "R"},
                                                              {"B", "R", "F"},
                                                              {"F", "L", "B"},
                                                              {"S'", "M'", "S"},
                                                              {"M", "S'", "M'"}}};
  std::string out;
  for (const char c : text) {
    std::string piece(1, c);
    for (std::size_t k = 0; k < kFrom.size(); ++k) {
      if (kFrom[k][0] == c) piece = kTo[k][static_cast<std::size_t>(quarterTurns - 1)];
    }
    out += piece;
  }
  return DeletePairs(out);
}

seqshift::TRegExp& RegExp() {
  static seqshift::TRegExp regExp(seqshift::Pcre2EngineFactory());
  static seqshift::TRegExp& ready = seqshift::SwitchListingFlagsOn(regExp);
  return ready;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::array<std::string, 4> lines = seqshift::BuildListing(RegExp(), text);
  const std::string tail = ")</i><br>" + text;
  Check(lines[0].size() >= 4 + tail.size());
  Check(lines[0].compare(lines[0].size() - tail.size(), tail.size(), tail) == 0);
  const std::array<std::string, 4> sequences{text, Reoriented(text, 1), Reoriented(text, 2),
                                             Reoriented(text, 3)};
  for (std::size_t i = 0; i < 4; ++i) {
    Check(lines[i].rfind("<i>(", 0) == 0);
    Check(lines[i] == "<i>(" + Inverse(sequences[i]) + ")</i><br>" + sequences[i]);
  }
  return 0;
}
