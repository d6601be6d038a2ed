#include "cube/CaseOdds.h"

#include <functional>
#include <numeric>
#include <string_view>
#include <unordered_set>

#include "cube/CaseIdentity.h"
#include "cube/CaseNames.h"
#include "cube/CaseState.h"
#include "cube/Quarters.h"

namespace seqshift::cube {

std::string Fraction::Text() const {
  return std::to_string(numerator) + "/" + std::to_string(denominator);
}

namespace {

// Whether `algorithm`, whose case under `stage` has `identity`, solves a
// state of `stage` other than the solved one: a case of it. An F2L case is
// counted in one slot, FR, as it is met there: its corner and edge anywhere
// in the last layer or the slot, 150 states.
bool IsCase(Stage stage, const Permutation& algorithm, const CaseIdentity& identity) {
  if (!IsCaseOf(stage, algorithm, identity)) return false;
  return stage != Stage::F2l || CaseState::OfPermutation(algorithm).OpenSlot() == "FR";
}

}  // namespace

std::optional<CaseOdds> CaseOdds::Count(Stage stage, const std::vector<Permutation>& algorithms,
                                        std::size_t limit) {
  std::vector<Permutation> steps = algorithms;
  steps.push_back(UTurns()[1]);
  // Breadth first over the states as the stage shows them. A step made
  // before an algorithm is undone after its case: what the stage then shows
  // depends only on what it showed, so one algorithm for each shown state
  // reaches them all.
  CaseOdds odds;
  const std::string solved = IdentifyCase(Permutation(), stage).key;
  odds.byKey_[solved] = 1;
  // Kept as arrays: the states are told apart tens of thousands of times.
  const auto hash = [](const MaskedStickers& masked) {
    return std::hash<std::string_view>()(std::string_view(masked.data(), masked.size()));
  };
  std::unordered_set<MaskedStickers, decltype(hash)> seen(
      {MaskedCaseStickers(Permutation(), stage)}, 0, hash);
  std::vector<Permutation> found{Permutation()};
  for (std::size_t next = 0; next < found.size(); ++next) {
    for (const Permutation& step : steps) {
      const Permutation reached = step.Then(found[next]);
      // Seen once, a state that is not the stage's is never checked again.
      if (!seen.insert(MaskedCaseStickers(reached, stage)).second) continue;
      const CaseIdentity identity = IdentifyCase(reached, stage);
      if (identity.key != solved && !IsCase(stage, reached, identity)) continue;
      if (found.size() >= limit) return std::nullopt;
      found.push_back(reached);
      ++odds.byKey_[identity.key];
    }
  }
  odds.states_ = found.size();
  return odds;
}

std::optional<Fraction> CaseOdds::Of(const std::string& key) const {
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) return std::nullopt;
  const std::uint64_t count = found->second;
  const std::uint64_t states = states_;
  const std::uint64_t common = std::gcd(count, states);
  return Fraction{count / common, states / common};
}

}  // namespace seqshift::cube
