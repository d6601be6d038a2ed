// What the tests' own cube model says of a case, and how a picture reads,
// shared by the tests of the cube's units.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/Utf8.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationReorientation.h"
#include "cube/Algorithm.h"
#include "cube/BuiltInNames.h"
#include "cube/CaseDiagram.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseNames.h"
#include "cube/CaseState.h"
#include "cube/LineCases.h"
#include "cube/MarkupText.h"
#include "cube/Rotations.h"
#include "tests/cube/PublishedAlgorithms.h"
#include "tests/support/CubeModel.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/RandomNotation.h"

namespace seqshift::cubetest {

using notation::Layer;
using testing::CubeModel;

inline constexpr char kFaces[] = "URFDLB";

inline notation::Sequence Parsed(const std::string& text) {
  notation::ParseResult parsed = notation::ParseNotation(text);
  EXPECT_FALSE(parsed.problem) << text;
  return std::move(parsed.sequence);
}

// Listing line `turn` (0 to 3) of `algorithm` in the full reading: the
// algorithm renamed for the cube turned that many quarters about U-D.
inline notation::Sequence TurnedLine(const std::string& algorithm, int turn) {
  notation::Sequence line = Parsed(algorithm);
  if (turn > 0) notation::ReorientNotation(line, static_cast<Turn>(turn));
  return line;
}

// The way of holding the cube, x^a y^b z^c, that takes the centres where
// the algorithm takes them, by the tests' model.
struct Holding {
  int x = 0;
  int y = 0;
  int z = 0;
  CubeModel Model() const {
    return CubeModel::Quarter(Layer::x, false)
        .Power(x)
        .Then(CubeModel::Quarter(Layer::y, false).Power(y))
        .Then(CubeModel::Quarter(Layer::z, false).Power(z));
  }
  // The rotations that undo it, as notation.
  std::string Undone() const {
    return cube::QuarterTurns('z', -z) + " " + cube::QuarterTurns('y', -y) + " " +
           cube::QuarterTurns('x', -x);
  }
};

inline Holding ModelHolding(const CubeModel& done) {
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      for (int c = 0; c < 4; ++c) {
        const Holding holding{a, b, c};
        const std::array<int, 54> sent = done.Then(holding.Model().Inverse()).FaceletDestinations();
        bool centresStay = true;
        for (std::size_t centre = 4; centre < 54; centre += 9) {
          centresStay = centresStay && sent[centre] == static_cast<int>(centre);
        }
        if (centresStay) return holding;
      }
    }
  }
  ADD_FAILURE() << "no way of holding the cube takes the centres where the algorithm does";
  return {};
}

// The case by the tests' model: the sticker (named by its home facelet) at
// each place after the inverse, once the algorithm's net rotation (the way
// of holding the cube that takes the centres where it takes them) is undone
// after it.
inline std::array<int, 54> ModelCase(const std::string& algorithm) {
  const CubeModel done = CubeModel::Apply(Parsed(algorithm));
  // The algorithm takes the sticker at a place to its home, where the place
  // is sent: that is the sticker the case has there.
  return done.Then(ModelHolding(done).Model().Inverse()).FaceletDestinations();
}

inline int FaceletNumber(const std::string& name) {
  return static_cast<int>(std::string(kFaces).find(name[0])) * 9 + (name[1] - '1');
}

struct Picture {
  std::map<int, char> stickers;  // facelet to the face its colour belongs to
  std::set<std::pair<int, int>> arrows;
  std::set<std::pair<int, int>> twoHeaded;
  std::string title;
};

