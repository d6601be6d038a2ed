#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Listing.h"
#include "calc/notation/NotationMirror.h"
#include "calc/notation/NotationParser.h"
#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

// The listing of `text` read as full cube notation, each line true on a real
// cube: the as-is line keeps `text` exactly, with the inverse rendered from
// its tree; the 90, 180 and 270 lines are rendered from the re-oriented tree.
// Each line goes to `onLine` before the next is computed. A text that is not
// cube notation is listed the plain way (which needs `regExp`), and the reason
// is returned.
// With `mirror`, the mirror image of the algorithm is listed instead: its
// as-is line is the mirrored tree in the canonical spelling. A text that is
// not notation is listed the plain way, unmirrored.
// `onTree`, when given, gets each line's tree just before the line itself.
using ListingTreeHandler = std::function<void(const notation::Sequence& tree)>;

// The trees of the four lines the full reading lists for `text`, as-is (or
// mirrored across `mirror`), 90, 180 and 270, each handed to `onTree` with
// its line's number (0 to 3) before the next is made. A text that is not
// cube notation gets no call, and the reason is returned.
using ListingTreeVisitor = std::function<void(const notation::Sequence& tree, std::size_t line)>;
std::optional<notation::SyntaxProblem> ForEachListingTree(
    std::string_view text, std::optional<notation::MirrorPlane> mirror,
    const ListingTreeVisitor& onTree);

std::optional<notation::SyntaxProblem> EmitFullListing(
    TRegExp& regExp, std::string_view text, const ListingLineHandler& onLine,
    std::optional<notation::MirrorPlane> mirror = std::nullopt,
    const ListingTreeHandler& onTree = {});

}  // namespace seqshift
