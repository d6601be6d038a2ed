#include "cli/SeqshiftCli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "calc/QuotedText.h"
#include "cli/AlgorithmSheet.h"
#include "cli/BatchedLister.h"
#include "cli/CaseExport.h"
#include "cli/CasesSheet.h"
#include "cli/CommandLine.h"
#include "cli/ErrorReport.h"
#include "cli/GroupedSheet.h"
#include "cli/Identifier.h"
#include "cli/LineReader.h"
#include "cli/Lister.h"
#include "cli/OutputStream.h"
#include "cli/SequenceFeed.h"
#include "cli/StreamSink.h"
#include "cube/BuiltInNames.h"

namespace seqshift {

namespace {

// A usage error found while running, such as a wrong names file: exit 2.
class UsageFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one line a failure is told in.
std::string FailureMessage(const std::exception& failure) {
  // Where no sequence was being read or listed, such as at start.
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "out of memory";
  return failure.what();
}

// Lists with `list`; a sheet that a failure cuts short says so in a last row
// and is closed, where writing is still possible. The failure goes on.
template <typename Listing, typename OpenCells>
void ListOnSheet(const CommandLine& commandLine, OutputStream& out, const Listing& list,
                 const OpenCells& cellsOfOpenRow) {
  if (!commandLine.page) {
    list();
    return;
  }
  out.Write(sheet::Start(commandLine.title, commandLine.columns));
  try {
    list();
  } catch (const std::exception& failure) {
    if (!out.Failed()) {
      try {
        out.Write(
            sheet::CutShortEnd(cellsOfOpenRow(), FailureMessage(failure), commandLine.columns));
      } catch (const std::exception&) {
        // Out of memory or a failed write: the sheet stays open, and the
        // failure that cut it short is the one to report.
      }
    }
    throw;
  }
  out.Write(sheet::End());
}

// The built-in named cases, then those of each --names file in turn, a
// later one's name winning for the same case. A file that cannot be read or
// is wrong is a usage error, "FILE:LINE:COLUMN: reason", and no file is half
// used: the run ends.
cube::CaseNames ReadNames(const CommandLine& commandLine) {
  cube::CaseNames names;
  names.Read(cube::BuiltInNames());
  for (const std::string& file : commandLine.namesFiles) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      throw UsageFailure("--names: cannot read " + Quoted(file) + ": " + std::strerror(errno));
    }
    const struct Closing {
      int fd;
      ~Closing() { ::close(fd); }
    } closing{fd};
    cube::CaseNames::File read;
    try {
      // A line at a time, so a file of no line breaks (/dev/zero) ends at
      // the line limit instead of filling memory.
      LineReader reader(closing.fd, commandLine.maxLineBytes, Quoted(file));
      reader.ForEachLine([&](std::string& line) { read.ReadLine(line); }, [] {});
    } catch (const cube::NamesFileError& wrong) {
      throw UsageFailure(file + ":" + wrong.what());
    } catch (const LineTooLong& tooLong) {
      throw UsageFailure(file + ": " + tooLong.what());
    } catch (const std::system_error& failed) {
      throw UsageFailure("--names: " + std::string(failed.what()));
    }
    try {
      read.AddTo(names);
    } catch (const cube::NamesFileError& wrong) {
      throw UsageFailure(file + ":" + wrong.what());
    }
  }
  return names;
}

int IdentifyCases(const CommandLine& commandLine, int inputFd, OutputStream& out,
                  std::FILE* errors) {
  const cube::CaseNames names = ReadNames(commandLine);
  const Identifier identifier(commandLine, names);
  FeedSequences(
      commandLine, inputFd,
      [&](std::string& text, const char* kind, std::size_t number) {
        identifier.Identify(text, kind, number, out, errors);
      },
      [&] { out.Flush(); });
  return 0;
}

