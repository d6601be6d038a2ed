#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/InputPlace.h"
#include "calc/notation/NotationMirror.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationSimplify.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseNames.h"
#include "cube/CaseTurns.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift::sheet {

// What a sheet says of its input as it goes, a line at a time: why a text
// is not notation, a label that names another case.
using Notes = std::function<void(std::string_view note)>;

// The sequences of a sheet or an export gathered by the case each solves,
// with the file's sections: a cell a case for a cuber's sheet and an
// export, the cases of each section for a grouped sheet. Each sequence is
// held once, as text; nothing is drawn until the cases are written.
class CaseCollection {
 public:
  // Turns as an algorithm holds them, in four bytes: a held sheet holds
  // one an algorithm.
  class HeldTurns {
   public:
    HeldTurns() = default;
    HeldTurns(const std::optional<cube::CaseTurns>& turns);  // NOLINT: held as given
    bool has_value() const { return known_; }
    explicit operator bool() const { return known_; }
    cube::CaseTurns value_or(const cube::CaseTurns& none) const;

   private:
    std::int8_t before_ = 0;
    std::int8_t after_ = 0;
    std::int8_t y_ = 0;
    bool known_ = false;
  };
  struct Algorithm {
    std::string text;  // as read
    std::string label;
    // Around the case as pictured: the picture, then y^-y U^-before, the
    // sequence and U^-after, solves the stage's stickers. None for a text
    // that is not notation, or when turns are not told.
    HeldTurns turns;
    // Of the file's section it stood in (see Sections); no file has more
    // sections than this holds (each is a line of its own).
    std::uint32_t section = 0;
    std::size_t number = 0;  // of its line or argument, from 1; 0 for a set's own
    // Those turns as moves: the y turn and the U turn to make before the
    // sequence, and the U turn after it; "" for none.
    struct Moves {
      std::string rotation;
      std::string before;
      std::string after;
      // The moves before it, in order: "y' U".
      std::string AllBefore() const;
    };
    Moves MovesAround() const;
  };
  enum class CellKind {
    Named,        // a case a names file names
    Skip,         // the set's stage met solved, "PLL skip"
    Unnamed,      // a case no names file names
    NotNotation,  // the texts that are not notation
  };
  struct Cell {
    CellKind kind = CellKind::Named;
    cube::Stage stage = cube::Stage::Full;
    std::string key;  // the case's key under its stage; "" for texts not notation
    const cube::CaseNames::Named* named = nullptr;
    // An unnamed case's number among the unnamed cases, as they first came,
    // from 1: "Case 2 (no name)" on every sheet and in every section.
    std::size_t unnamed = 0;
    // The case as pictured: it is what this algorithm solves, the name's
    // own or else the first sequence's (as read: mirrored, when mirrors are
    // asked).
    cube::Permutation pictured;
    std::string picturedSequence;
    // The pictured case as each algorithm's turns are told around it.
    std::optional<cube::TurnsReference> reference;
    std::vector<Algorithm> algorithms;  // in the input's order
    std::size_t firstSeen = 0;          // among the sequences, for the order of unnamed cases
    bool Notation() const { return kind != CellKind::NotNotation; }
    // cube::CaseIdentityText of the case.
    std::string Identity() const;
    // The name it goes by: "PLL T", "PLL skip", "Case 3 (no name)", "Not
    // read as notation".
    std::string Name() const;
  };

  // What is gathered: the cases told under `stage`, or else the stage each
  // is named under; with `set`, every case of that stage's set has a cell,
  // in the set's order, whether the input solves it or not, and no other
  // case has one: an algorithm of another case is not in the set. Where the
  // stage is a last-layer step, an algorithm that meets it solved and does
  // nothing else is its skip ("PLL skip"). With `mirror`, each algorithm's
  // mirror is told. With `tellTurns`, each algorithm's turns around its
  // case as pictured.
  struct Asked {
    std::optional<cube::Stage> stage;
    std::optional<cube::Stage> set;
    std::optional<notation::MirrorPlane> mirror;
    // Each algorithm as shown is simplified so.
    std::optional<notation::SimplifyMode> simplify;
    bool tellTurns = true;
  };
  // `names` must outlive this; `what` says what the cases are gathered for
  // ("a cases sheet"), when memory runs out; `notes` hears of each text
  // that is not notation and each label that names another case.
  CaseCollection(const Asked& asked, const cube::CaseNames& names, std::string what, Notes notes);

