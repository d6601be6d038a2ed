#include "tests/support/Pcre2Reference.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <stdexcept>

namespace seqshift::testing {

struct Pcre2Reference::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_data* matchData = nullptr;
  ~Compiled() {
    pcre2_match_data_free(matchData);
    pcre2_code_free(code);
  }
};

Pcre2Reference::Pcre2Reference(std::u16string_view pattern, bool ignoreCase)
    : compiled_(std::make_unique<Compiled>()) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  compiled_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                  PCRE2_UCP | (ignoreCase ? PCRE2_CASELESS : 0), &errorCode,
                                  &errorOffset, nullptr);
  if (!compiled_->code) throw std::runtime_error("reference pattern does not compile");
  compiled_->matchData = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
}

Pcre2Reference::~Pcre2Reference() = default;

Pcre2Reference::Spans Pcre2Reference::Find(const std::u16string& text, bool global) const {
  Spans spans;
  const auto* units = reinterpret_cast<PCRE2_SPTR>(text.data());
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(compiled_->matchData);
  std::size_t start = 0;
  std::uint32_t options = 0;
  while (start <= text.size()) {
    const int rc = pcre2_match(compiled_->code, units, text.size(), start, options,
                               compiled_->matchData, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH && options != 0 && start < text.size()) {
      ++start;
      options = 0;
      continue;
    }
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) throw std::runtime_error("reference match failed");
    const std::size_t first = ovector[0];
    const std::size_t last = ovector[1] < first ? first : ovector[1];
    spans.emplace_back(static_cast<int>(first), static_cast<int>(last - first));
    if (!global) break;
    options = last == first ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    start = last;
  }
  return spans;
}

}  // namespace seqshift::testing
