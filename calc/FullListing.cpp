#include "calc/FullListing.h"

#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationReorientation.h"

namespace seqshift {

std::optional<notation::SyntaxProblem> ForEachListingTree(
    std::string_view text, std::optional<notation::MirrorPlane> mirror,
    const ListingTreeVisitor& onTree) {
  notation::ParseResult parsed = notation::ParseNotation(text);
  if (parsed.problem) return parsed.problem;
  // One tree, turned in place a quarter further for each line: a copy of a
  // large tree costs more than the rest of its line.
  notation::Sequence& tree = parsed.sequence;
  if (mirror) MirrorNotation(tree, *mirror);
  onTree(tree, 0);
  for (std::size_t line = 1; line <= kTurns.size(); ++line) {
    ReorientNotation(tree, Turn::By90);
    onTree(tree, line);
  }
  return std::nullopt;
}

std::optional<notation::SyntaxProblem> EmitFullListing(TRegExp& regExp, std::string_view text,
                                                       const ListingLineHandler& onLine,
                                                       std::optional<notation::MirrorPlane> mirror,
                                                       const ListingTreeHandler& onTree) {
  using notation::Direction;
  auto problem =
      ForEachListingTree(text, mirror, [&](const notation::Sequence& tree, std::size_t line) {
        if (onTree) onTree(tree);
        const std::string inverse = RenderNotation(tree, Direction::Inverse, text.size());
        // The as-is line keeps the text as typed; a mirror is rendered.
        if (line == 0 && !mirror) {
          onLine(inverse, text);
        } else {
          onLine(inverse, RenderNotation(tree, Direction::Forward, text.size()));
        }
      });
  if (problem) {
    std::string plain(text);
    EmitListing(regExp, plain, onLine);
  }
  return problem;
}

}  // namespace seqshift
