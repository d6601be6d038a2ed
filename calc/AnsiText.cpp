#include "calc/AnsiText.h"

#include <cstdint>

#include "calc/Utf8.h"

namespace seqshift {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

bool IsAscii(std::string_view text) {
  // No early exit: the loop then runs many bytes a step.
  unsigned char seen = 0;
  for (const char c : text) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

// Both conversions write into a buffer sized for the worst case and walk runs
// of ASCII without a branch per kind of character: they run on every
// keystroke over the whole input, and on every token of the inverse.
std::u16string AnsiToWide(std::string_view text) {
  // Most texts are ASCII: each byte is its unit, copied without the zeroing
  // and the branches below.
  if (IsAscii(text)) return std::u16string(text.begin(), text.end());
  // Every byte gives at most one unit; four bytes give two.
  std::u16string wide(text.size(), u'\0');
  char16_t* out = wide.data();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      *out++ = lead;
      ++i;
      continue;
    }
    const DecodedUtf8 decoded = DecodeUtf8(text.substr(i));
    if (decoded.length == 0) {
      *out++ = static_cast<char16_t>(kEscapeBase + lead);
      ++i;
    } else if (decoded.codePoint < 0x10000) {
      *out++ = static_cast<char16_t>(decoded.codePoint);
      i += decoded.length;
    } else {
      const char32_t offset = decoded.codePoint - 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (offset >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
      i += decoded.length;
    }
  }
  wide.resize(static_cast<std::size_t>(out - wide.data()));
  return wide;
}

void AppendWideAsAnsi(std::string& out, std::u16string_view text) {
  std::size_t i = 0;
  const std::size_t base = out.size();
  out.resize(base + text.size());
  char* ascii = out.data() + base;
  while (i < text.size() && text[i] < 0x80) {
    ascii[i] = static_cast<char>(text[i]);
    ++i;
  }
  out.resize(base + i);
  for (; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      out.push_back(static_cast<char>(unit));
    } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      AppendUtf8(out,
                 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      out.push_back(static_cast<char>(unit - kEscapeBase));
    } else {
      AppendUtf8(out, unit);
    }
  }
}

std::string WideToAnsi(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendWideAsAnsi(out, text);
  return out;
}

}  // namespace seqshift
