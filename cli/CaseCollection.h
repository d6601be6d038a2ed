#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/SequenceCase.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseNames.h"
#include "cube/CaseTurns.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift {

// A sheet's or an export's cases, each with the sequences that solve it:
// what a cuber's sheet shows, a case a cell. Each sequence is held once, as
// text, with the turns that make it its case as pictured; nothing is drawn
// until the cases are written.
class CaseCollection {
 public:
  struct Algorithm {
    std::string sequence;  // its first listing line: the line as read, or its mirror
    std::string label;
    // Around the case as pictured: the picture, then y^-y U^-before, the
    // sequence and U^-after, solves the stage's stickers. None for a text
    // that is not notation.
    std::optional<cube::CaseTurns> turns;
    std::size_t number = 0;   // of its line or argument, from 1
    std::size_t section = 0;  // of the file's section it stood in (see Sections)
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
    // own or else the first sequence's.
    cube::Permutation pictured;
    std::string picturedSequence;
    // The pictured case as each algorithm's turns are told around it.
    std::optional<cube::TurnsReference> reference;
    std::vector<Algorithm> algorithms;
    std::size_t firstSeen = 0;  // among the sequences, for the order of unnamed cases
    bool Notation() const { return kind != CellKind::NotNotation; }
    // The stage's name, ':', the key.
    std::string Identity() const;
  };

  // Cases are told as the command line says (see CaseFinder). With a set,
  // every case of that stage's set has a cell, in the set's order, whether
  // the input solves it or not, and no other case has one: an algorithm of
  // another case is not in the set. Where the stage is a last-layer step,
  // an algorithm that meets it solved is its skip ("PLL skip"). `names`
  // must outlive this; `what` says what the cases are gathered for ("a
  // cases sheet"), when memory runs out.
  CaseCollection(const CommandLine& commandLine, const cube::CaseNames& names, std::string what);

  // Gathers `text` into its case's cell, with `label`. A text that is not
  // notation, and a label that names another case, are noted on `errors`,
  // named by `kind` and `number` ("line 3"); running out of memory raises
  // OutOfMemory, naming what was held.
  void Add(std::string_view text, const char* kind, std::size_t number, std::string_view label,
           std::FILE* errors);
  // Starts a section of the file, under `heading`: the subset of the cases
  // whose first algorithm stands in it.
  void Section(std::string_view heading);

  // The cells in the order a cuber's sheet shows them: the named cases in
  // their sets' order, then the set's skip, then the unnamed ones as they
  // first came, then the texts that are not notation. With a set and no
  // sequence at all, each of the set's cells holds its own algorithm.
  std::vector<const Cell*> InOrder();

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
  // What the sequences are: "line" or "argument".
  const char* Kind() const { return kind_; }
  // The file's section headings, "" first for what stands before any.
  const std::vector<std::string>& Sections() const { return sections_; }
  // The heading of the section `cell`'s first algorithm stood in, or "".
  const std::string& SubsetOf(const Cell& cell) const;
  // What is wrong with the label of `algorithm` of `cell`, when it names
  // another case (see cube::OtherCaseLabelled); else "".
  std::string LabelProblemOf(const Cell& cell, const Algorithm& algorithm) const;

 private:
  // Answers why `text` is not notation, or "".
  std::string Gather(std::string_view text, std::string_view label, std::size_t number,
                     std::FILE* errors, const char* kind);
  Cell& NewCell(Cell cell);

  const cube::CaseNames& names_;
  CaseFinder finder_;
  std::string what_;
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
  std::string identity_;  // room for the identity looked up
};

}  // namespace seqshift
