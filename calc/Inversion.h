#pragma once

#include <string>
#include <string_view>

#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

// A move letter of either case, then everything up to the next move letter or
// white space: one move token a match.
inline constexpr std::u16string_view kMovePattern = u"([FBRLUDSME][^FBRLUDSME\\s]*)";

// The sequence that undoes `sequence`: its move tokens in reverse order, each
// with an apostrophe appended and its apostrophe pairs deleted, joined by
// single spaces. A token holding a double quote or a character from 1 to 32 is
// written in double quotes with its own double quotes doubled. The empty text
// when there is no move token. Needs `regExp` with IgnoreCase and Global on.
std::string InvertSequence(TRegExp& regExp, std::string_view sequence);

// The same, appended to `inverse`, so a caller can reuse its room.
void AppendInverse(TRegExp& regExp, std::string_view sequence, std::string& inverse);

}  // namespace seqshift
