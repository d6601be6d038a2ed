#pragma once

#include <array>
#include <string_view>

namespace seqshift {

// Patterns for which PCRE2 compiled without Unicode properties finds exactly
// what it finds with them in every text of ASCII characters, caseless or not.
// Such a form is quicker there: \s needs no property lookup. Each is proven
// on every text of up to four characters from an alphabet that holds every
// character the pattern tells apart (tests/regexp/EngineAnswerTest), and held
// to it by regexp_fuzzer's differential oracle; a pattern joins this list
// only with the same proof, never on a reading of its text, since PCRE2
// itself may treat the two forms differently where no reading foresees it.
inline constexpr std::array<std::u16string_view, 1> kAsciiProvenPatterns{
    u"([FBRLUDSME][^FBRLUDSME\\s]*)",  // the listing's move pattern
};

}  // namespace seqshift
