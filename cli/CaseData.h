#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seqshift {

// What an export says of each case, for a trainer to import.
struct ExportedAlgorithm {
  std::string sequence;  // as read; for a text that is not notation, the text
  std::string label;
  // The moves to make around it, from the case as pictured: before it (a y
  // turn, then a U turn: "y' U"), and after it (a U turn). Empty for none.
  std::string before;
  std::string after;
};
struct ExportedCase {
  std::string stage;
  std::string name;  // "PLL T", or "Case 3 (no name)"
  bool named = false;
  std::string probability;  // "1/18", or "" when not known
  std::string key;
  std::string picture;   // the picture's file name
  bool missing = false;  // a case of the set asked with no algorithm yet
  std::vector<ExportedAlgorithm> algorithms;
};

// The cases' data, cases.json and cases.csv, made a case at a time, so that
// only the files' own text is held. Every text in them is valid UTF-8: a
// byte that is not becomes U+FFFD.
class CaseData {
 public:
  // `set`: the set asked, if any.
  explicit CaseData(const std::optional<std::string>& set);
  void AddCase(const ExportedCase& exported);
  // The texts that are not notation, after every case.
  void AddUnread(const std::vector<ExportedAlgorithm>& texts);

  // JSON: the set, the cases in order, each with its algorithms, and the
  // texts that are not notation (see the README for the fields).
  std::string Json() const;
  // CSV, as RFC 4180 says, with a header row: one row for each algorithm
  // (one with no sequence for a missing case).
  const std::string& Csv() const { return csv_; }

 private:
  std::string json_;  // up to the end of the cases
  std::string unread_;
  std::size_t cases_ = 0;
  std::string csv_;
};

}  // namespace seqshift