// Lists the arguments or standard input, one sequence after another, into
// a sheet gathered by case. A failure still writes the rows gathered before
// it.
void ListGrouped(const CommandLine& commandLine, int inputFd, OutputStream& out, std::FILE* errors,
                 const EngineFactory& engineFactory, const cube::CaseNames& names) {
  GroupedSheet sheet(commandLine, engineFactory, names, errors);
  const auto list = [&] {
    FeedSheet(commandLine, inputFd,
              {[&](std::string& text, const char* kind, std::size_t number,
                   std::string_view label) { sheet.Add(text, kind, number, label); },
               [&](std::string_view heading) { sheet.Section(heading); }, [] {},
               [&](std::string_view note) { sheet.Note(note); }});
  };
  ListOnSheet(
      commandLine, out,
      [&] {
        try {
          list();
        } catch (const std::exception&) {
          if (!out.Failed()) {
            try {
              sheet.Write(out);
            } catch (const std::exception&) {
              // As a sheet cut short: the failure that cut it is the one to
              // report.
            }
          }
          throw;
        }
        sheet.Write(out);
      },
      [&] { return sheet.CellsOfOpenRow(); });
}

// A set asked must have names: a usage error otherwise.
void RequireSet(const CommandLine& commandLine, const cube::CaseNames& names) {
  if (commandLine.set && names.SetOf(*commandLine.set).empty()) {
    const std::string set(cube::StageName(*commandLine.set));
    throw UsageFailure("--set=" + set + ": no names name cases of " + set +
                       "; give them with --names=FILE");
  }
}

// Gathers the arguments or standard input into a cuber's sheet, a cell a
// case, written whole at the end. A failure still writes the cells gathered
// before it, and says the sheet is incomplete.
void ListCases(const CommandLine& commandLine, int inputFd, OutputStream& out, std::FILE* errors,
               const cube::CaseNames& names) {
  RequireSet(commandLine, names);
  CasesSheet sheet(commandLine, names);
  try {
    FeedSheet(commandLine, inputFd,
              {[&](std::string& text, const char* kind, std::size_t number,
                   std::string_view label) { sheet.Add(text, kind, number, label, errors); },
               [&](std::string_view heading) { sheet.Section(heading); }});
  } catch (const std::exception& failure) {
    if (!out.Failed()) {
      try {
        sheet.WriteCutShort(out, FailureMessage(failure));
      } catch (const std::exception&) {
        // The failure that cut the sheet short is the one to report.
      }
    }
    throw;
  }
  sheet.Write(out, errors);
}

// Exports the cases of the arguments or standard input: a picture a case
// and their data, written at the end. Says on the output how many files
// were written; a file that could not be is a failure.
int ExportCases(const CommandLine& commandLine, int inputFd, OutputStream& out, std::FILE* errors,
                const cube::CaseNames& names) {
  RequireSet(commandLine, names);
  CaseExport exported(commandLine, names);
  FeedSheet(commandLine, inputFd,
            {[&](std::string& text, const char* kind, std::size_t number, std::string_view label) {
               exported.Add(text, kind, number, label, errors);
             },
             [&](std::string_view heading) { exported.Section(heading); }});
  const CaseExport::Report report = exported.Write(errors);
  out.Write(exported.ReportLine(report));
  if (report.outOfMemory) throw std::bad_alloc();
  return report.failed == 0 ? 0 : 1;
}

