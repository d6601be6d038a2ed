#pragma once

#include <string>
#include <string_view>

#include "cube/CaseNames.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// A label is a cuber's own word for the algorithm after it; one that is the
// name of another case of the stage ("Jb: " before a T perm) is most likely
// a slip, and a sheet says so.

// The other case that `label` names under `stage`, as cubers write names
// (see CaseNames::NamedAs), when the algorithm it labels solves `solved`
// (null: a case with no name); null when the label names no case of the
// stage, or names the one solved.
const CaseNames::Named* OtherCaseLabelled(const CaseNames& names, Stage stage,
                                          std::string_view label, const CaseNames::Named* solved);

// What is wrong with such a label, in a few words: "'Jb' is the name of PLL
// Jb; this algorithm solves PLL T" (or "solves another case").
std::string MislabelText(std::string_view label, const CaseNames::Named& other,
                         const CaseNames::Named* solved);

}  // namespace seqshift::cube
