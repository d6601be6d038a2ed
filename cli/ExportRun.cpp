#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "cli/ErrorReport.h"
#include "cli/PngPicture.h"
#include "cli/Run.h"
#include "cli/SequenceFeed.h"
#include "sheet/CaseExport.h"

namespace seqshift {

// Exports the cases of the arguments or standard input: a picture a case
// and their data, written at the end. Says on the output how many files
// were written; a file that could not be is a failure.
int ExportCases(const Run& run) {
  const CommandLine& commandLine = run.commandLine;
  const cube::CaseNames names = ReadNames(commandLine);
  RequireSet(commandLine, names);
  const std::string failed = SpellOptions("{export}: ");
  sheet::CaseExport exported(
      commandLine.Sheet(), {commandLine.exportDir, commandLine.exportFormat, PngOfSvg}, names,
      run.Notes(),
      [&](std::string_view why) { ReportError(run.errors, failed + std::string(why)); });
  FeedSheet(commandLine, run.inputFd,
            {[&](std::string& text, const InputPlace& place, std::string_view label) {
               exported.Add(text, place, label);
             },
             [&](std::string_view heading) { exported.Section(heading); }});
  sheet::CaseExport::Report report;
  try {
    report = exported.Write();
  } catch (const std::system_error& unmade) {
    throw std::runtime_error(failed + unmade.what());
  }
  run.out.Write(exported.ReportLine(report));
  if (report.outOfMemory) throw std::bad_alloc();
  return report.failed == 0 ? 0 : 1;
}

}  // namespace seqshift
