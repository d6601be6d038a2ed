#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seqshift {

// What an export says of each algorithm, for a trainer to import.
struct ExportedAlgorithm {
  std::string sequence;  // as read; for a text that is not notation, the text
  std::string label;
  // The moves to make around it, from the case as pictured: before it (a y
  // turn, then a U turn: "y' U"), and after it (a U turn). Empty for none.
  std::string before;
  std::string after;
  std::size_t line = 0;  // its line's (or argument's) number
  // Its length in the four metrics (see cube::MoveCounts); none for a text
  // that is not notation.
  std::optional<std::array<std::uint64_t, 4>> counts;
  // With its turns, as every cubing tool reads it: "(U') R U R' (U2)"; and a
  // link that plays it in a 3D player. None, and "", where it cannot be
  // written out.
  std::optional<std::string> writtenOut;
  std::string player;
};
struct ExportedCase {
  std::string stage;
  std::string name;  // "PLL T", or "Case 3 (no name)"
  bool named = false;
  std::string probability;  // "1/18", or "" when not known
  std::string key;
  std::string picture;   // the picture's file name
  bool missing = false;  // a case of the set asked with no algorithm yet
  std::string subset;    // the section heading its first algorithm stood under
  std::string facelets;  // the pictured case, a letter a sticker, '-' for hidden
  std::string setup;     // what makes the pictured case from solved
  std::vector<ExportedAlgorithm> algorithms;
};

// The cases' data, made a case at a time, so that only the files' own text
// is held: cases.json and cases.csv, all that is known of each case and
// algorithm; cubedex.json, the categories, subsets and named algorithms
// Cubedex imports; algs.txt, a user set for Alg-Trainer, each case's
// algorithms under "# NAME". Every text in them is valid UTF-8: a byte that
// is not becomes U+FFFD.
class CaseData {
 public:
  // `set`: the set asked, if any.
  explicit CaseData(const std::optional<std::string>& set);

  void AddCase(const ExportedCase& exported);
  // The algorithms of cases not in the set asked, after every case.
  void AddNotInSet(const std::vector<ExportedAlgorithm>& algorithms);
  // The texts that are not notation, after every case.
  void AddUnread(const std::vector<ExportedAlgorithm>& texts);

  // The files, each made whole and given up to the caller, so that only one
  // of them is held twice at a time (while it is written).
  // JSON: the set, the cases in order, each with its algorithms, those not
  // in the set and the texts that are not notation (see the README for the
  // fields).
  std::string TakeJson();
  // CSV, as RFC 4180 says, with a header row: one row for each algorithm
  // (one with no sequence, marked missing, for a missing case).
  std::string TakeCsv() { return std::move(csv_); }
  // {"CATEGORY": [{"subset": ..., "algorithms": [{"name", "algorithm"}]}]},
  // the category a case's set ("PLL"), its subset its section heading (or
  // the category), and each algorithm as Cubedex keeps it: written out,
  // with its U turns.
  std::string TakeCubedex();
  std::string TakeAlgTrainer() { return std::move(algTrainer_); }

 private:
  // Each Cubedex category and its subsets in the order they first come,
  // each subset's algorithms as JSON text.
  struct Subset {
    std::string name;
    std::string algorithms;
  };
  struct Category {
    std::string name;
    std::vector<Subset> subsets;
  };

  std::string json_;  // up to the last case made
  bool anyCase_ = false;
  std::string notInSet_;
  std::string unread_;
  std::string csv_;
  std::vector<Category> cubedex_;
  std::string algTrainer_;
};

}  // namespace seqshift
