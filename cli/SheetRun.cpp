#include <string>

#include "cli/GroupedSheet.h"
#include "cli/Run.h"
#include "cli/SequenceFeed.h"
#include "sheet/CasesSheet.h"
#include "sheet/LinesMarkup.h"

namespace seqshift {

namespace {

// Gathers the arguments or standard input into a sheet by case, written
// at the end. A failure still writes the rows gathered before it, and says
// the sheet is incomplete.
void WriteGrouped(const Run& run, const cube::CaseNames& names) {
  const CommandLine& commandLine = run.commandLine;
  GroupedSheet grouped(commandLine, run.engineFactory, names, run.Notes());
  run.out.Write(sheet::Start(commandLine.title, commandLine.columns));
  const auto gather = [&] {
    FeedSheet(commandLine, run.inputFd,
              {[&](std::string& text, const InputPlace& place, std::string_view label) {
                 grouped.Add(text, place, label);
               },
               [&](std::string_view heading) { grouped.Section(heading); }, [] {},
               [&](std::string_view note) { grouped.Note(note); }});
  };
  ClosedOnFailure(
      run.out,
      [&] {
        ClosedOnFailure(run.out, gather, [&](const std::string&) { grouped.Write(run.out); });
        grouped.Write(run.out);
      },
      [&](const std::string& why) {
        run.out.Write(sheet::CutShortEnd(grouped.CellsOfOpenRow(), why, commandLine.columns));
      });
  run.out.Write(sheet::End());
}

// Gathers the arguments or standard input into a cuber's sheet, a cell a
// case, written whole at the end. A failure still writes the cells gathered
// before it, and says the sheet is incomplete.
void WriteCases(const Run& run, const cube::CaseNames& names) {
  sheet::CasesSheet cases(run.commandLine.Sheet(), names, run.Notes());
  ClosedOnFailure(
      run.out,
      [&] {
        FeedSheet(run.commandLine, run.inputFd,
                  {[&](std::string& text, const InputPlace& place, std::string_view label) {
                     cases.Add(text, place, label);
                   },
                   [&](std::string_view heading) { cases.Section(heading); }});
      },
      [&](const std::string& why) { cases.WriteCutShort(run.out, why); });
  cases.Write(run.out);
}

}  // namespace

void RequireSet(const CommandLine& commandLine, const cube::CaseNames& names) {
  if (commandLine.set && names.SetOf(*commandLine.set).empty()) {
    const std::string set(cube::StageName(*commandLine.set));
    throw UsageFailure(SpellOptions("{set}=") + set + ": no names name cases of " + set +
                       SpellOptions("; give them with {names}=FILE"));
  }
}

int WriteSheet(const Run& run) {
  switch (run.commandLine.layout) {
    case sheet::Layout::Lines:
      return ListSequences(run);
    case sheet::Layout::Grouped:
      WriteGrouped(run, ReadNames(run.commandLine));
      return 0;
    case sheet::Layout::Cases: {
      const cube::CaseNames names = ReadNames(run.commandLine);
      RequireSet(run.commandLine, names);
      WriteCases(run, names);
      return 0;
    }
  }
  return 1;
}

}  // namespace seqshift
