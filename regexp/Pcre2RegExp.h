#pragma once

#include <memory>
#include <string>

#include "regexp/RegExpEngine.h"

namespace seqshift {

// The regular-expression engine over PCRE2's 16-bit library, one code unit a
// character (no UTF mode, so lone surrogates are ordinary characters), with
// Unicode properties for \s and case folding. It compiles only when the
// pattern or a flag changed since the last compile, JIT-compiles when it can,
// and reuses one match-data block across executions. Every answer is PCRE2's
// own with Unicode properties; only the patterns proven to find the same in
// ASCII texts without them (AsciiProvenPatterns.h) search such texts with a
// second, quicker form.
class Pcre2RegExp final : public IRegExp2 {
 public:
  Pcre2RegExp();
  ~Pcre2RegExp() override;
  Pcre2RegExp(const Pcre2RegExp&) = delete;
  Pcre2RegExp& operator=(const Pcre2RegExp&) = delete;

  void SetPattern(std::u16string_view pattern) override;
  void SetIgnoreCase(bool ignoreCase) override;
  void SetGlobal(bool global) override;
  TMatchCollection Execute(std::u16string sourceString) override;

  // How many times the pattern was compiled, for tests and benchmarks.
  int CompileCount() const { return compileCount_; }

 private:
  struct Compiled;
  std::unique_ptr<Compiled> Compile(std::uint32_t options, int& errorCode,
                                    std::size_t& errorOffset) const;
  void CompileIfChanged();

  std::u16string pattern_;
  bool ignoreCase_ = false;
  bool global_ = false;
  bool changed_ = true;
  int compileCount_ = 0;
  std::unique_ptr<Compiled> compiled_;
  std::unique_ptr<Compiled> asciiForm_;  // for ASCII texts, when proven equal
};

// The product's engine factory: a new Pcre2RegExp for every connection.
EngineFactory Pcre2EngineFactory();

}  // namespace seqshift
