#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/ListText.h"
#include "calc/Listing.h"
#include "calc/notation/NotationMirror.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationReorientation.h"
#include "regexp/Pcre2RegExp.h"
#include "tests/support/CubeModel.h"
#include "tests/support/RandomNotation.h"

namespace seqshift {
namespace notation {
// Failures show trees in their canonical spelling.
void PrintTo(const Node& node, std::ostream* out) {
  *out << RenderNotation(Sequence{node});
}
}  // namespace notation

namespace {

using notation::Commutator;
using notation::Conjugate;
using notation::Group;
using notation::Layer;
using notation::Move;
using notation::Node;
using notation::ParseNotation;
using notation::Sequence;
using notation::Spelling;
using testing::CubeModel;
using testing::RandomNotation;

Sequence Parsed(const std::string& text) {
  notation::ParseResult result = ParseNotation(text);
  EXPECT_FALSE(result.problem) << text << ": column " << result.problem->column << ": "
                               << result.problem->reason;
  return std::move(result.sequence);
}

CubeModel Cube(const std::string& text) {
  return CubeModel::Apply(Parsed(text));
}

// --- The model itself, against facts every cuber knows. ---

TEST(CubeModel, KnowsTheCube) {
  EXPECT_EQ(Cube("R R R R"), CubeModel());
  EXPECT_NE(Cube("R"), CubeModel());
  EXPECT_EQ(Cube("R").MovedStickers(), 20);
  EXPECT_EQ(Cube("M").MovedStickers(), 12);
  EXPECT_EQ(Cube("x").MovedStickers(), 52);  // all but the R and L centres
  // The sexy move has order 6; R U has order 105.
  EXPECT_NE(Cube("R U R' U'").Power(3), CubeModel());
  EXPECT_EQ(Cube("R U R' U'").Power(6), CubeModel());
  EXPECT_EQ(Cube("R U").Power(105), CubeModel());
  EXPECT_NE(Cube("R U").Power(35), CubeModel());
  // Slices, wide moves and rotations as the faces make them.
  EXPECT_EQ(Cube("M"), Cube("R L' x'"));
  EXPECT_EQ(Cube("E"), Cube("U D' y'"));
  EXPECT_EQ(Cube("S"), Cube("F' B z"));
  EXPECT_EQ(Cube("Rw"), Cube("R M'"));
  EXPECT_EQ(Cube("Lw"), Cube("L M"));
  EXPECT_EQ(Cube("Uw"), Cube("U E'"));
  EXPECT_EQ(Cube("Dw"), Cube("D E"));
  EXPECT_EQ(Cube("Fw"), Cube("F S"));
  EXPECT_EQ(Cube("Bw"), Cube("B S'"));
  // A rotation carries the faces with it: after y the old R is in front, so
  // y F y' does what R does; after x the old F is on top, after z the old L.
  EXPECT_EQ(Cube("y F y'"), Cube("R"));
  EXPECT_EQ(Cube("x U x'"), Cube("F"));
  EXPECT_EQ(Cube("z U z'"), Cube("L"));
}

// --- Parsing and the canonical spelling. ---

TEST(FullNotation, ReadsTheNotationAndWritesItCanonically) {
  const struct {
    std::string text;
    std::string canonical;
  } cases[] = {
      {"RUR'U'", "R U R' U'"},
      {"R2' R'2 R’ R′ R2’ R3 R0 R02", "R2' R2' R' R' R2' R3 R0 R2"},
      {"Rw r' Lw2 l Uw u Dw' d Fw f Bw b", "Rw r' Lw2 l Uw u Dw' d Fw f Bw b"},
      {"M m2 E e' S s' x y' z2", "M M2 E E' S S' x y' z2"},
      {"(R U R' U')3 (M' U M U)2' ()", "(R U R' U')3 (M' U M U)2' ()"},
      {"[R' D' R, U]", "[R' D' R, U]"},
      {"R' D' R, U", "[R' D' R, U]"},
      {"[U: [R' D' R, U]]", "[U: [R' D' R, U]]"},
      {"U: R' D' R, U", "[U: [R' D' R, U]]"},
      {"[U: R' D' R, U]", "[U: [R' D' R, U]]"},
      {"U : R", "[U: R]"},
      {"[R, U]2 [R: U]'", "[R, U]2 [R: U]'"},
      {"\tR\u3000U\u00A0F\r\n", "R U F"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const Sequence sequence = Parsed(c.text);
    EXPECT_EQ(notation::RenderNotation(sequence), c.canonical) << c.text;
    EXPECT_EQ(Parsed(c.canonical), sequence) << c.text;
  }
}

TEST(FullNotation, SaysWhereAndWhyATextIsNotNotation) {
  const struct {
    std::string text;
    std::size_t column;
    std::string reason;
  } cases[] = {
      {"[R,", 4, "expected ']' to close the bracket opened at column 1"},
      {"(R U", 5, "expected ')' to close the group opened at column 1"},
      {"(R, U)", 3, "expected ')' to close the group opened at column 1"},
      {"R U)", 4, "')' without a matching '('"},
      {"R]", 2, "']' without a matching '['"},
      {"[R U]", 5, "expected ',' or ':' in the bracket opened at column 1, found ']'"},
      {"[R [U", 6, "expected ',' or ':' in the bracket opened at column 4"},
      {"R 2", 3, "a turn count or prime must follow a move or a closing bracket directly"},
      {"R''", 3, "a second prime"},
      {"R'2'", 4, "a second prime"},
      {"R U, F, B", 7, "a second ',' or ':'"},
      // Layer prefixes, face-named rotations and comments.
      {"4R", 1, "'4R': a 3\u00D73\u00D73 has 3 layers"},
      {"R 0L2", 3, "'0L': a 3\u00D73\u00D73 has 3 layers"},
      {"2-4Rw", 1, "'2-4R': a 3\u00D73\u00D73 has 3 layers"},
      {"2x", 1, "'2x': a layer number goes before a face letter (R L U D F B), not a rotation"},
      {"2M'", 1,
       "'2M': a layer number goes before a face letter (R L U D F B), not a slice or lowercase "
       "move"},
      {"2r", 1,
       "'2r': a layer number goes before a face letter (R L U D F B), not a slice or lowercase "
       "move"},
      {"2Rv", 1, "'2Rv': a layer number on a rotation"},
      {"2-3R", 1, "'2-3R': a range of layers is written from the lower number, with 'w', as 2-3Rw"},
      {"3-2Rw", 1,
       "'3-2Rw': a range of layers is written from the lower number, with 'w', as 2-3Rw"},
      {"[R, U // the pair", 7, "expected ']' to close the bracket opened at column 1"},
      // A comment ends with its line: what follows is read, and an early end
      // is said at the last comment, or at the end when moves follow it.
      {"[R, U // the pair\n", 7, "expected ']' to close the bracket opened at column 1"},
      {"[R, U // the pair\nD", 20, "expected ']' to close the bracket opened at column 1"},
      {"R U // pair\nR U,", 16, "nothing after ','"},
      {"R // a\n(U // b\r\n", 11, "expected ')' to close the group opened at column 8"},
      // An empty side would make the bracket do nothing: a typo, said so.
      {"R U,", 4, "nothing after ','"},
      {", R", 1, "nothing before ','"},
      {"R: ", 2, "nothing after ':'"},
      {"R: U,", 5, "nothing after ','"},
      {"R: , U", 2, "nothing after ':'"},
      {"[R, ]", 3, "nothing after ','"},
      {"[: R]", 2, "nothing before ':'"},
      {"[R U, F] [:]", 11, "nothing before ':'"},
      {"R Q", 3, "unexpected 'Q'"},
      {"R X", 3, "unexpected 'X'"},
      {"手順 R", 1, "unexpected '手'"},
      {"R手 ?", 2, "unexpected '手'"},
      {"R \x01", 3, "unexpected byte 0x01"},
      {"R \xFF", 3, "unexpected byte 0xFF"},
      {"R1000000000", 2, "a turn count above 999999999"},
      {"R99999999999999999999999", 2, "a turn count above 999999999"},
      {std::string(1001, '(') + std::string(1001, ')'), 1001,
       "brackets nested deeper than 1000 levels"},
  };
  for (const auto& c : cases) {
    const notation::ParseResult result = ParseNotation(c.text);
    ASSERT_TRUE(result.problem) << c.text;
    EXPECT_EQ(result.problem->column, c.column) << c.text;
    EXPECT_EQ(result.problem->reason, c.reason) << c.text;
  }
  EXPECT_FALSE(ParseNotation(std::string(1000, '(') + std::string(1000, ')')).problem);
}

// --- Truth on the cube. ---

// The listing of `text` read fully, split into (inverse, sequence) pairs.
struct ListedLine {
  std::string inverse;
  std::string sequence;
};

std::array<ListedLine, 4> FullListing(const std::string& text,
                                      std::optional<notation::SyntaxProblem>* problem = nullptr) {
  TRegExp regExp{Pcre2EngineFactory()};
  SwitchListingFlagsOn(regExp);
  std::array<ListedLine, 4> lines;
  std::size_t next = 0;
  std::string listed = text;
  ListingOptions full;
  full.reading = Reading::Full;
  const auto found = ListText(regExp, listed, full, [&](const ListingLine& line) {
    EXPECT_EQ(line.index, next);
    lines.at(next++) = {std::string(line.inverse), std::string(line.sequence)};
  });
  EXPECT_EQ(next, 4u);
  if (problem) *problem = found;
  return lines;
}

// Every line of the full listing of `text`: its sequence, turned back by the
// whole-cube turn about U-D, does what `text` does (y^k, the line, y^-k), and
// its inverse undoes it.
void ExpectListingTrueOnTheCube(const std::string& text) {
  const CubeModel original = Cube(text);
  const std::array<ListedLine, 4> lines = FullListing(text);
  EXPECT_EQ(lines[0].sequence, text);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(text + ", line " + std::to_string(k + 1));
    const CubeModel turn = Cube("y").Power(static_cast<std::int64_t>(k));
    const CubeModel line = Cube(lines[k].sequence);
    EXPECT_EQ(turn.Then(line).Then(turn.Inverse()), original) << lines[k].sequence;
    EXPECT_EQ(line.Then(Cube(lines[k].inverse)), CubeModel()) << lines[k].inverse;
  }
}

TEST(FullNotation, RenamesEveryMoveAsTheTurnedCubeNeeds) {
  // Each layer alone, plain and wide, under each turn: the renaming table
  // proven move by move. Under 90, x becomes z and z becomes x'.
  for (const char* move :
       {"R",  "L",  "U",  "D",  "F", "B", "M", "E", "S", "x", "y",  "z",  "Rw", "Lw",
        "Uw", "Dw", "Fw", "Bw", "r", "l", "u", "d", "f", "b", "R2", "M'", "x2'"}) {
    ExpectListingTrueOnTheCube(move);
  }
  EXPECT_EQ(FullListing("x y z")[1].sequence, "z y x'");
  EXPECT_EQ(FullListing("r U R' U' r' F R F'")[1].sequence, "f U F' U' f' L F L'");
  EXPECT_EQ(FullListing("M2 S Rw")[1].sequence, "S2' M Fw");
}

TEST(FullNotation, ListsRealAlgorithmsTrueOnTheCube) {
  // What each does, checked on the model before its listing is: a last-layer
  // algorithm keeps the first two layers; a commutator moves only the pieces it
  // cycles (3 corners: 9 stickers; 3 edges: 6).
  constexpr int kLastLayer = 0, kIdentity = -1, kAnything = -2;
  const struct {
    const char* name;
    std::string text;
    int movedStickers;  // or one of the above
  } algorithms[] = {
      {"T perm", "R U R' U' R' F R2 U' R' U' R U R' F'", kLastLayer},
      {"Aa perm, with rotations", "x R' U R' D2 R U' R' D2 R2 x'", kLastLayer},
      {"Ua perm", "R U' R U R U R U' R' U' R2", kLastLayer},
      {"Ua perm as a group", "(R U' R U R U R U' R' U' R2)", kLastLayer},
      {"H perm", "M2 U M2 U2 M2 U M2", kLastLayer},
      {"Z perm", "M' U M2 U M2 U M' U2 M2", kLastLayer},
      {"Jb perm", "R U R' F' R U R' U' R' F R2 U' R'", kLastLayer},
      {"Y perm", "F R U' R' U' R U R' F' R U R' U' R' F R F'", kLastLayer},
      {"Sune, run together", "RUR'URU2R'", kLastLayer},
      {"OLL 45, typographic primes", "F R U R’ U’ F’", kLastLayer},
      {"OLL 44, wide", "f R U R' U' f'", kLastLayer},
      {"fat Sune", "r U R' U R U2 r'", kLastLayer},
      {"wide OLL", "r U R' U' r' F R F'", kLastLayer},
      {"fat Sune, Rw spelling", "Rw U R' U R U2 Rw'", kLastLayer},
      {"sexy move six times", "(R U R' U')6", kIdentity},
      {"corner commutator", "[R' D' R, U]", 9},
      {"corner commutator without brackets", "R' D' R, U", 9},
      {"conjugated commutator", "[U: [R' D' R, U]]", 9},
      {"blindfold table style", "U: R' D' R, U", 9},
      {"another corner commutator", "[R U R', D]", 9},
      {"edge commutator", "[M', U2]", 6},
      {"Roux edges", "(M' U M U)2 M' U2 M", kAnything},
  };
  for (const auto& algorithm : algorithms) {
    SCOPED_TRACE(algorithm.name);
    const CubeModel cube = Cube(algorithm.text);
    if (algorithm.movedStickers == kLastLayer) {
      EXPECT_TRUE(cube.KeepsFirstTwoLayers());
      EXPECT_NE(cube, CubeModel());
    } else if (algorithm.movedStickers == kIdentity) {
      EXPECT_EQ(cube, CubeModel());
    } else if (algorithm.movedStickers != kAnything) {
      EXPECT_EQ(cube.MovedStickers(), algorithm.movedStickers);
    }
    ExpectListingTrueOnTheCube(algorithm.text);
  }
}

// --- The forms other tools write. ---

TEST(FullNotation, LayerPrefixesRotationsPausesAndCommentsMeanWhatCubersMean) {
  const std::pair<const char*, const char*> cases[] = {
      {"1R", "R"},
      {"2R", "M'"},
      {"3R", "L'"},
      {"2R'", "M"},
      {"2L", "M"},
      {"2F", "S"},
      {"2B2", "S2"},
      {"2U", "E'"},
      {"3U2", "D2"},
      {"2D'", "E'"},
      {"1Rw", "R"},
      {"2Rw", "Rw"},
      {"3Rw", "x"},
      {"2-3Rw", "x R'"},
      {"1-2Lw'", "Lw'"},
      {"2-2Rw", "M'"},
      {"3-3Bw", "F'"},
      {"3Fw2", "z2"},
      {"Rv", "x"},
      {"Uv", "y"},
      {"Fv", "z"},
      {"Lv", "x'"},
      {"Dv", "y'"},
      {"Bv2", "z2"},
      {"R . U . R'", "R U R'"},
      {". .", ""},
      {"R.U", "R U"},
      {"R U R' // insert the pair", "R U R'"},
      {"// a comment alone", ""},
      {"R//U", "R"},
      {"(R U . R')2 // twice", "R U R' R U R'"},
  };
  for (const auto& [text, meaning] : cases) {
    EXPECT_EQ(Cube(text), Cube(meaning)) << text;
    ExpectListingTrueOnTheCube(text);
  }
}

TEST(FullNotation, AReconstructionOverSeveralLinesKeepsEveryMoveAfterItsComments) {
  // Reconstructions are pasted with a note after each step: a comment ends
  // with its line (a line feed, a carriage return or U+2028).
  const std::pair<const char*, const char*> cases[] = {
      {"R U R' U' // with comment\nD' R D\nF R F'", "R U R' U' D' R D F R F'"},
      {"// cross\nD R' D' . F\r\n// pair\r\nU R U' R' // 1st\n", "D R' D' . F U R U' R'"},
      {"[R U R', // setup\nD] // done", "[R U R', D]"},
      {"(R U // start\n// again\nR' U')2", "(R U R' U')2"},
      {"y // inspection\rR U R'\u2028// then\u2028U2", "y R U R' U2"},
      {"U: // setup\nR' D' R, // the insertion\nU", "[U: [R' D' R, U]]"},
      {"x // hold\v still\nR' U", "x R' U"},
  };
  for (const auto& [text, meaning] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Cube(text), Cube(meaning));
    ExpectListingTrueOnTheCube(text);
    // The turned lines and every inverse hold the moves, and no note.
    const std::array<ListedLine, 4> lines = FullListing(text);
    const std::array<ListedLine, 4> plain = FullListing(meaning);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (k > 0) {
        EXPECT_EQ(lines[k].sequence, plain[k].sequence);
      }
      EXPECT_EQ(lines[k].inverse, plain[k].inverse);
    }
  }
}

