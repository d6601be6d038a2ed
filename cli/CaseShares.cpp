#include "cli/CaseShares.h"

#include <vector>

namespace seqshift {

std::string CaseShares::Of(cube::Stage stage, const std::string& key) {
  auto [counted, added] = odds_.try_emplace(stage);
  if (added) {
    const std::vector<cube::Permutation> references = names_.ReferencesOf(stage);
    if (!references.empty()) counted->second = cube::CaseOdds::Count(stage, references);
  }
  if (!counted->second) return {};
  const std::optional<cube::Fraction> share = counted->second->Of(key);
  return share ? share->Text() : std::string();
}

}  // namespace seqshift
