#include "cube/SequenceCase.h"

namespace seqshift::cube {

bool SequenceCase::IsSkip() const {
  return identity.key == SolvedKey(stage) && IsSkipOf(stage, algorithm, identity);
}

SequenceCase TellCase(const Permutation& algorithm, std::optional<Stage> stage,
                      const CaseNames& names) {
  return TellCase(algorithm, CaseState::OfPermutation(algorithm), stage, names);
}

SequenceCase TellCase(const Permutation& algorithm, const CaseState& state,
                      std::optional<Stage> stage, const CaseNames& names) {
  SequenceCase told;
  told.algorithm = algorithm;
  told.stage = stage ? *stage : NamingStage(state);
  told.identity = IdentifyCase(algorithm, told.stage);
  told.named = names.Find(told.stage, told.identity);
  return told;
}

}  // namespace seqshift::cube
