#pragma once

#include <string>
#include <string_view>

namespace seqshift {

// The calculator's 8-bit text is UTF-8; the regular-expression component works
// on UTF-16. These conversions are lossless for every byte string: a byte that
// is not part of a valid UTF-8 sequence crosses as the lone surrogate
// U+DC00 + byte and comes back as the same byte. NUL is an ordinary character.

std::u16string AnsiToWide(std::string_view text);

// Whether every byte of `text` is ASCII, so that each is its own UTF-16 unit.
bool IsAscii(std::string_view text);

// Appends `text` to `out` as UTF-8. U+DC80..U+DCFF standing alone become the
// byte they carry; any other lone surrogate is written in the three-byte form
// UTF-8 would give it, which converts back to the same bytes.
void AppendWideAsAnsi(std::string& out, std::u16string_view text);

std::string WideToAnsi(std::u16string_view text);

}  // namespace seqshift