TEST(FullNotation, NewFormsKeepTheirSpellingAndPlace) {
  const std::array<ListedLine, 4> lines = FullListing("2R 3Rw' 2-3Lw2 . Rv Uv' Bv // OLL 27");
  // The as-is line is the text as typed, comment and all; the rest drop the
  // comment and keep every pause in its place, mirrored in the inverses.
  EXPECT_EQ(lines[0].sequence, "2R 3Rw' 2-3Lw2 . Rv Uv' Bv // OLL 27");
  EXPECT_EQ(lines[0].inverse, "Bv' Uv Rv' . 2-3Lw2' 3Rw 2R'");
  EXPECT_EQ(lines[1].sequence, "2F 3Fw' 2-3Bw2 . Fv Uv' Rv");
  EXPECT_EQ(lines[3].sequence, "2B 3Bw' 2-3Fw2 . Bv Uv' Lv");
}

// --- Mirrors. ---

std::string Mirrored(const std::string& text, notation::MirrorPlane plane) {
  Sequence tree = Parsed(text);
  MirrorNotation(tree, plane);
  return notation::RenderNotation(tree);
}

TEST(FullNotation, AMirroredAlgorithmDoesWhatTheCubeInAMirrorDoes) {
  using notation::MirrorPlane;
  // Facts cubers know: the mirror of a Sune across M is the left-hand Sune,
  // and the mirror of a T permutation is a T permutation.
  EXPECT_EQ(Mirrored("R U R' U R U2 R'", MirrorPlane::M), "L' U' L U' L' U2' L");
  EXPECT_EQ(Cube(Mirrored("R U R' U R U2 R'", MirrorPlane::M)), Cube("L' U' L U' L' U2 L"));
  const std::string tPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
  for (const MirrorPlane plane : {MirrorPlane::M, MirrorPlane::S}) {
    const CubeModel mirrored = Cube(Mirrored(tPerm, plane));
    EXPECT_TRUE(mirrored.KeepsFirstTwoLayers());
    EXPECT_EQ(mirrored.MovedStickers(), Cube(tPerm).MovedStickers());
    EXPECT_EQ(mirrored.Then(mirrored), CubeModel());  // a swap of two pairs
  }
  // Every kind of move, and random trees: the mirror does on the cube what
  // the original does seen in a mirror, and mirroring twice gives it back.
  std::vector<std::string> texts = {"R",   "L",     "U",  "D",   "F",  "B",     "M",      "E",
                                    "S",   "x",     "y",  "z",   "Rw", "l'",    "Fw2",    "2R",
                                    "3Bw", "2-3Lw", "Rv", "Fv'", "Bv", "R . U", "[R, U]2"};
  RandomNotation random(18);
  for (int i = 0; i < 200; ++i) texts.push_back(random.Spell(random.Tree(0)));
  for (const std::string& text : texts) {
    for (const auto& [plane, axis] : {std::pair{MirrorPlane::M, 0}, std::pair{MirrorPlane::S, 2}}) {
      SCOPED_TRACE(text);
      EXPECT_EQ(Cube(Mirrored(text, plane)), Cube(text).Mirrored(axis));
      EXPECT_EQ(Parsed(Mirrored(Mirrored(text, plane), plane)), Parsed(text));
    }
  }
}

