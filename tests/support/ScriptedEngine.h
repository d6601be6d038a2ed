#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "regexp/Pcre2RegExp.h"
#include "regexp/RegExpEngine.h"

namespace seqshift::testing {

// A real PCRE2 engine whose Execute can be made to fail on chosen calls.
class ScriptedEngine final : public IRegExp2 {
 public:
  // `failExecute(n)` is asked before the n-th Execute (counted from 1); true
  // makes that call fail with `E_FAIL` and the description "engine failed".
  explicit ScriptedEngine(std::function<bool(int)> failExecute = [](int) { return false; })
      : failExecute_(std::move(failExecute)) {}

  void SetPattern(std::u16string_view pattern) override { real_.SetPattern(pattern); }
  void SetIgnoreCase(bool ignoreCase) override { real_.SetIgnoreCase(ignoreCase); }
  void SetGlobal(bool global) override { real_.SetGlobal(global); }
  TMatchCollection Execute(std::u16string sourceString) override {
    if (failExecute_(++executeCalls_)) throw EngineError(E_FAIL, "engine failed", "test");
    return real_.Execute(std::move(sourceString));
  }
  int ExecuteCalls() const { return executeCalls_; }

 private:
  std::function<bool(int)> failExecute_;
  int executeCalls_ = 0;
  Pcre2RegExp real_;
};

// A factory that hands out `engine`, counting its calls.
inline EngineFactory FactoryFor(std::shared_ptr<IEngineObject> engine, int* calls = nullptr) {
  return [engine = std::move(engine), calls] {
    if (calls) ++*calls;
    return EngineCreation{S_OK, engine};
  };
}

}  // namespace seqshift::testing
