#include "calc/FullListing.h"

#include "calc/NotationInversion.h"
#include "calc/NotationRendering.h"
#include "calc/NotationReorientation.h"

namespace seqshift {

std::optional<notation::SyntaxProblem> EmitFullListing(TRegExp& regExp, std::string_view text,
                                                       const ListingLineHandler& onLine) {
  notation::ParseResult parsed = notation::ParseNotation(text);
  if (parsed.problem) {
    EmitListing(regExp, text, onLine);
    return parsed.problem;
  }
  onLine(RenderNotation(InvertNotation(parsed.sequence)), text);
  for (const Turn turn : kTurns) {
    const notation::Sequence turned = ReorientNotation(parsed.sequence, turn);
    onLine(RenderNotation(InvertNotation(turned)), RenderNotation(turned));
  }
  return std::nullopt;
}

}  // namespace seqshift
