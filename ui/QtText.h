#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace seqshift {

// The calculator's 8-bit text to a QString and back, losslessly: bytes that are
// not valid UTF-8 show as lone surrogates and come back as the same bytes.
QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

}  // namespace seqshift
