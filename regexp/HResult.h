#pragma once

#include <cstdint>
#include <string>

namespace seqshift {

// A COM-style 32-bit result code: negative means failure. The engine and the
// component report their failures with these codes, as the original
// automation object did, so the messages and codes callers see stay the same.
using HResult = std::int32_t;

constexpr HResult ToHResult(std::uint32_t bits) {
  return static_cast<HResult>(bits);
}

constexpr HResult S_OK = 0;
constexpr HResult E_FAIL = ToHResult(0x80004005);
constexpr HResult E_UNEXPECTED = ToHResult(0x8000FFFF);
constexpr HResult E_NOINTERFACE = ToHResult(0x80004002);
constexpr HResult E_OUTOFMEMORY = ToHResult(0x8007000E);
constexpr HResult E_INVALIDARG = ToHResult(0x80070057);
constexpr HResult DISP_E_BADINDEX = ToHResult(0x8002000B);
constexpr HResult REGDB_E_CLASSNOTREG = ToHResult(0x80040154);
// The scripting engine's own code for a pattern it cannot compile.
constexpr HResult REGEXP_E_SYNTAX = ToHResult(0x800A1399);

constexpr bool Failed(HResult result) {
  return result < 0;
}

// The system's message text for a result code, as the platform words it, or
// the empty text when the system has none for that code.
std::string SystemMessageText(HResult result);

// The message of a failed call: the system's text trimmed of its trailing
// control characters, spaces and full stops, or "OLE エラー XXXXXXXX" when the
// system has no text for the code.
std::string OleErrorMessage(HResult result);

// `text` without its trailing control characters, spaces and full stops.
std::string TrimMessageEnd(std::string text);

}  // namespace seqshift
