// The simplifier against the laws cubers agree on, each proven on the
// tests' own model of the cube: the same on the cube as held, never more
// moves, the same again when simplified again, kept as typed where nothing
// merges.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/ListText.h"
#include "calc/Listing.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationSimplify.h"
#include "regexp/Pcre2RegExp.h"
#include "tests/support/CubeModel.h"
#include "tests/support/RandomNotation.h"

namespace seqshift {
namespace {

using notation::Layer;
using notation::Move;
using notation::Node;
using notation::Sequence;
using notation::SimplifyMode;
using notation::Spelling;
using testing::CubeModel;

notation::ParseResult Read(const std::string& text) {
  notation::ParseResult read = notation::ParseNotation(text);
  EXPECT_FALSE(read.problem) << text;
  return read;
}

std::string Simplify(const std::string& text, SimplifyMode mode) {
  const notation::ParseResult read = Read(text);
  const notation::SimplifiedLine line = notation::Simplified(read.sequence, read.comments, mode);
  return notation::RenderNotation(line.sequence, line.comments);
}

// What a move is, told here from its letters and not by the code under
// test: its axis (0 R-L, 1 U-D, 2 F-B), and whether it turns the whole
// cube, the middle slice alone or a face (with or without its neighbours).
struct Told {
  int axis;
  enum Kind { Face, Slice, Rotation } kind;
};
Told Tell(const Move& move) {
  switch (move.layer) {
    case Layer::M:
      return {0, Told::Slice};
    case Layer::E:
      return {1, Told::Slice};
    case Layer::S:
      return {2, Told::Slice};
    case Layer::x:
      return {0, Told::Rotation};
    case Layer::y:
      return {1, Told::Rotation};
    case Layer::z:
      return {2, Told::Rotation};
    default:
      break;
  }
  const int axis = move.layer == Layer::R || move.layer == Layer::L   ? 0
                   : move.layer == Layer::U || move.layer == Layer::D ? 1
                                                                      : 2;
  const int first = move.prefix.First();
  const int last = move.prefix.Last();
  if (move.spelling == Spelling::Rotation || (first == 1 && last == 3))
    return {axis, Told::Rotation};
  if (first == 2 && last == 2) return {axis, Told::Slice};
  return {axis, Told::Face};
}

// HTM (a face or wide move 1, a slice 2, a rotation 0) and ETM (each move
// 1) of the moves written out: groups repeated, brackets expanded.
struct Counts {
  std::int64_t htm = 0;
  std::int64_t etm = 0;
};
Counts CountOf(const Sequence& sequence) {
  Counts counts;
  for (const Node& node : sequence) {
    notation::VisitNode(node, [&](const auto& part) {
      using Part = std::decay_t<decltype(part)>;
      if constexpr (std::is_same_v<Part, Move>) {
        if (part.amount % 4 == 0) return;  // it does nothing, however it counts
        const Told told = Tell(part);
        ++counts.etm;
        counts.htm += told.kind == Told::Face ? 1 : told.kind == Told::Slice ? 2 : 0;
      } else if constexpr (std::is_same_v<Part, notation::Group>) {
        const Counts body = CountOf(part.body);
        const std::int64_t times = part.amount < 0 ? -part.amount : part.amount;
        counts.htm += times * body.htm;
        counts.etm += times * body.etm;
      } else if constexpr (std::is_same_v<Part, notation::Commutator>) {
        const Counts a = CountOf(part.first);
        const Counts b = CountOf(part.second);
        const std::int64_t times = part.amount < 0 ? -part.amount : part.amount;
        counts.htm += times * 2 * (a.htm + b.htm);
        counts.etm += times * 2 * (a.etm + b.etm);
      } else if constexpr (std::is_same_v<Part, notation::Conjugate>) {
        const Counts a = CountOf(part.setup);
        const Counts b = CountOf(part.body);
        const std::int64_t times = part.amount < 0 ? -part.amount : part.amount;
        counts.htm += times * (2 * a.htm + b.htm);
        counts.etm += times * (2 * a.etm + b.etm);
      }
    });
  }
  return counts;
}

// Every law, for one line in both modes.
void ExpectLaws(const Sequence& line, const std::string& shown) {
  for (const SimplifyMode mode : {SimplifyMode::Moves, SimplifyMode::Rotations}) {
    SCOPED_TRACE(mode == SimplifyMode::Moves ? "moves" : "rotations");
    const Sequence simplified = notation::Simplified(line, mode);
    const std::string written = notation::RenderNotation(simplified);
    SCOPED_TRACE(shown + " -> " + written);
    // The same on the cube as it is held, centres included.
    EXPECT_EQ(CubeModel::Apply(simplified), CubeModel::Apply(line));
    // Never more moves.
    const Counts before = CountOf(line);
    const Counts after = CountOf(simplified);
    EXPECT_LE(after.htm, before.htm);
    EXPECT_LE(after.etm, before.etm);
    // The same again when simplified again, and read back as written.
    EXPECT_EQ(notation::Simplified(simplified, mode), simplified);
    EXPECT_EQ(notation::ParseNotation(written).sequence, simplified);
    if (mode == SimplifyMode::Rotations) {
      // The rotations left stand at the end, and make the line's net one.
      std::size_t rotations = simplified.size();
      while (rotations > 0) {
        const Move* move = std::get_if<Move>(&simplified[rotations - 1]);
        if (move == nullptr || Tell(*move).kind != Told::Rotation) break;
        --rotations;
      }
      EXPECT_LE(simplified.size() - rotations, 2u);
      for (std::size_t at = 0; at < rotations; ++at) {
        const Move* move = std::get_if<Move>(&simplified[at]);
        if (move != nullptr) {
          EXPECT_NE(Tell(*move).kind, Told::Rotation) << at;
        }
      }
    }
  }
}

TEST(Simplify, WritesTrickyLinesAsCubersDo) {
  struct Row {
    const char* line;
    const char* moves;
    const char* rotations;
  };
  const Row rows[] = {
      // One axis: faces, slices, wide moves and rotations commute.
      {"R L R", "R2 L", "R2 L"},
      {"L R L", "L2 R", "L2 R"},
      {"F B' F2", "F' B'", "F' B'"},
      {"R L R'", "L", "L"},
      {"R R2'", "R'", "R'"},
      {"R' R'", "R2'", "R2'"},
      {"U 2R2 2R2", "U", "U"},
      {"Rw2 2R2", "R2", "R2"},
      // Moves that together are one move of another kind become it.
      {"U' d", "y'", "y'"},
      {"F S", "f", "f"},
      {"R M' L'", "x", "x"},
      {"R Lw'", "x", "x"},
      {"R3 M r", "", ""},
      // What cancels goes, and its neighbours meet.
      {"R U U' R'", "", ""},
      {"R U R4 U' R'", "", ""},
      {"R U2 F F' U2 R", "R2", "R2"},
      // What does not merge is kept as typed.
      {"R U R' U'", "R U R' U'", "R U R' U'"},
      {"R2' U2", "R2' U2", "R2' U2"},
      {"Rw U r", "Rw U r", "Rw U r"},
      {"R L'", "R L'", "R L'"},
      {"Rw L", "Rw L", "Rw L"},
      {"R x", "R x", "R x"},
      {"M'2", "M2'", "M2'"},
      // Amounts as cubers write them.
      {"R3 U5", "R' U", "R' U"},
      // Rotations stay where they are in moves mode; taken to the end and
      // renamed through in rotations mode.
      {"y R U R' y'", "y R U R' y'", "B U B'"},
      {"x' R U' R D2 R' U R D2 R2 x", "l U' R D2 R' U R D2 R2 x", "R B' R F2 R' B R F2 R2"},
      {"z U R", "z U R", "L U z"},
      {"U' d R", "y' R", "F y'"},
      {"y' y U R U' R'", "U R U' R'", "U R U' R'"},
      // Brackets written out first; pauses and comments stay where they
      // stand, and nothing merges across them.
      {"[R, U]", "R U R' U'", "R U R' U'"},
      {"[R: U] R", "R U", "R U"},
      {"(R U R')2", "R U2 R'", "R U2 R'"},
      {"R . R'", "R . R'", "R . R'"},
      {"R U R' // a trigger", "R U R' // a trigger", "R U R' // a trigger"},
      {"y R U // one\nR' y'", "y R U // one\nR' y'", "B U // one\nB'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(Simplify(row.line, SimplifyMode::Moves), row.moves);
    EXPECT_EQ(Simplify(row.line, SimplifyMode::Rotations), row.rotations);
    ExpectLaws(Read(row.line).sequence, row.line);
  }
}

// A differential fuzz against the model: random lines of every kind of
// move (faces, slices, wide moves with and without layer prefixes,
// rotations written as x or as Rv, amounts up to 7 either way, pauses,
// groups, commutators and conjugates), and lines of one or two axes whose
// moves merge often.
TEST(Simplify, KeepsEveryLawOnRandomLines) {
  testing::RandomNotation random(40);
  for (int line = 0; line < 4000; ++line) {
    const Sequence tree = random.Tree(0);
    ExpectLaws(tree, notation::RenderNotation(tree));
  }
  std::mt19937 draw(41);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw); };
  for (int line = 0; line < 4000; ++line) {
    Sequence tree;
    const int axes[] = {below(3), below(3)};
    for (int move = below(12); move > 0; --move) {
      const int axis = axes[below(2)];
      // The letters of the axis: its two faces, its slice and its rotation.
      const Layer letters[3][4] = {{Layer::R, Layer::L, Layer::M, Layer::x},
                                   {Layer::U, Layer::D, Layer::E, Layer::y},
                                   {Layer::F, Layer::B, Layer::S, Layer::z}};
      Move next{letters[axis][below(4)], Spelling::Single, {}, below(9) - 4};
      if (static_cast<int>(next.layer) < 6 && below(3) == 0) {
        next.spelling = below(2) == 0 ? Spelling::WideW : Spelling::WideLowercase;
      } else if (static_cast<int>(next.layer) < 6 && below(4) == 0) {
        random.GiveLayers(next);
      }
      tree.push_back(next);
    }
    ExpectLaws(tree, notation::RenderNotation(tree));
  }
}

// Where no two neighbours share an axis, and amounts are as cubers write
// them, nothing changes.
TEST(Simplify, KeepsALineWithNothingToMergeAsTyped) {
  std::mt19937 draw(42);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw); };
  const notation::Amount amounts[] = {1, -1, 2, -2};
  for (int line = 0; line < 2000; ++line) {
    Sequence tree;
    int axis = -1;
    for (int move = below(10); move > 0; --move) {
      Move next;
      do {
        next = Move{static_cast<Layer>(below(12)), Spelling::Single, {}, amounts[below(4)]};
      } while (Tell(next).axis == axis);
      if (static_cast<int>(next.layer) < 6 && below(3) == 0)
        next.spelling = Spelling::WideLowercase;
      axis = Tell(next).axis;
      tree.push_back(next);
    }
    EXPECT_EQ(notation::Simplified(tree, SimplifyMode::Moves), tree)
        << notation::RenderNotation(tree);
  }
}

