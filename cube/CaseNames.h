#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cube/CaseIdentity.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// Where and why a names file is wrong: line and column count from 1.
class NamesFileError : public std::runtime_error {
 public:
  NamesFileError(std::size_t line, std::size_t column, const std::string& reason);
  std::size_t line;
  std::size_t column;
};

// Cases with names, as a names file gives them, one a line:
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
    CaseIdentity reference;  // of the algorithm that names the case
    std::size_t line = 0;    // of the text that names it
  };

  // Adds the names of `text`; a later name for a case replaces an earlier
  // one (a user's over the built-in). Throws NamesFileError for a wrong line,
  // and then adds nothing of `text`; two lines of it naming one case are
  // wrong.
  void Read(std::string_view text);

  // The name of the case with `identity` under `stage`, if it has one.
  const Named* Find(Stage stage, const CaseIdentity& identity) const;

 private:
  std::unordered_map<std::string, Named> named_;  // by stage name and key
};

}  // namespace seqshift::cube
