#include <optional>
#include <string>

#include "cli/BatchedLister.h"
#include "cli/Lister.h"
#include "cli/Run.h"
#include "cli/SequenceFeed.h"
#include "cli/StreamSink.h"
#include "sheet/LinesMarkup.h"

namespace seqshift {

namespace {

// Lists the arguments, one after another.
void ListArguments(const Run& run, const cube::CaseNames* names, bool onSheet) {
  const CommandLine& commandLine = run.commandLine;
  Lister lister(commandLine, run.engineFactory, names);
  StreamSink sink(run.out, run.errors);
  const auto list = [&] {
    if (!onSheet) {
      FeedSequences(commandLine, run.inputFd, [&](std::string& text, const InputPlace& place) {
        lister.List(text, place, sink);
      });
      return;
    }
    FeedSheet(
        commandLine, run.inputFd,
        {[&](std::string& text, const InputPlace& place, std::string_view label) {
           lister.List(text, place, sink, label);
         },
         [&](std::string_view heading) {
           run.out.Write(sheet::SectionRow(heading, commandLine.columns));
         },
         [] {},
         [&](std::string_view note) { run.out.Write(sheet::NoteRow(note, commandLine.columns)); }});
  };
  if (!onSheet) return list();
  ClosedOnFailure(run.out, list, [&](const std::string& why) {
    run.out.Write(sheet::CutShortEnd(lister.CellsOfOpenRow(), why, commandLine.columns));
  });
}

// Lists standard input in batches.
void ListInput(const Run& run, const cube::CaseNames* names, bool onSheet) {
  const CommandLine& commandLine = run.commandLine;
  OutputStream& out = run.out;
  BatchedLister lister(commandLine, run.engineFactory, out, run.errors, names);
  const auto list = [&] {
    try {
      const auto beforeWaiting = [&] {
        lister.Drain();
        out.Flush();
      };
      if (!onSheet) {
        FeedSequences(
            commandLine, run.inputFd,
            [&](std::string& line, const InputPlace& /*place*/) { lister.Add(line); },
            beforeWaiting);
      } else {
        FeedSheet(
            commandLine, run.inputFd,
            {[&](std::string& line, const InputPlace& /*place*/, std::string_view label) {
               if (label.empty()) return lister.Add(line);
               lister.AddLabelled(line, label);
             },
             [&](std::string_view heading) {
               out.Write(sheet::SectionRow(heading, commandLine.columns));
             },
             [&] { lister.Skip(); },
             [&](std::string_view note) { out.Write(sheet::NoteRow(note, commandLine.columns)); }},
            beforeWaiting);
      }
    } catch (...) {
      // The lines read before a read failure or an oversized line are
      // listed first; a failure among them is the one to report.
      lister.Drain();
      throw;
    }
    lister.Drain();
  };
  if (!onSheet) return list();
  ClosedOnFailure(out, list, [&](const std::string& why) {
    out.Write(sheet::CutShortEnd(lister.CellsOfOpenRow(), why, commandLine.columns));
  });
}

}  // namespace

int ListSequences(const Run& run) {
  const CommandLine& commandLine = run.commandLine;
  const bool onSheet = commandLine.mode == CommandLine::Mode::Sheet;
  // Pictures name their cases, and a sheet checks its labels against them.
  std::optional<cube::CaseNames> names;
  if (commandLine.listing.cases || onSheet) names = ReadNames(commandLine);
  const cube::CaseNames* named = names ? &*names : nullptr;
  if (onSheet) run.out.Write(sheet::Start(commandLine.title, commandLine.columns));
  if (!commandLine.sequences.empty()) {
    ListArguments(run, named, onSheet);
  } else {
    ListInput(run, named, onSheet);
  }
  if (onSheet) run.out.Write(sheet::End());
  return 0;
}

}  // namespace seqshift