  // Gathers `text`, at `place`, into its case's cell, with `label`.
  // Running out of memory raises OutOfMemory, naming what was held.
  void Add(std::string_view text, const InputPlace& place, std::string_view label);
  // Starts a section of the file, under `heading`: the subset of the cases
  // whose first algorithm stands in it.
  void Section(std::string_view heading);
  // A cuber's note, a line with no algorithm, in the current section.
  void Note(std::string_view note);

  // The cells in the order a cuber's sheet shows them: the named cases in
  // their sets' order, then the set's skip, then the unnamed ones as they
  // first came, then the texts that are not notation. With a set and no
  // sequence at all, each of the set's cells holds its own algorithm.
  std::vector<const Cell*> InOrder();

  // A section's cases as a grouped sheet shows them: each cell whose
  // algorithms stand in the section, in the order the first of them came
  // there, with those algorithms.
  struct Group {
    const Cell* cell;
    std::span<Algorithm> algorithms;
  };
  std::vector<Group> GroupsOf(std::size_t section);

  std::optional<cube::Stage> Set() const { return set_; }
  // How many of the set's cases have a sequence (all, with no sequence at
  // all, as each then holds its own algorithm), of how many.
  std::size_t SetCasesSolved() const;
  std::size_t SetCases() const { return setCases_; }
  // How many cases have a cell, the texts that are not notation aside.
  std::size_t Cases() const { return cells_.size() - (notNotation_ ? 1 : 0); }
  // The algorithms of cases that are not in the set, in the input's order.
  const std::vector<Algorithm>& NotInSet() const { return notInSet_; }
  // What NotInSet holds, in a few words: "30 algorithms, lines 22-51", or
  // "" for none.
  std::string NotInSetText() const;
  // The text of `algorithm` as its first listing line shows it: as read,
  // or its mirror when mirrors are asked, and simplified when that is asked,
  // made in `room`.
  std::string_view FirstLine(const Algorithm& algorithm, std::string& room) const;
  // Where `algorithm` stood: "line 3", "argument 2".
  InputPlace PlaceOf(const Algorithm& algorithm) const { return {kind_, algorithm.number}; }
  // The file's section headings, "" first for what stands before any, and
  // each section's notes.
  const std::vector<std::string>& Sections() const { return sections_; }
  const std::vector<std::string>& NotesOf(std::size_t section) const {
    return sectionNotes_[section];
  }
  // The heading of the section `cell`'s first algorithm stood in, or "".
  const std::string& SubsetOf(const Cell& cell) const;
  // What is wrong with `label`, on an algorithm of `cell`, when it names
  // another case (see cube::OtherCaseLabelled); else "".
  std::string LabelProblemOf(const Cell& cell, std::string_view label) const;

 private:
  // Answers why `text` is not notation, or "".
  std::string Gather(std::string_view text, std::string_view label, const InputPlace& place);
  Cell& NewCell(Cell cell);
  // `sequence`, mirrored when mirrors are asked.
  notation::Sequence Mirrored(notation::Sequence sequence) const;
  // The text an algorithm read as `read` is shown as (see FirstLine).
  std::string ShownText(const notation::ParseResult& read) const;

  const cube::CaseNames& names_;
  Asked asked_;
  std::string what_;
  Notes tell_;
  std::optional<cube::Stage> set_;
  std::size_t setCases_ = 0;
  std::size_t sequences_ = 0;
  std::size_t unnamed_ = 0;
  std::vector<Cell> cells_;
  std::unordered_map<std::string, std::size_t> cellOf_;  // by the case's identity
  std::optional<std::size_t> notNotation_;               // the cell of texts not notation
  std::vector<Algorithm> notInSet_;
  const char* kind_ = "line";  // of the sequences: lines or arguments
  std::vector<std::string> sections_ = std::vector<std::string>(1);
  std::vector<std::vector<std::string>> sectionNotes_ = std::vector<std::vector<std::string>>(1);
  std::string identity_;  // room for the identity looked up
};

}  // namespace seqshift::sheet
