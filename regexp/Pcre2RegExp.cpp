#include "regexp/Pcre2RegExp.h"

#include "regexp/AsciiProvenPatterns.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace seqshift {

namespace {

constexpr const char* kSource = "PCRE2";

// PCRE2's description of an error code, as 8-bit text (its messages are ASCII).
std::string ErrorText(int errorCode) {
  std::vector<PCRE2_UCHAR> buffer(256);
  int length;
  while ((length = pcre2_get_error_message(errorCode, buffer.data(), buffer.size())) ==
         PCRE2_ERROR_NOMEMORY) {
    buffer.resize(buffer.size() * 2);
  }
  std::string text;
  for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(buffer[std::size_t(i)]));
  return text;
}

[[noreturn]] void ThrowMatchError(int errorCode) {
  if (errorCode == PCRE2_ERROR_NOMEMORY)
    throw EngineError(E_OUTOFMEMORY, ErrorText(errorCode), kSource);
  throw EngineError(E_FAIL, ErrorText(errorCode), kSource);
}

bool IsAscii(std::u16string_view text) {
  // No early exit: the loop then runs many units a step.
  char16_t seen = 0;
  for (const char16_t unit : text) seen |= unit;
  return seen < 0x80;
}

bool IsAsciiProven(std::u16string_view pattern) {
  return std::find(kAsciiProvenPatterns.begin(), kAsciiProvenPatterns.end(), pattern) !=
         kAsciiProvenPatterns.end();
}

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct JitStackDeleter {
  void operator()(pcre2_jit_stack* stack) const { pcre2_jit_stack_free(stack); }
};
struct MatchContextDeleter {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

}  // namespace

struct Pcre2RegExp::Compiled {
  std::unique_ptr<pcre2_code, CodeDeleter> code;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> matchData;
  bool jit = false;
  // Made only when a JIT match runs out of the default stack.
  std::unique_ptr<pcre2_jit_stack, JitStackDeleter> jitStack;
  std::unique_ptr<pcre2_match_context, MatchContextDeleter> matchContext;

  int Match(const std::u16string& subject, std::size_t start, std::uint32_t options);
  void GrowJitStack();
};

int Pcre2RegExp::Compiled::Match(const std::u16string& subject, std::size_t start,
                                 std::uint32_t options) {
  const auto* units = reinterpret_cast<PCRE2_SPTR>(subject.data());
  // PCRE2's JIT fast path ignores PCRE2_ANCHORED at match time: the anchored
  // retry after an empty match goes through pcre2_match, which runs what the
  // JIT code cannot.
  const bool fastPath = jit && (options & PCRE2_ANCHORED) == 0;
  for (;;) {
    const int rc = fastPath ? pcre2_jit_match(code.get(), units, subject.size(), start, options,
                                              matchData.get(), matchContext.get())
                            : pcre2_match(code.get(), units, subject.size(), start, options,
                                          matchData.get(), matchContext.get());
    if (rc != PCRE2_ERROR_JIT_STACKLIMIT || jitStack) return rc;
    GrowJitStack();
  }
}

void Pcre2RegExp::Compiled::GrowJitStack() {
  jitStack.reset(pcre2_jit_stack_create(32 * 1024, 16 * 1024 * 1024, nullptr));
  if (!matchContext) matchContext.reset(pcre2_match_context_create(nullptr));
  if (!jitStack || !matchContext) throw EngineError(E_OUTOFMEMORY, {}, kSource);
  pcre2_jit_stack_assign(matchContext.get(), nullptr, jitStack.get());
}

Pcre2RegExp::Pcre2RegExp() = default;
Pcre2RegExp::~Pcre2RegExp() = default;

void Pcre2RegExp::SetPattern(std::u16string_view pattern) {
  // Set before every scan, mostly to the same pattern: compared as bytes,
  // which is many times quicker than unit by unit.
  if (pattern.size() == pattern_.size() &&
      std::memcmp(pattern.data(), pattern_.data(), pattern.size() * sizeof(char16_t)) == 0) {
    return;
  }
  pattern_ = pattern;
  changed_ = true;
}

