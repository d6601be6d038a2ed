#include "cli/Lister.h"

#include "calc/FullListing.h"
#include "calc/Listing.h"
#include "cli/OutOfMemory.h"

namespace seqshift {

Lister::Lister(const CommandLine& commandLine, const EngineFactory& engineFactory)
    : notation_(commandLine.notation),
      mirror_(commandLine.mirror),
      regExp_(std::make_unique<TRegExp>(engineFactory)) {
  SwitchListingFlagsOn(*regExp_);
}

void Lister::List(std::string& text, const char* kind, std::size_t number, ListingSink& sink) {
  const std::size_t bytes = text.size();  // the plain listing turns `text` in place
  try {
    ListOrNote(text, kind, number, sink);
  } catch (const std::bad_alloc&) {
    // Each listing line reaches the sink whole, so the lines before are complete.
    throw OutOfMemory(kind, number, "listing", bytes);
  }
}

void Lister::ListOrNote(std::string& text, const char* kind, std::size_t number,
                        ListingSink& sink) {
  // Written in parts: a long line is never copied whole.
  const auto write = [&sink](std::string_view inverse, std::string_view sequence) {
    sink.WriteLine(ListingLineParts(inverse, sequence));
  };
  if (notation_ == CommandLine::Notation::Plain) {
    EmitListing(*regExp_, text, write);
    return;
  }
  if (const auto problem = EmitFullListing(*regExp_, text, write, mirror_)) {
    sink.Note(std::string(kind) + " " + std::to_string(number) + ", column " +
              std::to_string(problem->column) + ": " + problem->reason + "; listed as plain text");
  }
}

}  // namespace seqshift