// A part too long to write out stays a part, simplified inside.
TEST(Simplify, APartTooLongToWriteOutStaysAPart) {
  EXPECT_EQ(Simplify("(R R U)999999999", SimplifyMode::Moves), "(R2 U)999999999");
  EXPECT_EQ(Simplify("U (R U R')999999999 U'", SimplifyMode::Moves), "U (R U R')999999999 U'");
  const notation::ParseResult read = Read("y (R U)999999999 y'");
  const Sequence rotated = notation::Simplified(read.sequence, SimplifyMode::Rotations);
  EXPECT_EQ(notation::RenderNotation(rotated), "y (R U)999999999 y'");
}

// A simplified listing is the simplified line and its inverse, turned as
// every listing is: each line true on the cube, its comments kept in the
// as-is line.
TEST(Simplify, AListingOfTheSimplifiedLineIsTrueOnTheCube) {
  TRegExp regExp{Pcre2EngineFactory()};
  SwitchListingFlagsOn(regExp);
  const std::string typed = "y' R U U' R' y R L R // merge";
  for (const SimplifyMode mode : {SimplifyMode::Moves, SimplifyMode::Rotations}) {
    ListingOptions options;
    options.simplify = mode;
    std::string text = typed;
    std::vector<std::pair<std::string, std::string>> lines;
    const auto problem = ListText(regExp, text, options, [&](const ListingLine& line) {
      lines.emplace_back(std::string(line.inverse), std::string(line.sequence));
    });
    EXPECT_FALSE(problem);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].second, "R2 L // merge");
    const CubeModel line = CubeModel::Apply(Read(typed).sequence);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const CubeModel turn =
          CubeModel::Apply(Read("y").sequence).Power(static_cast<std::int64_t>(k));
      EXPECT_EQ(turn.Then(CubeModel::Apply(Read(lines[k].second).sequence)).Then(turn.Inverse()),
                line)
          << lines[k].second;
      EXPECT_EQ(CubeModel::Apply(Read(lines[k].second).sequence)
                    .Then(CubeModel::Apply(Read(lines[k].first).sequence)),
                CubeModel());
    }
  }
}

}  // namespace
}  // namespace seqshift
