#include "calc/FullListing.h"

#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationReorientation.h"

namespace seqshift {

std::optional<notation::SyntaxProblem> EmitFullListing(TRegExp& regExp, std::string_view text,
                                                       const ListingLineHandler& onLine,
                                                       std::optional<notation::MirrorPlane> mirror,
                                                       const ListingTreeHandler& onTree) {
  notation::ParseResult parsed = notation::ParseNotation(text);
  if (parsed.problem) {
    std::string plain(text);
    EmitListing(regExp, plain, onLine);
    return parsed.problem;
  }
  // One tree, turned in place a quarter further for each line: a copy of a
  // large tree costs more than the rest of its line.
  using notation::Direction;
  notation::Sequence& tree = parsed.sequence;
  const auto announce = [&] {
    if (onTree) onTree(tree);
  };
  if (mirror) {
    MirrorNotation(tree, *mirror);
    announce();
    onLine(RenderNotation(tree, Direction::Inverse, text.size()),
           RenderNotation(tree, Direction::Forward, text.size()));
  } else {
    announce();
    onLine(RenderNotation(tree, Direction::Inverse, text.size()), text);
  }
  for (std::size_t line = 0; line < kTurns.size(); ++line) {
    ReorientNotation(tree, Turn::By90);
    const std::string inverse = RenderNotation(tree, Direction::Inverse, text.size());
    announce();
    onLine(inverse, RenderNotation(tree, Direction::Forward, text.size()));
  }
  return std::nullopt;
}

}  // namespace seqshift
