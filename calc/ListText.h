#pragma once

#include <optional>
#include <string>

#include "calc/ListingLine.h"
#include "calc/ListingOptions.h"
#include "calc/notation/NotationParser.h"
#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

// Lists `text` as `options` say, the one listing both programs make: four
// lines, as-is, 90, 180 and 270, each handed to `onLine` before the next is
// made, so a failure leaves the lines already handed over in place.
//
// The plain reading is the listing of the rules, through `regExp`; it takes
// `text` and re-orients it in place, so a long text is held once. Read as
// full notation, every line is true on a real cube: the as-is line keeps
// `text` exactly (a mirror is rendered), the others and every inverse are
// rendered from the tree, turned a quarter further for each line.
//
// Returns why `text` is not cube notation, when it was to be read as such
// (the full reading or a mirror): the lines are then listed the plain way
// and carry no tree. In the plain reading with cases, each line is read as
// it is shown, and carries its tree or why it has none.
std::optional<notation::SyntaxProblem> ListText(TRegExp& regExp, std::string& text,
                                                const ListingOptions& options,
                                                const ListingLineHandler& onLine);

// The note on a text listed the plain way though it was to be read as
// notation, in both programs' words: "%1" stands for the column, "%2" for
// the reason.
inline constexpr char kPlainListingNote[] = "column %1: %2; listed as plain text";
// kPlainListingNote filled in: "column 4: nothing after ','; listed as plain text".
std::string PlainListingNote(const notation::SyntaxProblem& problem);

}  // namespace seqshift
