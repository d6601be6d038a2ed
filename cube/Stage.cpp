#include "cube/Stage.h"

#include <array>
#include <string>

#include "cube/Regions.h"

namespace seqshift::cube {

namespace {

// Each stage's name, in kAllStages' order.
constexpr std::array<std::string_view, kStages> kNames = {"full", "cross", "fl",   "f2l",  "ll",
                                                          "oll",  "ocll",  "pll",  "coll", "cll",
                                                          "ell",  "zbll",  "cmll", "f2b"};
static_assert(!kNames.back().empty(), "every stage has a name");

bool IsSide(Face face) {
  return face != Face::U && face != Face::D;
}
bool IsCorner(int number) {
  return number == 1 || number == 3 || number == 7 || number == 9;
}

// A sticker's number on its face, 1 to 9, row by row as the facelet string
// reads the face.
int NumberOf(Facelet sticker) {
  return sticker % 9 + 1;
}
bool LastLayerCorner(Facelet sticker) {
  return InTopLayer(sticker) && IsCorner(NumberOf(sticker));
}
bool LastLayerEdge(Facelet sticker) {
  return InTopLayer(sticker) && NumberOf(sticker) % 2 == 0;
}
// A 1x2x3 block of the first two layers on L or R, as Roux builds them. B is
// read from outside, so its column next to L is its right one.
bool InSideBlock(Facelet sticker) {
  const int column = sticker % 3;
  if (!InFirstTwoLayers(sticker)) return false;
  switch (FaceOf(sticker)) {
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
  static const std::string names = [] {
    std::string joined;
    for (const std::string_view name : kNames) {
      if (!joined.empty()) joined += ", ";
      joined += name;
    }
    return joined;
  }();
  return names;
}

bool Shows(Stage stage, Facelet sticker) {
  const Face face = FaceOf(sticker);
  const int number = NumberOf(sticker);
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
      return InFirstTwoLayers(sticker);
    case Stage::Ll:
    case Stage::Pll:
    case Stage::Zbll:
      return InTopLayer(sticker);
    case Stage::Oll:
      return face == Face::U;
    case Stage::Ocll:
      return face == Face::U && (centre || IsCorner(number));
    case Stage::Coll:
      return face == Face::U || LastLayerCorner(sticker);
    case Stage::Cll:
      return LastLayerCorner(sticker) || (face == Face::U && centre);
    case Stage::Ell:
      return LastLayerEdge(sticker) || (face == Face::U && centre);
    case Stage::Cmll:
      return LastLayerCorner(sticker) || InSideBlock(sticker);
    case Stage::F2b:
      return InSideBlock(sticker);
  }
  return true;
}

bool ShowsWholeLastLayer(Stage stage) {
  static const std::array<bool, kStages> whole = [] {
    std::array<bool, kStages> made{};
    for (const Stage each : kAllStages) {
      bool all = true;
      for (Facelet place = 0; place < kFacelets; ++place)
        all = all && (!InTopLayer(place) || Shows(each, place));
      made[static_cast<std::size_t>(each)] = all;
    }
    return made;
  }();
  return whole[static_cast<std::size_t>(stage)];
}

bool IsLastLayerStep(Stage stage) {
  static const std::array<bool, kStages> steps = [] {
    std::array<bool, kStages> made{};
    for (const Stage each : kAllStages) {
      bool onlyTop = true;
      for (Facelet place = 0; place < kFacelets; ++place)
        onlyTop = onlyTop && (InTopLayer(place) || !Shows(each, place));
      made[static_cast<std::size_t>(each)] = onlyTop || each == Stage::Cmll;
    }
    return made;
  }();
  return steps[static_cast<std::size_t>(stage)];
}

std::string StageNameInCapitals(Stage stage) {
  std::string name(StageName(stage));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

std::string SkipName(Stage stage) {
  return StageNameInCapitals(stage) + " skip";
}

}  // namespace seqshift::cube
