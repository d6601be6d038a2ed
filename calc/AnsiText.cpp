#include "calc/AnsiText.h"

#include <cstdint>

namespace seqshift {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of `text` and its code
// point, or length 0 when the bytes there are not a valid sequence (overlong
// forms, surrogates and values above U+10FFFF included).
struct Decoded {
  std::size_t length;
  char32_t codePoint;
};

Decoded DecodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  std::size_t length;
  char32_t codePoint;
  char32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07u, minimum = 0x10000;
  } else {
    return {0, 0};
  }
  if (text.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return {0, 0};
    codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return {0, 0};
  }
  return {length, codePoint};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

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
    const Decoded decoded = DecodeUtf8(text.substr(i));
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
