#pragma once

#include <optional>
#include <string>

#include "cube/CaseIdentity.h"
#include "cube/CaseNames.h"
#include "cube/CaseState.h"
#include "cube/CaseTurns.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// The case an algorithm solves, as every part of both programs tells it:
// under the stage asked, or else the one the case is named under (see
// NamingStage), with its name when a set names it.
struct SequenceCase {
  Permutation algorithm;
  Stage stage = Stage::Full;
  CaseIdentity identity;
  const CaseNames::Named* named = nullptr;

  // CaseIdentityText of the case.
  std::string Identity() const { return CaseIdentityText(stage, identity.key); }
  // The turns the algorithm makes around its name's algorithm, or, with no
  // name, around the case its key spells (see TurnsOfLine).
  std::optional<CaseTurns> Turns() const { return TurnsOfLine(algorithm, stage, identity, named); }
  // Whether the algorithm is the stage's skip: it meets the stage solved
  // and does nothing to the last layer but a U turn (see IsSkipOf).
  bool IsSkip() const;
};

// The case `algorithm` solves, under `stage` or else its naming stage,
// named from `names`.
SequenceCase TellCase(const Permutation& algorithm, std::optional<Stage> stage,
                      const CaseNames& names);
// The same, for an algorithm whose case is made already.
SequenceCase TellCase(const Permutation& algorithm, const CaseState& state,
                      std::optional<Stage> stage, const CaseNames& names);

}  // namespace seqshift::cube