TEST(FullNotation, AMirroredListingIsTrueOnTheCube) {
  TRegExp regExp{Pcre2EngineFactory()};
  SwitchListingFlagsOn(regExp);
  std::vector<ListedLine> lines;
  std::string text = "R U R' U' // sexy move";
  ListingOptions mirrored;
  mirrored.mirror = notation::MirrorPlane::M;
  const auto problem = ListText(regExp, text, mirrored, [&](const ListingLine& line) {
    lines.push_back({std::string(line.inverse), std::string(line.sequence)});
  });
  EXPECT_FALSE(problem);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].sequence, "L' U' L U");
  EXPECT_EQ(lines[0].inverse, "U' L' U L");
  // Each line is the mirrored algorithm for the turned cube.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const CubeModel turn = Cube("y").Power(static_cast<std::int64_t>(k));
    EXPECT_EQ(turn.Then(Cube(lines[k].sequence)).Then(turn.Inverse()), Cube("L' U' L U"));
    EXPECT_EQ(Cube(lines[k].sequence).Then(Cube(lines[k].inverse)), CubeModel());
  }
}

TEST(FullNotation, RandomTreesReadBackAndListTrueOnTheCube) {
  RandomNotation random(20261215);
  for (int i = 0; i < 300; ++i) {
    const Sequence tree = random.Tree(0);
    const std::string text = random.Spell(tree);
    SCOPED_TRACE(text);
    EXPECT_EQ(Parsed(text), tree);
    EXPECT_EQ(Parsed(notation::RenderNotation(tree)), tree);
    const Sequence inverse = Parsed(notation::RenderNotation(tree, notation::Direction::Inverse));
    EXPECT_EQ(CubeModel::Apply(inverse), CubeModel::Apply(tree).Inverse());
    ExpectListingTrueOnTheCube(text);
  }
}

TEST(FullNotation, ATextThatIsNotNotationIsListedThePlainWay) {
  for (const std::string text : {"[R,", "R U2 ★", "(R U R' U'"}) {
    std::optional<notation::SyntaxProblem> problem;
    const std::array<ListedLine, 4> lines = FullListing(text, &problem);
    EXPECT_TRUE(problem) << text;
    TRegExp regExp{Pcre2EngineFactory()};
    SwitchListingFlagsOn(regExp);
    const std::array<std::string, 4> plain = BuildListing(regExp, text);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(FormatListingLine(lines[k].inverse, lines[k].sequence), plain[k]) << text;
    }
  }
}

}  // namespace
}  // namespace seqshift
