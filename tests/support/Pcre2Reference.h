#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace seqshift::testing {

// PCRE2 called directly, compiled the one way that is right for every text:
// with Unicode properties. The oracle for what the component must answer.
class Pcre2Reference {
 public:
  // Throws std::runtime_error when the pattern does not compile.
  Pcre2Reference(std::u16string_view pattern, bool ignoreCase);
  ~Pcre2Reference();
  Pcre2Reference(const Pcre2Reference&) = delete;
  Pcre2Reference& operator=(const Pcre2Reference&) = delete;

  using Spans = std::vector<std::pair<int, int>>;  // start, length
  // The first match only, or every match of a global scan, which resumes at
  // each match's end and after an empty match first tries for a non-empty
  // one at the same place, then steps one unit on. A failed match (such as
  // a match limit) throws std::runtime_error.
  Spans Find(const std::u16string& text, bool global) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace seqshift::testing
