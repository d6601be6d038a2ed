#include "calc/Listing.h"

#include "calc/Inversion.h"
#include "calc/Reorientation.h"

namespace seqshift {

TRegExp& SwitchListingFlagsOn(TRegExp& regExp) {
  regExp.SetIgnoreCase(true);
  regExp.SetGlobal(true);
  return regExp;
}

std::string FormatListingLine(std::string_view inverse, std::string_view sequence) {
  std::string line;
  line.reserve(inverse.size() + sequence.size() + 16);
  line.append("<i>(").append(inverse).append(")</i><br>").append(sequence);
  return line;
}

std::string ComposeListingLine(TRegExp& regExp, std::string_view sequence) {
  return FormatListingLine(InvertSequence(regExp, sequence), sequence);
}

void EmitListing(TRegExp& regExp, std::string_view text, const ListingLineHandler& onLine) {
  onLine(InvertSequence(regExp, text), text);
  for (const Turn turn : kTurns) {
    const std::string turned = ReorientSequence(text, turn);
    onLine(InvertSequence(regExp, turned), turned);
  }
}

std::array<std::string, 4> BuildListing(TRegExp& regExp, std::string_view text) {
  std::array<std::string, 4> lines;
  std::size_t next = 0;
  EmitListing(regExp, text, [&](std::string_view inverse, std::string_view sequence) {
    lines[next++] = FormatListingLine(inverse, sequence);
  });
  return lines;
}

}  // namespace seqshift
