#include "sheet/SheetLine.h"

#include "calc/WhiteSpace.h"
#include "calc/notation/NotationParser.h"

namespace seqshift::sheet {

namespace {

std::string_view TrimmedStart(std::string_view text) {
  while (const std::size_t space = WhiteSpaceLength(text)) text.remove_prefix(space);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  return TrimWhiteSpace(text, 0, text.size()).first;
}

// Whether `algorithm`, with no white space before it, is nothing or only
// comments.
bool NoMoves(std::string_view algorithm) {
  if (Trimmed(algorithm).empty()) return true;
  if (!algorithm.starts_with("//")) return false;
  const notation::ParseResult read = notation::ParseNotation(algorithm);
  return !read.problem && read.sequence.empty();
}

}  // namespace

SheetLine ReadSheetLine(std::string_view line) {
  SheetLine read;
  const std::string_view start = TrimmedStart(line);
  if (start.empty()) {
    read.kind = SheetLine::Kind::Blank;
    return read;
  }
  if (start.starts_with('#') || start.starts_with("//")) {
    read.kind = SheetLine::Kind::Section;
    read.heading = Trimmed(start.substr(start.starts_with('#') ? 1 : 2));
    return read;
  }
  int depth = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == ':' && depth == 0) {
      read.label = Trimmed(line.substr(0, at));
      read.algorithm = TrimmedStart(line.substr(at + 1));
      if (NoMoves(read.algorithm)) {
        read = {};
        read.kind = SheetLine::Kind::Note;
        read.note = Trimmed(line);
      }
      return read;
    }
  }
  read.algorithm = line;
  return read;
}

}  // namespace seqshift::sheet
