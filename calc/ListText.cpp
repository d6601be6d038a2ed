#include "calc/ListText.h"

#include "calc/Listing.h"
#include "calc/Reorientation.h"
#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationReorientation.h"
#include "calc/notation/NotationSimplify.h"

namespace seqshift {

namespace {

// The full reading: one tree, turned in place a quarter further for each
// line, since a copy of a large tree costs more than the rest of its line.
// The as-is line is `asIs`, or rendered from the tree where that is null.
void ListTree(notation::Sequence& tree, std::string_view text, const std::string_view* asIs,
              const ListingLineHandler& onLine) {
  using notation::Direction;
  for (std::size_t index = 0; index <= kTurns.size(); ++index) {
    if (index > 0) ReorientNotation(tree, Turn::By90);
    const std::string inverse = RenderNotation(tree, Direction::Inverse, text.size());
    if (index == 0 && asIs != nullptr) {
      onLine({index, inverse, *asIs, &tree});
    } else {
      const std::string sequence = RenderNotation(tree, Direction::Forward, text.size());
      onLine({index, inverse, sequence, &tree});
    }
  }
}

}  // namespace

std::optional<notation::SyntaxProblem> ListText(TRegExp& regExp, std::string& text,
                                                const ListingOptions& options,
                                                const ListingLineHandler& onLine) {
  if (!options.ReadsNotation()) {
    if (!options.cases) {
      EmitListing(regExp, text, onLine);
    } else {
      // Each picture is of the line it stands beside, as that line is shown.
      EmitListing(regExp, text, [&](const ListingLine& line) {
        const notation::ParseResult read = notation::ParseNotation(line.sequence);
        ListingLine withCase = line;
        if (read.problem) {
          withCase.problem = &*read.problem;
        } else {
          withCase.tree = &read.sequence;
        }
        onLine(withCase);
      });
    }
    return std::nullopt;
  }
  notation::ParseResult parsed = notation::ParseNotation(text);
  if (parsed.problem) {
    EmitListing(regExp, text, onLine);
    return parsed.problem;
  }
  notation::Sequence& tree = parsed.sequence;
  if (options.mirror) MirrorNotation(tree, *options.mirror);
  // The as-is line is the text as typed, unless the tree was changed.
  std::string_view asIs = text;
  std::string simplified;
  if (options.simplify) {
    notation::SimplifiedLine line = notation::Simplified(tree, parsed.comments, *options.simplify);
    tree = std::move(line.sequence);
    simplified = notation::RenderNotation(tree, line.comments);
    asIs = simplified;
  }
  ListTree(tree, text, options.mirror && !options.simplify ? nullptr : &asIs, onLine);
  return std::nullopt;
}

std::string PlainListingNote(const notation::SyntaxProblem& problem) {
  std::string note(kPlainListingNote);
  note.replace(note.find("%1"), 2, std::to_string(problem.column));
  note.replace(note.find("%2"), 2, problem.reason);  // last: the reason may hold anything
  return note;
}

}  // namespace seqshift
