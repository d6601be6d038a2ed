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

namespace {

// A quarter turn more: renaming is a permutation with primes, and primes
// cancel in pairs, so three quarter turns in a row give the same text as
// ReorientSequence's 90, 180 and 270 from the original.
void TurnOnce(std::string& text) {
  ReorientInPlace(text, Turn::By90);
}

// Hands over one listing line; `inverse` is room reused from line to line.
void EmitLine(TRegExp& regExp, std::string_view sequence, std::string& inverse,
              const ListingLineHandler& onLine) {
  inverse.clear();
  AppendInverse(regExp, sequence, inverse);
  onLine(inverse, sequence);
}

void EmitTurnedLines(TRegExp& regExp, std::string& turned, std::string& inverse,
                     const ListingLineHandler& onLine) {
  for (std::size_t quarter = 1; quarter <= kTurns.size(); ++quarter) {
    if (quarter > 1) TurnOnce(turned);
    EmitLine(regExp, turned, inverse, onLine);
  }
}

}  // namespace

void EmitListing(TRegExp& regExp, std::string_view text, const ListingLineHandler& onLine) {
  std::string inverse;
  EmitLine(regExp, text, inverse, onLine);
  std::string turned = ReorientSequence(text, Turn::By90);
  EmitTurnedLines(regExp, turned, inverse, onLine);
}

void EmitListingInPlace(TRegExp& regExp, std::string& text, const ListingLineHandler& onLine) {
  std::string inverse;
  EmitLine(regExp, text, inverse, onLine);
  TurnOnce(text);
  EmitTurnedLines(regExp, text, inverse, onLine);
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
