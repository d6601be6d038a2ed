#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/ListingOptions.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseNames.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift {

// The text that tells a case apart under `stage`: the stage's name, ':',
// the case's key. The same for two sequences exactly when they solve the
// same case.
std::string CaseIdentityText(cube::Stage stage, std::string_view key);

// The case a sequence's first listing line solves, as the sheets that
// gather sequences by case tell it: under the stage asked, or else the one
// the case is named under.
struct SequenceCase {
  // The first listing line's sequence: the text as read, or its mirror.
  std::string sequence;
  cube::Permutation algorithm;
  cube::Stage stage = cube::Stage::Full;
  cube::CaseIdentity identity;
  const cube::CaseNames::Named* named = nullptr;
  // CaseIdentityText of its case.
  std::string Identity() const { return CaseIdentityText(stage, identity.key); }
};

// Tells the case of each sequence, reading it as the listing's full
// reading does: a text that is not notation has no case, and why is told
// as the listing tells it ("column 4: ...; listed as plain text").
class CaseFinder {
 public:
  // `names` must outlive this.
  CaseFinder(const ListingOptions& options, std::optional<cube::Stage> stage,
             const cube::CaseNames& names)
      : mirror_(options.mirror), stage_(stage), names_(names) {}

  struct Found {
    std::optional<SequenceCase> found;
    std::string whyNot;  // when not found
  };
  Found Find(std::string_view text) const;

  // The case of an algorithm already read.
  SequenceCase Of(std::string sequence, const cube::Permutation& algorithm) const;

 private:
  std::optional<notation::MirrorPlane> mirror_;
  std::optional<cube::Stage> stage_;
  const cube::CaseNames& names_;
};

}  // namespace seqshift
