#include "ui/QtText.h"

#include "calc/AnsiText.h"

namespace seqshift {

QString ToQString(std::string_view text) {
  return QString::fromStdU16String(AnsiToWide(text));
}

std::string FromQString(const QString& text) {
  return WideToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size())));
}

}  // namespace seqshift
