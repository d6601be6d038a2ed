#include "cli/Lister.h"

#include "calc/FullListing.h"
#include "calc/Listing.h"

namespace seqshift {

Lister::Lister(CommandLine::Notation notation, const EngineFactory& engineFactory)
    : notation_(notation), regExp_(std::make_unique<TRegExp>(engineFactory)) {
  SwitchListingFlagsOn(*regExp_);
}

void Lister::List(std::string& text, const char* kind, std::size_t number, ListingSink& sink) {
  // Written in parts: a long line is never copied whole.
  const auto write = [&sink](std::string_view inverse, std::string_view sequence) {
    sink.Write("<i>(");
    sink.Write(inverse);
    sink.Write(")</i><br>");
    sink.Write(sequence);
    sink.Write("\n");
  };
  if (notation_ == CommandLine::Notation::Plain) {
    EmitListingInPlace(*regExp_, text, write);
    return;
  }
  if (const auto problem = EmitFullListing(*regExp_, text, write)) {
    sink.Note(std::string(kind) + " " + std::to_string(number) + ", column " +
              std::to_string(problem->column) + ": " + problem->reason + "; listed as plain text");
  }
}

}  // namespace seqshift
