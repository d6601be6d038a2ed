#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "cube/CaseDiagram.h"
#include "regexp/RegExpEngine.h"
#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

// Where listings go: their bytes, and a one-line note on a sequence that was
// listed otherwise than asked.
class ListingSink {
 public:
  virtual ~ListingSink() = default;
  // One listing line, from its parts, and a line break.
  virtual void WriteLine(std::span<const std::string_view> parts) = 0;
  virtual void Note(std::string_view note) = 0;
};

// Lists sequences in the notation the command line asked for, with a
// regular-expression component of its own, set up as the window sets up its
// own; a sequence that is not full notation is listed the plain way, with a
// note.
class Lister {
 public:
  Lister(const CommandLine& commandLine, const EngineFactory& engineFactory);

  // `kind` and `number` name the sequence in a note: "line 3", "argument 2".
  // The plain listing re-orients `text` itself, so a long line is held once.
  // Running out of memory raises OutOfMemory, naming the sequence.
  void List(std::string& text, const char* kind, std::size_t number, ListingSink& sink);

  // On a sheet, how many cells of its row the last sequence wrote before a
  // failure stopped it (0 when its row is whole or none began).
  std::size_t CellsOfOpenRow() const { return page_ ? linesWritten_ % 4 : 0; }

 private:
  void ListOrNote(std::string& text, const char* kind, std::size_t number, ListingSink& sink);

  CommandLine::Notation notation_;
  std::optional<notation::MirrorPlane> mirror_;
  bool diagrams_;
  bool page_;
  cube::DiagramStyle diagramStyle_;
  std::string before_;  // what goes before a listing line: its cell, its picture
  // A sheet's line as text of the page.
  std::string shownInverse_;
  std::string shownSequence_;
  std::unique_ptr<TRegExp> regExp_;
  std::size_t linesWritten_ = 0;  // of the sequence listed last
};

}  // namespace seqshift
