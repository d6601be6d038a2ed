#pragma once

#include <optional>
#include <string>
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
struct ExportedCases {
  std::optional<std::string> set;
  std::vector<ExportedCase> cases;
  std::vector<ExportedAlgorithm> unread;  // the texts that are not notation
};

// cases.json: UTF-8 JSON, every text in it valid (bytes that are not UTF-8
// become U+FFFD).
std::string CasesJson(const ExportedCases& cases);
// cases.csv: UTF-8 CSV with a header row, one row for each algorithm (one
// with no sequence for a missing case), fields quoted as RFC 4180 says.
std::string CasesCsv(const ExportedCases& cases);

}  // namespace seqshift
