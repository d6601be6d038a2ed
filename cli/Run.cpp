#include "cli/Run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#include "calc/QuotedText.h"
#include "cli/ErrorReport.h"
#include "cli/LineReader.h"
#include "cube/BuiltInNames.h"

namespace seqshift {

sheet::Notes Run::Notes() const {
  return [errors = errors](std::string_view note) { ReportError(errors, note); };
}

std::string FailureMessage(const std::exception& failure) {
  // Where no sequence was being read or listed, such as at start.
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "out of memory";
  return failure.what();
}

cube::CaseNames ReadNames(const CommandLine& commandLine) {
  cube::CaseNames names;
  names.Read(cube::BuiltInNames());
  for (const std::string& file : commandLine.namesFiles) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      throw UsageFailure(SpellOptions("{names}: cannot read ") + Quoted(file) + ": " +
                         std::strerror(errno));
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
      throw UsageFailure(SpellOptions("{names}: ") + failed.what());
    }
    try {
      read.AddTo(names);
    } catch (const cube::NamesFileError& wrong) {
      throw UsageFailure(file + ":" + wrong.what());
    }
  }
  return names;
}

}  // namespace seqshift
