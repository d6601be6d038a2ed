#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// A probability as cubers give it: a fraction in lowest terms, "1/18".
struct Fraction {
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 1;
  std::string Text() const;
  bool operator==(const Fraction&) const = default;
};

// How likely each case of a stage is: the share of solves that meet it
// there, AUF included. The stage's states are those that its cases'
// algorithms and U turns reach from the solved cube, each as the stage shows
// it and each solved or a case of the stage (the last layer's 288
// permutations for pll, its 216 orientations for oll, one slot's 150 for
// f2l); a case's share is how many of them are that case.
class CaseOdds {
 public:
  // The odds of `stage`'s cases, given the algorithms of a set that holds
  // them all; none when the states number more than `limit`, as they do for
  // a stage that shows pieces the algorithms scatter.
  static std::optional<CaseOdds> Count(Stage stage, const std::vector<Permutation>& algorithms,
                                       std::size_t limit = 100'000);

  // The share of the case whose key (CaseIdentity::key) is `key`; none for
  // a case the algorithms never reach.
  std::optional<Fraction> Of(const std::string& key) const;
  // How many states the stage has.
  std::size_t States() const { return states_; }

 private:
  std::size_t states_ = 0;
  std::unordered_map<std::string, std::size_t> byKey_;
};

}  // namespace seqshift::cube
