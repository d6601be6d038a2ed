// Every byte string crosses to UTF-16 and back unchanged; and any UTF-16 text,
// once turned into bytes, keeps those bytes through a second round trip.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/AnsiText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string wide = seqshift::AnsiToWide(bytes);
  if (wide.size() > bytes.size()) std::abort();
  if (seqshift::WideToAnsi(wide) != bytes) std::abort();

  std::u16string units;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    units.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  }
  const std::string fromUnits = seqshift::WideToAnsi(units);
  if (seqshift::WideToAnsi(seqshift::AnsiToWide(fromUnits)) != fromUnits) std::abort();
  return 0;
}
