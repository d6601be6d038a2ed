#include "cli/GroupedSheet.h"

#include "cli/AlgorithmSheet.h"
#include "cli/ErrorReport.h"
#include "cli/OutOfMemory.h"

namespace seqshift {

namespace {

// Gathers a sequence's listing lines into its row, and writes notes at once.
class RowSink final : public ListingSink {
 public:
  RowSink(std::string& row, std::FILE* errors) : row_(row), errors_(errors) {}
  void WriteLine(std::span<const std::string_view> parts) override {
    for (const std::string_view part : parts) row_ += part;
    row_ += '\n';
  }
  void Note(std::string_view note) override { ReportError(errors_, note); }

 private:
  std::string& row_;
  std::FILE* errors_;
};

}  // namespace

GroupedSheet::GroupedSheet(const CommandLine& commandLine, const EngineFactory& engineFactory,
                           const cube::CaseNames& names, std::FILE* errors)
    : lister_(commandLine, engineFactory, &names),
      columns_(commandLine.columns),
      errors_(errors),
      names_(names) {
  lister_.KeepFirstCase();
}

void GroupedSheet::Add(std::string& text, const char* kind, std::size_t number,
                       std::string_view label) {
  std::string row;
  RowSink sink(row, errors_);
  lister_.List(text, kind, number, sink, label);
  try {
    Hold(row);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(kind, number,
                      "holding a sheet of " + std::to_string(rowsHeld_) + " rows until the end");
  }
  ++rowsHeld_;
}

void GroupedSheet::Hold(std::string& row) {
  const cube::LineCase& found = lister_.FirstCase();
  const bool notation = !lister_.FirstPicture().empty();
  // The sequences that are not notation share the group of no identity.
  auto [known, added] = groupOf_.try_emplace(notation ? found.identity : "", groups_.size());
  if (added) {
    Group group;
    if (!notation) {
      group.heading = "Not read as notation";
    } else if (!found.name.empty()) {
      group.heading = found.name;
    } else {
      group.heading = "Case " + std::to_string(groupsBefore_ + groups_.size() + 1) + " (no name)";
    }
    if (notation) group.probability = ProbabilityOf(found);
    groups_.push_back(std::move(group));
  }
  Group& group = groups_[known->second];
  ++group.sequences;
  sheet::MarkRowOfGroup(row, groupsBefore_ + known->second + 1);
  group.rows += row;
}

std::string GroupedSheet::ProbabilityOf(const cube::LineCase& found) {
  auto [counted, added] = odds_.try_emplace(found.stage);
  if (added) {
    const std::vector<cube::Permutation> references = names_.ReferencesOf(found.stage);
    if (!references.empty()) counted->second = cube::CaseOdds::Count(found.stage, references);
  }
  if (!counted->second) return {};
  const std::string key = found.identity.substr(found.identity.find(':') + 1);
  const std::optional<cube::Fraction> share = counted->second->Of(key);
  return share ? share->Text() : std::string();
}

void GroupedSheet::Section(std::string_view heading) {
  EndGroups();
  ended_.push_back(sheet::SectionRow(heading, columns_));
}

void GroupedSheet::EndGroups() {
  for (std::size_t index = 0; index < groups_.size(); ++index) {
    Group& group = groups_[index];
    ended_.push_back(sheet::GroupHeading(groupsBefore_ + index + 1, group.heading,
                                         group.probability, group.sequences, columns_));
    ended_.push_back(std::move(group.rows));
  }
  groupsBefore_ += groups_.size();
  groups_.clear();
  groupOf_.clear();
}

void GroupedSheet::Write(OutputStream& out) {
  EndGroups();
  for (const std::string& piece : ended_) out.Write(piece);
  ended_.clear();
}

}  // namespace seqshift
