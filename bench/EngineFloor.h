#pragma once

#include <cstddef>
#include <string>

namespace seqshift::bench {

// The engine's own speed on the move pattern: a bare PCRE2 JIT global scan of
// `subject` with the same pattern and flags as the calculator, collecting only
// the match offsets. Nothing built on the engine can beat it.
class EngineFloor {
 public:
  EngineFloor();
  ~EngineFloor();
  EngineFloor(const EngineFloor&) = delete;
  EngineFloor& operator=(const EngineFloor&) = delete;

  // Returns the number of matches.
  std::size_t Scan(const std::u16string& subject);

 private:
  struct Compiled;
  Compiled* compiled_;
};

}  // namespace seqshift::bench
