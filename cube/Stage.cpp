#include "cube/Stage.h"

#include <array>

namespace seqshift::cube {

namespace {

constexpr std::array<std::string_view, kStages> kNames = {"full", "cross", "fl",   "f2l",  "ll",
                                                          "oll",  "ocll",  "pll",  "coll", "cll",
                                                          "ell",  "zbll",  "cmll", "f2b"};

bool IsSide(Face face) {
  return face != Face::U && face != Face::D;
}
bool IsCorner(int number) {
  return number == 1 || number == 3 || number == 7 || number == 9;
}

// The parts of the cube the stages are made of, by a sticker's home: its face
// and its number, 1 to 9, row by row as the facelet string reads the face.
bool InLastLayer(Face face, int number) {
  return face == Face::U || (IsSide(face) && number <= 3);
}
bool InFirstTwoLayers(Face face, int number) {
  return face == Face::D || (IsSide(face) && number >= 4);
}
bool LastLayerCorner(Face face, int number) {
  return InLastLayer(face, number) && IsCorner(number);
}
bool LastLayerEdge(Face face, int number) {
  return InLastLayer(face, number) && number % 2 == 0;
}
// A 1x2x3 block of the first two layers on L or R, as Roux builds them. B is
// read from outside, so its column next to L is its right one.
bool InSideBlock(Face face, int number) {
  const int column = (number - 1) % 3;
  if (!InFirstTwoLayers(face, number)) return false;
  switch (face) {
    case Face::L:
    case Face::R:
      return true;
    case Face::F:
    case Face::D:
    case Face::B:
      return column != 1;  // not the M slice's
    default:
      return false;
  }
}

}  // namespace

std::optional<Stage> StageNamed(std::string_view name) {
  for (std::size_t stage = 0; stage < kNames.size(); ++stage) {
    if (kNames[stage] == name) return static_cast<Stage>(stage);
  }
  return std::nullopt;
}

std::string_view StageName(Stage stage) {
  return kNames[static_cast<std::size_t>(stage)];
}

std::string_view StageNames() {
  return "full, cross, fl, f2l, ll, oll, ocll, pll, coll, cll, ell, zbll, cmll, f2b";
}

bool Shows(Stage stage, Facelet sticker) {
  const Face face = FaceOf(sticker);
  const int number = sticker % 9 + 1;
  const bool centre = number == 5;
  switch (stage) {
    case Stage::Full:
      return true;
    case Stage::Cross:
      return (centre && face != Face::U) || (face == Face::D && number % 2 == 0) ||
             (IsSide(face) && number == 8);
    case Stage::Fl:
      return face == Face::D || (IsSide(face) && (centre || number >= 7));
    case Stage::F2l:
      return InFirstTwoLayers(face, number);
    case Stage::Ll:
    case Stage::Pll:
    case Stage::Zbll:
      return InLastLayer(face, number);
    case Stage::Oll:
      return face == Face::U;
    case Stage::Ocll:
      return face == Face::U && (centre || IsCorner(number));
    case Stage::Coll:
      return face == Face::U || LastLayerCorner(face, number);
    case Stage::Cll:
      return LastLayerCorner(face, number) || (face == Face::U && centre);
    case Stage::Ell:
      return LastLayerEdge(face, number) || (face == Face::U && centre);
    case Stage::Cmll:
      return LastLayerCorner(face, number) || InSideBlock(face, number);
    case Stage::F2b:
      return InSideBlock(face, number);
  }
  return true;
}

}  // namespace seqshift::cube