inline Picture Read(const std::string& svg) {
  const cube::ColourScheme colours = cube::StandardColours();
  Picture picture;
  const std::regex sticker(R"re(<path data-facelet="([URFDLB][1-9])" fill="([^"]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), sticker);
       it != std::sregex_iterator(); ++it) {
    char face = '?';
    for (int f = 0; f < 6; ++f) {
      if (colours.colours[static_cast<std::size_t>(f)] == (*it)[2].str()) face = kFaces[f];
    }
    EXPECT_TRUE(picture.stickers.emplace(FaceletNumber((*it)[1].str()), face).second)
        << "drawn twice: " << (*it)[1];
  }
  const std::regex arrow(
      R"re(<g class="arrow" data-from="(U[1-9])" data-to="(U[1-9])"[^>]*>((?:<path[^>]*/>)+)</g>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const std::pair<int, int> ends{FaceletNumber((*it)[1].str()), FaceletNumber((*it)[2].str())};
    picture.arrows.insert(ends);
    const std::string parts = (*it)[3].str();
    const auto paths = std::count(parts.begin(), parts.end(), '<');
    if (paths == 3) picture.twoHeaded.insert(ends);
  }
  const std::smatch title = [&] {
    std::smatch match;
    std::regex_search(svg, match, std::regex("<title>([^<]*)</title>"));
    return match;
  }();
  picture.title = title.empty() ? "" : title[1].str();
  return picture;
}

// The stickers a stage shows, by their homes, as cubers' sheets draw them:
// "U 1-9" is U1 to U9, "RFLB 1 3" the 1st and 3rd of each side face.
inline std::set<int> Homes(const std::vector<std::string>& groups) {
  std::set<int> homes;
  for (const std::string& group : groups) {
    const std::size_t space = group.find(' ');
    std::set<int> numbers;
    for (std::size_t at = space + 1; at < group.size(); ++at) {
      if (group[at] == '-') {
        for (int n = group[at - 1] - '0'; n <= group[at + 1] - '0'; ++n) numbers.insert(n);
      } else if (group[at] != ' ') {
        numbers.insert(group[at] - '0');
      }
    }
    for (std::size_t face = 0; face < space; ++face) {
      for (const int n : numbers)
        homes.insert(FaceletNumber(std::string{group[face], '1'}) + n - 1);
    }
  }
  return homes;
}

// The case the tests' model gives `algorithm`, as the colours of the
// stickers in `shown`, '-' elsewhere.
inline std::string ModelMaskedCase(const std::string& algorithm, const std::set<int>& shown) {
  const std::array<int, 54> model = ModelCase(algorithm);
  std::string colours(54, '-');
  for (std::size_t place = 0; place < 54; ++place) {
    if (shown.contains(model[place])) colours[place] = kFaces[model[place] / 9];
  }
  return colours;
}

inline cube::CaseIdentity Identity(const std::string& algorithm, cube::Stage stage) {
  return cube::IdentifyCase(cube::AlgorithmPermutation(Parsed(algorithm)), stage);
}

// The key by the tests' model alone, the long way: the smallest masked case
// of all 64 variants y^c U^b A U^a y^-c, each applied to the model.
// The key and every way of making it (bit 16 y + 4 before + after).
struct ModelIdentity {
  std::string key;
  std::uint64_t ways = 0;
};

inline ModelIdentity ModelIdentityOf(const std::string& algorithm, const std::set<int>& shown) {
  // The U turn after the algorithm turns the last layer, the layer of the U
  // centre, however the algorithm leaves the cube held.
  const std::string undone = ModelHolding(CubeModel::Apply(Parsed(algorithm))).Undone();
  ModelIdentity smallest;
  for (int y = 0; y < 4; ++y) {
    for (int before = 0; before < 4; ++before) {
      for (int after = 0; after < 4; ++after) {
        const std::string variant = cube::QuarterTurns('y', y) + " " +
                                    cube::QuarterTurns('U', before) + " (" + algorithm + ") " +
                                    undone + " " + cube::QuarterTurns('U', after) + " " +
                                    cube::QuarterTurns('y', -y);
        const std::string key = ModelMaskedCase(variant, shown);
        const std::uint64_t way = std::uint64_t{1} << (16 * y + 4 * before + after);
        if (smallest.key.empty() || key < smallest.key) {
          smallest = {key, way};
        } else if (key == smallest.key) {
          smallest.ways |= way;
        }
      }
    }
  }
  return smallest;
}

// What cmll shows: the last layer's corners in full and the side blocks.
inline std::set<int> CmllShown() {
  return Homes({"U 1 3 7 9", "RFLB 1 3", "LR 4-9", "FDB 4 6 7 9", "D 1 3"});
}

// What each built-in set's stage shows, by the stickers' homes, as cubers'
// sheets draw it.
inline std::set<int> SetShown(const std::string& set) {
  if (set == "pll") return Homes({"U 1-9", "RFLB 1-3"});
  if (set == "oll") return Homes({"U 1-9"});
  if (set == "coll") return Homes({"U 1-9", "RFLB 1 3"});
  if (set == "f2l") return Homes({"D 1-9", "RFLB 4-9"});
  return CmllShown();
}

// Whether `made`, moves done on the solved cube, leaves every sticker of
// `set`'s stage where the solved cube has it; under cmll, once the M slice,
// which it leaves free, is turned back.
inline bool ModelSolves(const std::string& made, const std::string& set) {
  const std::set<int> shown = SetShown(set);
  const std::string solved = ModelMaskedCase("", shown);
  for (int m = 0; m < (set == "cmll" ? 4 : 1); ++m) {
    if (ModelMaskedCase("(" + made + " " + cube::QuarterTurns('M', m) + ")'", shown) == solved)
      return true;
  }
  return false;
}

// Each line of the built-in names files: its set, name and algorithm.
struct BuiltInName {
  std::string set;
  std::string name;
  std::string algorithm;
};

inline std::vector<BuiltInName> BuiltInNameLines() {
  std::vector<BuiltInName> lines;
  std::istringstream text{std::string(cube::BuiltInNames())};
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line.starts_with("#")) continue;
    const std::string set = line.substr(0, line.find(':'));
    std::string name = line.substr(set.size() + 2, line.find('=') - set.size() - 2);
    name.erase(name.find_last_not_of(' ') + 1);
    lines.push_back({set, name, line.substr(line.find('=') + 2)});
  }
  return lines;
}

}  // namespace seqshift::cubetest