void Pcre2RegExp::SetIgnoreCase(bool ignoreCase) {
  if (ignoreCase == ignoreCase_) return;
  ignoreCase_ = ignoreCase;
  changed_ = true;
}

void Pcre2RegExp::SetGlobal(bool global) {
  global_ = global;
}

// Compiles `pattern` with `options`; a pattern that does not compile is null.
std::unique_ptr<Pcre2RegExp::Compiled> Pcre2RegExp::Compile(std::uint32_t options, int& errorCode,
                                                            PCRE2_SIZE& errorOffset) const {
  auto compiled = std::make_unique<Compiled>();
  compiled->code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(),
                                     options, &errorCode, &errorOffset, nullptr));
  if (!compiled->code) return nullptr;
  // Without JIT support (or memory for it) the interpreter gives the same
  // results, only slower.
  compiled->jit = pcre2_jit_compile(compiled->code.get(), PCRE2_JIT_COMPLETE) == 0;
  compiled->matchData.reset(pcre2_match_data_create_from_pattern(compiled->code.get(), nullptr));
  if (!compiled->matchData) throw EngineError(E_OUTOFMEMORY, {}, kSource);
  return compiled;
}

void Pcre2RegExp::CompileIfChanged() {
  if (!changed_ && compiled_) return;
  compiled_.reset();
  asciiForm_.reset();
  // PCRE2_UCP gives \s its Unicode meaning (the ideographic space included)
  // and makes case folding Unicode's, in this one-unit-a-character mode too.
  const std::uint32_t caseless = ignoreCase_ ? PCRE2_CASELESS : 0;
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  auto compiled = Compile(PCRE2_UCP | caseless, errorCode, errorOffset);
  ++compileCount_;
  if (!compiled) {
    throw EngineError(REGEXP_E_SYNTAX,
                      ErrorText(errorCode) + " at pattern offset " + std::to_string(errorOffset),
                      kSource);
  }
  if (IsAsciiProven(pattern_)) asciiForm_ = Compile(caseless, errorCode, errorOffset);
  compiled_ = std::move(compiled);
  changed_ = false;
}

// The global scan resumes at the end of each match. After an empty match it
// first retries at the same place for a non-empty one that starts there, and
// only then steps one code unit on, so an empty match is never found twice and
// the scan always moves forward.
TMatchCollection Pcre2RegExp::Execute(std::u16string sourceString) {
  // Offsets are kept in 32 bits, as wide strings of the automation layer are.
  if (sourceString.size() > std::numeric_limits<std::int32_t>::max()) {
    throw EngineError(E_OUTOFMEMORY, "The text is too long to search", kSource);
  }
  CompileIfChanged();
  Compiled& compiled = asciiForm_ && IsAscii(sourceString) ? *asciiForm_ : *compiled_;
  MatchSpans spans;
  // Room for one match in two units spares the copies of a growing store on
  // long texts; pages that no match reaches are never touched.
  if (global_) spans.Reserve(sourceString.size() / 2 + 1);
  const PCRE2_SIZE* const ovector = pcre2_get_ovector_pointer(compiled.matchData.get());
  std::size_t start = 0;
  std::uint32_t options = 0;
  while (start <= sourceString.size()) {
    const int rc = compiled.Match(sourceString, start, options);
    if (rc == PCRE2_ERROR_NOMATCH) {
      if (options == 0 || start >= sourceString.size()) break;
      ++start;
      options = 0;
      continue;
    }
    if (rc < 0) ThrowMatchError(rc);
    // \K in a lookbehind can report a match that ends before it starts.
    const std::size_t first = ovector[0];
    const std::size_t last = ovector[1] < first ? first : ovector[1];
    spans.Add({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first)});
    if (!global_) break;
    options = last == first ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    start = last;
  }
  return TMatchCollection(std::move(sourceString), std::move(spans));
}

EngineFactory Pcre2EngineFactory() {
  return [] {
    try {
      return EngineCreation{S_OK, std::make_shared<Pcre2RegExp>()};
    } catch (const std::bad_alloc&) {
      return EngineCreation{E_OUTOFMEMORY, nullptr};
    }
  };
}

}  // namespace seqshift
