#include "bench/EngineFloor.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <stdexcept>
#include <vector>

#include "calc/Inversion.h"

namespace seqshift::bench {

struct EngineFloor::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_data* matchData = nullptr;
  std::vector<std::size_t> offsets;
};

EngineFloor::EngineFloor() : compiled_(new Compiled) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  compiled_->code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kMovePattern.data()), kMovePattern.size(),
                    PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
  if (!compiled_->code || pcre2_jit_compile(compiled_->code, PCRE2_JIT_COMPLETE) != 0) {
    throw std::runtime_error("cannot JIT-compile the move pattern");
  }
  compiled_->matchData = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
}

EngineFloor::~EngineFloor() {
  pcre2_match_data_free(compiled_->matchData);
  pcre2_code_free(compiled_->code);
  delete compiled_;
}

std::size_t EngineFloor::Scan(const std::u16string& subject) {
  std::vector<std::size_t>& offsets = compiled_->offsets;
  offsets.clear();
  const auto* units = reinterpret_cast<PCRE2_SPTR>(subject.data());
  std::size_t start = 0;
  while (start < subject.size()) {
    const int rc = pcre2_jit_match(compiled_->code, units, subject.size(), start, 0,
                                   compiled_->matchData, nullptr);
    if (rc < 0) break;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(compiled_->matchData);
    offsets.push_back(ovector[0]);
    offsets.push_back(ovector[1]);
    start = ovector[1];  // the move pattern never matches empty
  }
  return offsets.size() / 2;
}

}  // namespace seqshift::bench
