#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

// Switches on what the listing needs of `regExp`: IgnoreCase, then Global.
TRegExp& SwitchListingFlagsOn(TRegExp& regExp);

// "<i>(" + `inverse` + ")</i><br>" + `sequence`, nothing escaped.
std::string FormatListingLine(std::string_view inverse, std::string_view sequence);

// The listing line of `sequence`, with its inverse.
std::string ComposeListingLine(TRegExp& regExp, std::string_view sequence);

// Receives one line of a listing as its two parts; FormatListingLine joins
// them. The views last until it returns.
using ListingLineHandler = std::function<void(std::string_view inverse, std::string_view sequence)>;

// Computes the listing's four lines, as-is, 90, 180 and 270, and hands each to
// `onLine` before the next is computed, so a failure leaves the lines already
// handed over in place. Each re-oriented sequence is made just before its
// line, from the one before it, so at most one of them is held at a time.
void EmitListing(TRegExp& regExp, std::string_view text, const ListingLineHandler& onLine);

// The same listing from a text the caller gives up: it is re-oriented itself
// from line to line, so a long text is held once, not twice. `text` is left
// holding the 270 degree sequence, or the last one made before a failure.
void EmitListingInPlace(TRegExp& regExp, std::string& text, const ListingLineHandler& onLine);

// The four lines of the listing, in order.
std::array<std::string, 4> BuildListing(TRegExp& regExp, std::string_view text);

}  // namespace seqshift
