#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "calc/InputPlace.h"
#include "cli/CommandLine.h"
#include "cli/OutputStream.h"
#include "cube/CaseNames.h"

namespace seqshift {

// --identify: instead of the listing, one line for each sequence, its
// fields separated by tabs: the stage (--stage, or else the most specific
// built-in set that fits the case: see NamingStage); the name of the case
// the sequence solves, or "-"; the U turn before it, the U turn after it and
// the y turn it makes around the name's algorithm (or, unnamed, around the
// case its key spells: see CaseTurns), each "-" when none; the case's key;
// and the sequence. Equal keys, equal cases: `sort` and `uniq` group a list
// of algorithms by case. A sequence that is not notation gets a note on
// standard error, "not read as notation", and "-" in every other field.
class Identifier {
 public:
  Identifier(const CommandLine& commandLine, const cube::CaseNames& names);

  void Identify(std::string_view sequence, const InputPlace& place, OutputStream& out,
                std::FILE* errors) const;

 private:
  std::optional<cube::Stage> stage_;  // --stage, else chosen for each case
  const cube::CaseNames& names_;
};

}  // namespace seqshift
