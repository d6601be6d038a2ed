#include "calc/FullListing.h"

#include "calc/Listing.h"
#include "calc/NotationInversion.h"
#include "calc/NotationRendering.h"
#include "calc/NotationReorientation.h"

namespace seqshift {

std::optional<notation::SyntaxProblem> EmitFullListing(
    TRegExp& regExp, std::string_view text,
    const std::function<void(const std::string& line)>& appendLine) {
  notation::ParseResult parsed = notation::ParseNotation(text);
  if (parsed.problem) {
    EmitListing(regExp, text, appendLine);
    return parsed.problem;
  }
  appendLine(FormatListingLine(RenderNotation(InvertNotation(parsed.sequence)), text));
  for (const Turn turn : kTurns) {
    const notation::Sequence turned = ReorientNotation(parsed.sequence, turn);
    appendLine(FormatListingLine(RenderNotation(InvertNotation(turned)), RenderNotation(turned)));
  }
  return std::nullopt;
}

}  // namespace seqshift
