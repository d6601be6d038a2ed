// Arbitrary patterns, flags and texts through the regular-expression
// component: every failure must be one of the component's exceptions, every
// match must lie inside the text, and every answer must be PCRE2's own with
// Unicode properties, called directly. With flag 4 the pattern is one of
// those that search ASCII texts with a second form, and the text is ASCII:
// the differential oracle for that form.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "regexp/AsciiProvenPatterns.h"
#include "regexp/Pcre2RegExp.h"
#include "regexp/VBScript_RegExp_55_TLB.h"
#include "tests/support/Pcre2Reference.h"

namespace {

// Two bytes make one UTF-16 unit, so any unit, lone surrogates included, can occur.
std::u16string Units(std::string_view bytes) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static seqshift::TRegExp regExp(seqshift::Pcre2EngineFactory());
  const std::uint8_t flags = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  // The pattern runs up to the first "\0\0" unit, the text is what follows.
  std::size_t split = rest.size();
  for (std::size_t i = 0; i + 1 < rest.size(); i += 2) {
    if (rest[i] == 0 && rest[i + 1] == 0) {
      split = i;
      break;
    }
  }
  std::u16string pattern = Units(rest.substr(0, split));
  std::u16string text = Units(rest.substr(split < rest.size() ? split + 2 : split));
  if (flags & 4) {
    const auto& proven = seqshift::kAsciiProvenPatterns;
    pattern = proven[(flags >> 3) % proven.size()];
    for (char16_t& unit : text) unit &= 0x7F;
  }
  // A pattern that backtracks hard may take up to PCRE2's match limit at every
  // start of a global scan; short texts keep each run within the time limit.
  if (pattern.size() > 256 || text.size() > 512) return 0;
  try {
    regExp.SetIgnoreCase(flags & 1);
    regExp.SetGlobal(flags & 2);
    regExp.SetPattern(pattern);
    const seqshift::TMatchCollection matches = regExp.Execute(text);
    for (std::int32_t i = 0; i < matches.Count(); ++i) {
      const seqshift::TMatch match = matches.Item(i);
      if (match.FirstIndex() < 0 || match.Length() < 0 ||
          static_cast<std::size_t>(match.FirstIndex()) + static_cast<std::size_t>(match.Length()) >
              text.size()) {
        std::abort();
      }
      if (match.Value() != text.substr(static_cast<std::size_t>(match.FirstIndex()),
                                       static_cast<std::size_t>(match.Length()))) {
        std::abort();
      }
    }
    if (!(flags & 2) && matches.Count() > 1) std::abort();
    const seqshift::testing::Pcre2Reference reference(pattern, flags & 1);
    const auto expected = reference.Find(text, flags & 2);
    if (expected.size() != static_cast<std::size_t>(matches.Count())) std::abort();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const seqshift::TMatch match = matches.Item(static_cast<std::int32_t>(i));
      if (expected[i] != std::pair{match.FirstIndex(), match.Length()}) std::abort();
    }
  } catch (const seqshift::Exception&) {
    // The component's own failures (a bad pattern, a match limit) are expected.
  } catch (const std::runtime_error&) {
    // So are the reference's, where its interpreter meets a limit the JIT does not.
  }
  return 0;
}
