// Inputs made of the built-in sets, as cubers' own files come.
#pragma once

#include <string>
#include <vector>

#include "tests/cube/ModelCases.h"

namespace seqshift::cubetest {

inline std::vector<BuiltInName> SetLines(const std::string& set) {
  std::vector<BuiltInName> lines;
  for (const BuiltInName& line : BuiltInNameLines()) {
    if (line.set == set) lines.push_back(line);
  }
  return lines;
}

// Each reference of a set done from other angles, with U turns around it,
// as cubers' own algorithms come. CMLL's blocks are seen from either end,
// never from a side.
inline std::string TurnedReferences(const std::vector<BuiltInName>& lines, const std::string& set) {
  const char* const arounds[][2] = {{"U", "U2"}, {"y'", "y U'"}, {"U2 y2", "y2"}, {"", "U'"}};
  const char* const blockArounds[][2] = {{"U", "U2"}, {"U'", "M2 U"}, {"U2 y2", "y2"}, {"", "U'"}};
  std::string input;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const auto& around = set == "cmll" ? blockArounds[index % 4] : arounds[index % 4];
    input +=
        "Mine: " + std::string(around[0]) + " " + lines[index].algorithm + " " + around[1] + "\n";
    input += lines[index].algorithm + "\n";
  }
  return input;
}

}  // namespace seqshift::cubetest
