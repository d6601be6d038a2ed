#include "cube/CaseShares.h"

#include <vector>

namespace seqshift::cube {

std::string CaseShares::Of(Stage stage, const std::string& key) {
  auto [counted, added] = odds_.try_emplace(stage);
  if (added) {
    const std::vector<Permutation> references = names_.ReferencesOf(stage);
    if (!references.empty()) counted->second = CaseOdds::Count(stage, references);
  }
  if (!counted->second) return {};
  const std::optional<Fraction> share = counted->second->Of(key);
  return share ? share->Text() : std::string();
}

}  // namespace seqshift::cube
