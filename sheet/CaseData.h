#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet/CaseCollection.h"
#include "sheet/ShownCase.h"

namespace seqshift::sheet {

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

  void AddCase(const ShownCase& shown);
  // The algorithms of cases not in the set asked, after every case, each
  // with its text as its first listing line shows it.
  void AddNotInSet(const CaseCollection& cases);
  // The texts that are not notation, after every case.
  void AddUnread(const ShownCase& texts);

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

}  // namespace seqshift::sheet
