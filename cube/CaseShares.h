#pragma once

#include <map>
#include <optional>
#include <string>

#include "cube/CaseNames.h"
#include "cube/CaseOdds.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// How likely each case is, under the names of its stage's set, counted for
// a stage when first asked.
class CaseShares {
 public:
  // `names` must outlive this.
  explicit CaseShares(const CaseNames& names) : names_(names) {}
  // "1/18", or "" when the stage's set names no cases or its states are
  // too many to count.
  std::string Of(Stage stage, const std::string& key);

 private:
  const CaseNames& names_;
  std::map<Stage, std::optional<CaseOdds>> odds_;
};

}  // namespace seqshift::cube
