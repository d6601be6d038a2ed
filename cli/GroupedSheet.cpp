#include "cli/GroupedSheet.h"

#include "sheet/LinesMarkup.h"

namespace seqshift {

namespace {

// Hands the held rows' listings to the output. A sequence that is not
// notation was noted when it was gathered, so its note is not given again.
class HeldRowSink final : public ListingSink {
 public:
  explicit HeldRowSink(OutputStream& out) : out_(out) {}
  void WriteLine(std::span<const std::string_view> parts) override {
    for (const std::string_view part : parts) out_.Write(part);
    out_.Write("\n");
  }
  void Note(std::string_view /*note*/) override {}

 private:
  OutputStream& out_;
};

}  // namespace

GroupedSheet::GroupedSheet(const CommandLine& commandLine, const EngineFactory& engineFactory,
                           const cube::CaseNames& names, sheet::Notes notes)
    : lister_(commandLine, engineFactory, &names),
      cases_({commandLine.diagramStyle.stage, {}, commandLine.listing.mirror, {}, false}, names,
             "a grouped sheet", std::move(notes)),
      shares_(names),
      columns_(commandLine.columns) {}

void GroupedSheet::Write(OutputStream& out) {
  HeldRowSink sink(out);
  std::size_t group = 0;
  for (std::size_t section = 0; section < cases_.Sections().size(); ++section) {
    if (section > 0) out.Write(sheet::SectionRow(cases_.Sections()[section], columns_));
    for (const std::string& note : cases_.NotesOf(section))
      out.Write(sheet::NoteRow(note, columns_));
    for (const sheet::CaseCollection::Group& gathered : cases_.GroupsOf(section)) {
      ++group;
      const sheet::CaseCollection::Cell& cell = *gathered.cell;
      const std::string probability =
          cell.Notation() ? shares_.Of(cell.stage, cell.key) : std::string();
      out.Write(sheet::GroupHeading(group, cell.Name(), probability, gathered.algorithms.size(),
                                    columns_));
      for (sheet::CaseCollection::Algorithm& held : gathered.algorithms) {
        lister_.List(held.text, cases_.PlaceOf(held), sink, held.label, group);
        // Given back as it goes: the rows listed are out.
        std::string().swap(held.text);
        std::string().swap(held.label);
      }
    }
  }
}

}  // namespace seqshift
