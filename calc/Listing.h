#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/ListingLine.h"
#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

// What a listing holds, as both programs' --help says it.
inline constexpr std::string_view kListingHelp =
    "the sequence as given and turned 90, 180 and 270 degrees about the U-D axis,\n"
    "each led by its inverse:\n"
    "  <i>(INVERSE)</i><br>SEQUENCE\n";

// Switches on what the listing needs of `regExp`: IgnoreCase, then Global.
TRegExp& SwitchListingFlagsOn(TRegExp& regExp);

// The pieces of a listing line, to be joined with nothing between them:
// "<i>(" + `inverse` + ")</i><br>" + `sequence`, nothing escaped.
std::array<std::string_view, 4> ListingLineParts(std::string_view inverse,
                                                 std::string_view sequence);

// The listing line made of `inverse` and `sequence`, as one text.
std::string FormatListingLine(std::string_view inverse, std::string_view sequence);

// The listing line of `sequence`, with its inverse.
std::string ComposeListingLine(TRegExp& regExp, std::string_view sequence);

// Computes the listing's four lines, as-is, 90, 180 and 270, and hands each to
// `onLine` (without a tree) before the next is computed, so a failure leaves
// the lines already handed over in place. `text` is given up to it: it is
// re-oriented itself from line to line, so a long text is held once, and is
// left holding the 270 degree sequence, or the last one made before a failure.
void EmitListing(TRegExp& regExp, std::string& text, const ListingLineHandler& onLine);

// The four lines of the listing, in order.
std::array<std::string, 4> BuildListing(TRegExp& regExp, std::string_view text);

}  // namespace seqshift
