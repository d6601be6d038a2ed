#pragma once

#include <string>
#include <string_view>

namespace seqshift::cube {

// Appends `text` to `out` as the text of an HTML page or an SVG picture, or a
// double-quoted attribute value in one: & < > and " become character
// references, and every character that HTML or XML forbids in a document
// becomes U+FFFD: bytes that are not UTF-8, control characters other than
// tab, line feed and carriage return, surrogates and noncharacters. So the
// markup around it keeps its shape and parses, whatever the text holds. The
// apostrophes of moves stay as they are. With `OnOneLine`, the ASCII
// control characters (tab, line feed and carriage return too) and DEL become
// spaces instead, so the text stays on one line.
enum class Controls { Kept, OnOneLine };
void AppendMarkupText(std::string& out, std::string_view text, Controls controls = Controls::Kept);

}  // namespace seqshift::cube
