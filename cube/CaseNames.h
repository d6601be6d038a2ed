#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cube/CaseIdentity.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// Where and why a names file is wrong: line and column count characters from
// 1 at the start of the line; column 0 when the whole line is wrong.
class NamesFileError : public std::runtime_error {
 public:
  NamesFileError(std::size_t line, std::size_t column, const std::string& reason);
  std::size_t line;
  std::size_t column;
};

// Cases with names, as names files give them, one a line:
//   STAGE: NAME = ALGORITHM
// for example "pll: PLL T = R U R' U' R' F R2 U' R' U' R U R' F'": the case
// the algorithm solves, under the stage, is called NAME. A "#" at the start
// of a line or after white space starts a comment; blank lines are skipped;
// white space around each part is not part of it. Looked up by the case's
// key, in constant time.
class CaseNames {
 public:
  struct Named {
    std::string name;
    Permutation reference;  // what the algorithm that names the case does
    std::size_t line = 0;   // of the text that names it
    std::string algorithm;  // that algorithm, as written
    // Where the case stands in its set: the files' order, a case named again
    // keeping the place it was first named at.
    std::size_t order = 0;
  };
  // A case of a set, as SetOf lists it: its key under the set's stage.
  struct SetCase {
    std::string key;
    const Named* named;
  };

  // One names file, read a line at a time; nothing of it is used until it
  // is added whole.
  class File {
   public:
    // Reads the next line, whole but for its line break. Throws
    // NamesFileError.
    void ReadLine(std::string_view whole);
    // Adds the file's names to `names`: a name of the file replaces an
    // earlier one for the same case. Throws NamesFileError, and then adds
    // nothing, when a name of the file names another case of its stage.
    void AddTo(CaseNames& names);

   private:
    std::size_t lines_ = 0;
    std::unordered_map<std::string, Named> read_;  // by CaseIdentityText
    // Each name read, in the file's order, and the column it stands at.
    struct Line {
      const std::string* key;
      const Named* named;
      std::size_t nameColumn;
    };
    std::vector<Line> order_;
  };

  // Adds the names of `text`, one names file whole, as File would.
  void Read(std::string_view text);

  // The name of the case with `identity` under `stage`, if it has one.
  const Named* Find(Stage stage, const CaseIdentity& identity) const;
  // The algorithms that name `stage`'s cases, in no order.
  std::vector<Permutation> ReferencesOf(Stage stage) const;
  // The named cases of `stage`, its set, in the set's order.
  std::vector<SetCase> SetOf(Stage stage) const;
  // The named cases of `stage` that `text` names, as cubers write a name:
  // in any case, with white space, '-' or '_' anywhere, the set's name
  // before it and "perm" after it or not, so "Jb", "PLL Jb" and "jb perm"
  // all name PLL Jb. Empty when it names none.
  std::vector<const Named*> NamedAs(Stage stage, std::string_view text) const;

 private:
  void IndexSpokenNames();

  std::unordered_map<std::string, Named> named_;  // by CaseIdentityText
  std::size_t namedSoFar_ = 0;                    // the next new case's order
  // The names as NamedAs compares them, by stage name and that form.
  std::unordered_multimap<std::string, const Named*> spoken_;
};

// Whether the case of `algorithm`, whose identity under `stage` is
// `identity`, is a case of `stage`, as a names file must name it. Every stage: something it shows
// is out of place. Besides: pll, the first two layers solved and the last layer's U colour all on
// top (its pieces need only moving); oll, ll, ocll, cll, ell and zbll, the first two layers solved;
// coll, those and the last layer's edges oriented; f2l, one slot open; cmll, the two side blocks
// solved (the M slice free).
bool IsCaseOf(Stage stage, const Permutation& algorithm, const CaseIdentity& identity);

// Whether `algorithm`, whose case under `stage` has `identity`, is the
// stage's skip: a last-layer step (see IsLastLayerStep) met solved, the
// algorithm doing nothing to the last layer but turn it. A PLL under oll
// keeps OLL's stickers, but it is no OLL skip: it does something.
bool IsSkipOf(Stage stage, const Permutation& algorithm, const CaseIdentity& identity);

// The turns around its case that make `algorithm`, whose case under `stage`
// has `identity`: around the name's reference algorithm when `named`, else
// around the case its key spells (see CaseTurns). None when no turns make it
// the named case.
std::optional<CaseTurns> TurnsOfLine(const Permutation& algorithm, Stage stage,
                                     const CaseIdentity& identity, const CaseNames::Named* named);

}  // namespace seqshift::cube
