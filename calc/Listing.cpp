#include "calc/Listing.h"

#include "calc/Inversion.h"
#include "calc/Reorientation.h"

namespace seqshift {

TRegExp& SwitchListingFlagsOn(TRegExp& regExp) {
  regExp.SetIgnoreCase(true);
  regExp.SetGlobal(true);
  return regExp;
}

std::array<std::string_view, 4> ListingLineParts(std::string_view inverse,
                                                 std::string_view sequence) {
  return {"<i>(", inverse, ")</i><br>", sequence};
}

std::string FormatListingLine(std::string_view inverse, std::string_view sequence) {
  const auto parts = ListingLineParts(inverse, sequence);
  std::string line;
  line.reserve(inverse.size() + sequence.size() + 16);
  for (const std::string_view part : parts) line.append(part);
  return line;
}

std::string ComposeListingLine(TRegExp& regExp, std::string_view sequence) {
  return FormatListingLine(InvertSequence(regExp, sequence), sequence);
}

// Each line's sequence is the one before it turned a quarter more: renaming
// is a permutation with primes, and primes cancel in pairs, so three quarter
// turns in a row give the same texts as ReorientSequence's 90, 180 and 270
// from the original. One inverse buffer serves the four lines of a short
// text; a long text's is given back after each line, so that it is never
// held while the next line is searched, when the searched text (twice the
// line's size) and its matches are.
void EmitListing(TRegExp& regExp, std::string& text, const ListingLineHandler& onLine) {
  constexpr std::size_t kKeptInverse = std::size_t{1} << 20;
  std::string inverse;
  for (std::size_t index = 0; index <= kTurns.size(); ++index) {
    if (index > 0) ReorientInPlace(text, Turn::By90);
    inverse.clear();
    AppendInverse(regExp, text, inverse);
    onLine({index, inverse, text});
    if (inverse.capacity() > kKeptInverse) std::string().swap(inverse);
  }
}

std::array<std::string, 4> BuildListing(TRegExp& regExp, std::string_view text) {
  std::array<std::string, 4> lines;
  std::string turned(text);
  std::size_t next = 0;
  EmitListing(regExp, turned, [&](const ListingLine& line) {
    lines[next++] = FormatListingLine(line.inverse, line.sequence);
  });
  return lines;
}

}  // namespace seqshift
