#include "cube/CaseIdentity.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>
#include <vector>

#include "cube/CaseState.h"
#include "cube/Quarters.h"
#include "cube/Regions.h"
#include "cube/Rotations.h"

namespace seqshift::cube {

namespace {

constexpr std::string_view kFaceLetters = "URFDLB";
constexpr std::size_t kPlaces = kFacelets;

// What every variant does before and after the algorithm, whatever it is:
// where it looks first, U^b(y^c(p)) for each place p, and the colour
// letter of the sticker it then finds at s once U^a and y^-c are done,
// where the stage shows it ('-' elsewhere).
struct VariantTables {
  std::array<std::array<std::array<Facelet, kPlaces>, 4>, 4> start;  // [c][b][p]
  std::array<std::array<std::array<std::array<char, kPlaces>, 4>, 4>, kStages>
      colourAfter;                           // [stage][c][a][s]
  std::array<Permutation, 24> undoRotation;  // of each way of holding the cube
};

const VariantTables& Tables() {
  static const VariantTables tables = [] {
    VariantTables made;
    const std::array<Permutation, 4>& uTurns = UTurns();
    const std::array<Permutation, 4>& yTurns = YTurns();
    for (std::size_t y = 0; y < 4; ++y) {
      for (std::size_t place = 0; place < kPlaces; ++place) {
        const Facelet at = yTurns[y].Destination(static_cast<Facelet>(place));
        for (std::size_t before = 0; before < 4; ++before)
          made.start[y][before][place] = uTurns[before].Destination(at);
      }
      for (std::size_t after = 0; after < 4; ++after) {
        const Permutation back = uTurns[after].Then(yTurns[y].Inverse());
        for (const Stage stage : kAllStages) {
          const auto index = static_cast<std::size_t>(stage);
          for (std::size_t sticker = 0; sticker < kPlaces; ++sticker) {
            const Facelet home = back.Destination(static_cast<Facelet>(sticker));
            made.colourAfter[index][y][after][sticker] =
                Shows(stage, home) ? kFaceLetters[static_cast<std::size_t>(FaceOf(home))] : '-';
          }
        }
      }
    }
    for (std::size_t rotation = 0; rotation < 24; ++rotation)
      made.undoRotation[rotation] = WholeCubeRotations()[rotation].Inverse();
    return made;
  }();
  return tables;
}

// Whether `pieces` leaves every sticker of the D and E layers in its place.
bool KeepsLowerLayers(const Permutation& pieces) {
  static const std::vector<Facelet> lower = [] {
    std::vector<Facelet> places;
    for (std::size_t place = 0; place < kPlaces; ++place) {
      if (InFirstTwoLayers(static_cast<Facelet>(place)))
        places.push_back(static_cast<Facelet>(place));
    }
    return places;
  }();
  return std::all_of(lower.begin(), lower.end(),
                     [&](Facelet place) { return pieces.Destination(place) == place; });
}

// The variant y^y U^before A U^after y^-y as a bit of CaseIdentity::ways.
constexpr int WayBit(int y, int before, int after) {
  return 16 * y + 4 * before + after;
}

// What an algorithm does to the pieces relative to the centres: it, then
// its net rotation undone.
Permutation PiecesOf(const Permutation& algorithm) {
  // NetRotation answers one of WholeCubeRotations(): its index there.
  const auto rotation =
      static_cast<std::size_t>(&NetRotation(algorithm) - WholeCubeRotations().data());
  return algorithm.Then(Tables().undoRotation[rotation]);
}

// Roux solves the M slice last: at its stages an M-slice turn left after an
// algorithm does not change the case it solves.
bool MSliceIsFree(Stage stage) {
  return stage == Stage::Cmll || stage == Stage::F2b;
}

// The y turns a case may be seen from: all four, but only a half turn
// where the stage shows the blocks on L and R, which no quarter turn keeps.
std::size_t YStep(Stage stage) {
  return MSliceIsFree(stage) ? 2 : 1;
}

// The algorithm followed by the M-slice turn that brings the U centre back
// on top, if one does (the centres turned only about the L-R axis): the
// same case where the M slice is free, held as the blocks are.
Permutation SliceFreed(const Permutation& algorithm) {
  const Facelet uCentre = FaceletOf(Face::U, 5);
  for (const Permutation& slice : MTurns()) {
    Permutation freed = algorithm.Then(slice);
    if (freed.Destination(uCentre) == uCentre) return freed;
  }
  return algorithm;
}

// What an algorithm does to the pieces that `stage` tells cases by: to all
// of them relative to the centres, or, where the M slice is free, as the
// blocks hold the cube.
Permutation CasePieces(const Permutation& algorithm, Stage stage) {
  return PiecesOf(MSliceIsFree(stage) ? SliceFreed(algorithm) : algorithm);
}

void TakeFirstWay(CaseIdentity& identity) {
  const int bit = std::countr_zero(identity.ways);
  identity.y = bit / 16;
  identity.before = bit / 4 % 4;
  identity.after = bit % 4;
}

// The turns as a cuber would rather write them, best first: see TurnsAround.
const std::array<CaseTurns, 64>& TurnsInOrder() {
  static const std::array<CaseTurns, 64> order = [] {
    std::array<CaseTurns, 64> turns;
    for (int way = 0; way < 64; ++way)
      turns[static_cast<std::size_t>(way)] = {way / 4 % 4, way % 4, way / 16};
    const auto cost = [](const CaseTurns& t) {
      const auto quarters = [](int q) { return q == 2 ? 2 : (q == 0 ? 0 : 1); };
      return std::tuple(t.y != 0, (t.before != 0) + (t.after != 0),
                        quarters(t.before) + quarters(t.after), t.after != 0, t.y, t.before,
                        t.after);
    };
    std::stable_sort(turns.begin(), turns.end(),
                     [&](const CaseTurns& a, const CaseTurns& b) { return cost(a) < cost(b); });
    return turns;
  }();
  return order;
}

// The identity of the case of `pieces`, an algorithm with its net rotation
// undone. Each variant y^c U^b A U^a y^-c, with the algorithm's net rotation R
// undone after it as every case is, leaves at place p the sticker
//   y^-c( U^a( Q( U^b( y^c(p) ) ) ) ),
// where Q is the algorithm with R undone: the U turn after it turns the
// layer of the U centre, however the algorithm leaves the cube held. The
// smallest masked case wins; a variant is dropped at its first letter above
// the best so far.
CaseIdentity IdentifyPieces(const Permutation& pieces, Stage stage) {
  const VariantTables& tables = Tables();
  const auto& colours = tables.colourAfter[static_cast<std::size_t>(stage)];
  // y^c X y^-c is U^c X U^-c for any X that keeps the D and E layers, so
  // for such an algorithm the variant y^c U^b A U^a y^-c is U^(b+c) A
  // U^(a-c): the variants without a y turn are all there are.
  const bool lastLayerOnly = KeepsLowerLayers(pieces);
  const std::size_t turns = lastLayerOnly ? 1 : 4;
  const std::size_t yStep = YStep(stage);
  std::array<char, kPlaces> best{};
  CaseIdentity identity;
  bool first = true;
  // Ties are compared to their end, so every way of making the key is known.
  for (std::size_t y = 0; y < turns; y += yStep) {
    for (std::size_t before = 0; before < 4; ++before) {
      const std::array<Facelet, kPlaces>& start = tables.start[y][before];
      for (std::size_t after = 0; after < 4; ++after) {
        const std::array<char, kPlaces>& colourAfter = colours[y][after];
        bool better = first;
        std::size_t place = 0;
        for (; place < kPlaces; ++place) {
          const char colour = colourAfter[pieces.Destination(start[place])];
          if (!better) {
            if (colour > best[place]) break;
            better = colour < best[place];
          }
          if (better) best[place] = colour;
        }
        const std::uint64_t way = std::uint64_t{1}
                                  << WayBit(static_cast<int>(y), static_cast<int>(before),
                                            static_cast<int>(after));
        if (better) {
          identity.ways = way;
          first = false;
        } else if (place == kPlaces) {
          identity.ways |= way;
        }
      }
    }
  }
  if (lastLayerOnly) {
    const std::uint64_t unturned = identity.ways;
    for (int y = static_cast<int>(yStep); y < 4; y += static_cast<int>(yStep)) {
      for (int before = 0; before < 4; ++before) {
        for (int after = 0; after < 4; ++after) {
          const int same = WayBit(0, Quarters(before + y), Quarters(after - y));
          if ((unturned >> same & 1) != 0)
            identity.ways |= std::uint64_t{1} << WayBit(y, before, after);
        }
      }
    }
  }
  identity.key.assign(best.begin(), best.end());
  TakeFirstWay(identity);
  return identity;
}

}  // namespace

CaseIdentity IdentifyCase(const Permutation& algorithm, Stage stage) {
  return IdentifyPieces(CasePieces(algorithm, stage), stage);
}

MaskedStickers MaskedCaseStickers(const Permutation& algorithm, Stage stage) {
  const VariantTables& tables = Tables();
  const auto& colours = tables.colourAfter[static_cast<std::size_t>(stage)][0][0];
  // CasePieces, its net rotation undone as each sticker is looked up.
  const Permutation& moved = MSliceIsFree(stage) ? SliceFreed(algorithm) : algorithm;
  const auto rotation = static_cast<std::size_t>(&NetRotation(moved) - WholeCubeRotations().data());
  const Permutation& undo = tables.undoRotation[rotation];
  MaskedStickers masked{};
  for (std::size_t place = 0; place < kPlaces; ++place)
    masked[place] = colours[undo.Destination(moved.Destination(static_cast<Facelet>(place)))];
  return masked;
}

std::string MaskedCase(const Permutation& algorithm, Stage stage) {
  const MaskedStickers masked = MaskedCaseStickers(algorithm, stage);
  return std::string(masked.begin(), masked.end());
}

std::optional<CaseTurns> TurnsAround(const Permutation& algorithm, const Permutation& reference,
                                     Stage stage) {
  return TurnsReference(reference, stage).TurnsOf(algorithm);
}

TurnsReference::TurnsReference(const Permutation& reference, Stage stage)
    : pieces_(CasePieces(reference, stage)), stage_(stage) {}

std::optional<CaseTurns> TurnsReference::TurnsOf(const Permutation& algorithm) const {
  const Stage stage = stage_;
  const VariantTables& tables = Tables();
  const auto& colours = tables.colourAfter[static_cast<std::size_t>(stage)];
  const Permutation& referencePieces = pieces_;
  const Permutation linePieces = CasePieces(algorithm, stage);
  // What the line does on the stage's stickers: the colour each place gets,
  // '-' where the stage shows none.
  std::array<char, kPlaces> line{};
  for (std::size_t place = 0; place < kPlaces; ++place)
    line[place] = colours[0][0][linePieces.Destination(static_cast<Facelet>(place))];
  for (const CaseTurns& turns : TurnsInOrder()) {
    const auto y = static_cast<std::size_t>(turns.y);
    if (y % YStep(stage) != 0) continue;
    const std::array<Facelet, kPlaces>& start =
        tables.start[y][static_cast<std::size_t>(turns.before)];
    const std::array<char, kPlaces>& colourAfter =
        colours[y][static_cast<std::size_t>(turns.after)];
    std::size_t place = 0;
    while (place < kPlaces && colourAfter[referencePieces.Destination(start[place])] == line[place])
      ++place;
    if (place == kPlaces) return turns;
  }
  return std::nullopt;
}

CaseTurns TurnsAroundKey(const CaseIdentity& identity) {
  // A way w makes the key of the line, so the line is the key's case with
  // the turns of w undone: -w.
  for (const CaseTurns& turns : TurnsInOrder()) {
    const int way = WayBit(Quarters(-turns.y), Quarters(-turns.before), Quarters(-turns.after));
    if ((identity.ways >> way & 1) != 0) return turns;
  }
  return {};
}

std::string CaseIdentityText(Stage stage, std::string_view key) {
  std::string text(StageName(stage));
  text += ':';
  text += key;
  return text;
}

Stage NamingStage(const Permutation& algorithm) {
  return NamingStage(CaseState::OfPermutation(algorithm));
}

Stage NamingStage(const CaseState& state) {
  if (state.FirstTwoLayersSolved()) return state.LastLayerOriented() ? Stage::Pll : Stage::Oll;
  return state.OneSlotOpen() ? Stage::F2l : Stage::Full;
}

const std::string& SolvedKey(Stage stage) {
  static const std::array<std::string, kStages> keys = [] {
    std::array<std::string, kStages> made;
    for (const Stage each : kAllStages)
      made[static_cast<std::size_t>(each)] = IdentifyCase(Permutation(), each).key;
    return made;
  }();
  return keys[static_cast<std::size_t>(stage)];
}

}  // namespace seqshift::cube
