// A cuber's file read as a sheet reads it: blank lines, section headings,
// labels and algorithms.
#include <gtest/gtest.h>

#include <string>

#include "sheet/SheetLine.h"

namespace seqshift::sheet {
namespace {

TEST(SheetLine, TellsTheFilesStructureFromItsAlgorithms) {
  using Kind = SheetLine::Kind;
  struct Case {
    const char* line;
    Kind kind;
    const char* heading;
    const char* label;
    const char* algorithm;
    const char* note = "";
  };
  const Case cases[] = {
      {"", Kind::Blank, "", "", ""},
      {" \t\u3000 ", Kind::Blank, "", "", ""},
      {"# OLL 26", Kind::Section, "OLL 26", "", ""},
      {"  //PLL\u3000", Kind::Section, "PLL", "", ""},
      {"#", Kind::Section, "", "", ""},
      {"Sune: R U R' U R U2 R'", Kind::Algorithm, "", "Sune", "R U R' U R U2 R'"},
      {"  T perm :\u3000R U R' U'", Kind::Algorithm, "", "T perm", "R U R' U'"},
      // A colon inside brackets is notation's: a conjugate, not a label.
      {"[R: U] F", Kind::Algorithm, "", "", "[R: U] F"},
      {"(R [U: F]) x: y", Kind::Algorithm, "", "(R [U: F]) x", "y"},
      // A closing bracket with no opening one leaves the depth at nothing.
      {"R ] U: F", Kind::Algorithm, "", "R ] U", "F"},
      {": R U", Kind::Algorithm, "", "", "R U"},
      {"R U R' U'", Kind::Algorithm, "", "", "R U R' U'"},
      {" R U # not a heading", Kind::Algorithm, "", "", " R U # not a heading"},
      // A label with nothing after it, or only a comment, is the cuber's
      // note, no algorithm; a comment before moves is notation's.
      {"see https://example.org/algs for more ", Kind::Note, "", "", "",
       "see https://example.org/algs for more"},
      {"Sune:", Kind::Note, "", "", "", "Sune:"},
      {" : 　", Kind::Note, "", "", "", ":"},
      {"Mine: // later // still later", Kind::Note, "", "", "", "Mine: // later // still later"},
      {"Mine: // first R U", Kind::Algorithm, "", "Mine", "// first R U"},
      {"Mine: //", Kind::Note, "", "", "", "Mine: //"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.line);
    const SheetLine read = ReadSheetLine(row.line);
    EXPECT_EQ(read.kind, row.kind);
    EXPECT_EQ(read.heading, row.heading);
    EXPECT_EQ(read.label, row.label);
    EXPECT_EQ(read.algorithm, row.algorithm);
    EXPECT_EQ(read.note, row.note);
  }
}

}  // namespace
}  // namespace seqshift::sheet
