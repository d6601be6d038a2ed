#pragma once

#include <cstdio>

#include "cli/ErrorReport.h"
#include "cli/Lister.h"
#include "cli/OutputStream.h"

namespace seqshift {

// Hands listings to the output stream and writes notes to the error output
// at once.
class StreamSink final : public ListingSink {
 public:
  StreamSink(OutputStream& out, std::FILE* errors) : out_(out), errors_(errors) {}
  void WriteLine(std::span<const std::string_view> parts) override {
    for (const std::string_view part : parts) out_.Write(part);
    out_.Write("\n");
  }
  void Note(std::string_view note) override { ReportError(errors_, note); }

 private:
  OutputStream& out_;
  std::FILE* errors_;
};

}  // namespace seqshift
