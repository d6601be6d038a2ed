#pragma once

#include <string_view>

namespace seqshift::sheet {

// What a line of a cuber's file is on a sheet: the file's own structure is
// not a sequence. A line of only white space is blank; one whose first
// characters past white space are "#" or "//" is a section heading; any
// other holds an algorithm, after a label where a ":" outside every bracket
// ends one ("Sune: R U R' U R U2 R'"). Notation has no colon outside
// brackets, so a label is never taken from an algorithm ("[R: U]" is one).
// A label with no algorithm after it, nothing or only a comment ("see
// https://example.org/algs"), is a note: the cuber's words, no sequence.
struct SheetLine {
  enum class Kind { Blank, Section, Algorithm, Note };
  Kind kind = Kind::Algorithm;
  std::string_view heading;  // a section's, past its marker, trimmed
  std::string_view label;    // trimmed; empty for none
  // The line, or what follows a label past white space.
  std::string_view algorithm;
  std::string_view note;  // a note's line, trimmed
};
SheetLine ReadSheetLine(std::string_view line);

}  // namespace seqshift::sheet