// Lists the arguments, or standard input in batches.
int List(const CommandLine& commandLine, int inputFd, OutputStream& out, std::FILE* errors,
         const EngineFactory& engineFactory) {
  // Pictures name their cases, and a sheet checks its labels against them.
  std::optional<cube::CaseNames> names;
  if (commandLine.listing.cases || commandLine.page) names = ReadNames(commandLine);
  if (commandLine.exportDir) return ExportCases(commandLine, inputFd, out, errors, *names);
  if (commandLine.layout == CommandLine::Layout::Grouped) {
    ListGrouped(commandLine, inputFd, out, errors, engineFactory, *names);
    return 0;
  }
  if (commandLine.layout == CommandLine::Layout::Cases) {
    ListCases(commandLine, inputFd, out, errors, *names);
    return 0;
  }
  const cube::CaseNames* named = names ? &*names : nullptr;
  if (commandLine.action == CommandLine::Action::ListSequences) {
    Lister lister(commandLine, engineFactory, named);
    StreamSink sink(out, errors);
    ListOnSheet(
        commandLine, out,
        [&] {
          if (!commandLine.page) {
            FeedSequences(commandLine, inputFd,
                          [&](std::string& text, const char* kind, std::size_t number) {
                            lister.List(text, kind, number, sink);
                          });
            return;
          }
          FeedSheet(commandLine, inputFd,
                    {[&](std::string& text, const char* kind, std::size_t number,
                         std::string_view label) { lister.List(text, kind, number, sink, label); },
                     [&](std::string_view heading) {
                       out.Write(sheet::SectionRow(heading, commandLine.columns));
                     },
                     [] {},
                     [&](std::string_view note) {
                       out.Write(sheet::NoteRow(note, commandLine.columns));
                     }});
        },
        [&] { return lister.CellsOfOpenRow(); });
    return 0;
  }
  BatchedLister lister(commandLine, engineFactory, out, errors, named);
  ListOnSheet(
      commandLine, out,
      [&] {
        try {
          const auto beforeWaiting = [&] {
            lister.Drain();
            out.Flush();
          };
          if (!commandLine.page) {
            FeedSequences(
                commandLine, inputFd,
                [&](std::string& line, const char* /*kind*/, std::size_t /*number*/) {
                  lister.Add(line);
                },
                beforeWaiting);
          } else {
            FeedSheet(commandLine, inputFd,
                      {[&](std::string& line, const char* /*kind*/, std::size_t /*number*/,
                           std::string_view label) {
                         if (label.empty()) return lister.Add(line);
                         lister.AddLabelled(line, label);
                       },
                       [&](std::string_view heading) {
                         out.Write(sheet::SectionRow(heading, commandLine.columns));
                       },
                       [&] { lister.Skip(); },
                       [&](std::string_view note) {
                         out.Write(sheet::NoteRow(note, commandLine.columns));
                       }},
                      beforeWaiting);
          }
        } catch (...) {
          // The lines read before a read failure or an oversized line are
          // listed first; a failure among them is the one to report.
          lister.Drain();
          throw;
        }
        lister.Drain();
      },
      [&] { return lister.CellsOfOpenRow(); });
  return 0;
}

int Run(const CommandLine& commandLine, int inputFd, OutputStream& out, std::FILE* errors,
        const EngineFactory& engineFactory) {
  using Action = CommandLine::Action;
  switch (commandLine.action) {
    case Action::UsageError:
      ReportError(errors, commandLine.error + "; try '" + std::string(kProgramName) + " --help'");
      return 2;
    case Action::ShowHelp:
      out.Write(HelpText(kProgramName));
      return 0;
    case Action::ShowVersion:
      out.Write("seqshift " SEQSHIFT_VERSION "\n");
      return 0;
    case Action::ListSequences:
    case Action::ListStandardInput:
      if (commandLine.identify) return IdentifyCases(commandLine, inputFd, out, errors);
      return List(commandLine, inputFd, out, errors, engineFactory);
  }
  return 1;
}

}  // namespace

int RunSeqshiftCli(const std::vector<std::string_view>& arguments, int inputFd, int outputFd,
                   std::FILE* errors, const EngineFactory& engineFactory) {
  std::optional<OutputStream> out;
  try {
    out.emplace(outputFd);
    const int status = Run(ParseCommandLine(arguments), inputFd, *out, errors, engineFactory);
    out->Flush();
    return status;
  } catch (const UsageFailure& wrong) {
    ReportError(errors, wrong.what());
    return 2;
  } catch (const std::exception& failure) {
    // Whatever was listed before the failure still goes out, unless writing
    // is what failed.
    try {
      if (out) out->Flush();
    } catch (const std::exception& writeFailure) {
      ReportError(errors, writeFailure.what());
      return 1;
    }
    ReportError(errors, FailureMessage(failure));
    return 1;
  }
}

}  // namespace seqshift
