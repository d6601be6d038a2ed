#include "cli/GroupedSheet.h"

#include "cli/AlgorithmSheet.h"
#include "cli/ErrorReport.h"
#include "cli/OutOfMemory.h"
#include "cli/ShownCases.h"
#include "cube/CaseIdentity.h"
#include "cube/Mislabel.h"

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
                           const cube::CaseNames& names, std::FILE* errors)
    : lister_(commandLine, engineFactory, &names),
      finder_(commandLine.listing, commandLine.diagramStyle.stage, names),
      names_(names),
      shares_(names),
      columns_(commandLine.columns),
      errors_(errors) {}

void GroupedSheet::Add(std::string_view text, const char* kind, std::size_t number,
                       std::string_view label) {
  try {
    Hold(text, kind, number, label);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(
        kind, number,
        "holding a grouped sheet of " + std::to_string(held_) + " sequences until the end");
  }
  ++held_;
}

void GroupedSheet::Hold(std::string_view text, const char* kind, std::size_t number,
                        std::string_view label) {
  const CaseFinder::Found found = finder_.Find(text);
  if (!found.found) ReportError(errors_, SequenceNote(kind, number, found.whyNot));
  if (found.found && !label.empty()) {
    if (const cube::CaseNames::Named* other =
            cube::OtherCaseLabelled(names_, found.found->stage, label, found.found->named)) {
      ReportError(errors_, SequenceNote(kind, number,
                                        cube::MislabelText(label, *other, found.found->named)));
    }
  }
  // The sequences that are not notation share the group of no identity.
  std::vector<Group>& groups = sections_.back().groups;
  // The skip is a case of its own, as on a cuber's sheet.
  const bool skip =
      found.found && found.found->identity.key == cube::SolvedKey(found.found->stage) &&
      cube::IsSkipOf(found.found->stage, found.found->algorithm, found.found->identity);
  const std::string identity = !found.found ? std::string()
                               : skip       ? "skip " + found.found->Identity()
                                            : found.found->Identity();
  const auto [known, added] = groupOf_.try_emplace(identity, groups.size());
  if (added) {
    Group group;
    if (!found.found) {
      group.heading = "Not read as notation";
    } else if (found.found->named != nullptr) {
      group.heading = found.found->named->name;
    } else if (skip) {
      group.heading = cube::SkipName(found.found->stage);
    } else {
      // One number for the case in every section, as on every sheet.
      const auto [unnamed, first] =
          unnamedNumbers_.try_emplace(identity, unnamedNumbers_.size() + 1);
      group.heading = UnnamedCaseName(unnamed->second);
    }
    if (found.found) group.probability = shares_.Of(found.found->stage, found.found->identity.key);
    groups.push_back(std::move(group));
  }
  groups[known->second].sequences.push_back({std::string(text), std::string(label), kind, number});
}

void GroupedSheet::Section(std::string_view heading) {
  sections_.push_back({std::string(heading), {}, {}});
  groupOf_.clear();
}

void GroupedSheet::Note(std::string_view note) {
  sections_.back().notes.emplace_back(note);
}

void GroupedSheet::Write(OutputStream& out) {
  HeldRowSink sink(out);
  std::size_t group = 0;
  for (std::size_t section = 0; section < sections_.size(); ++section) {
    if (section > 0) out.Write(sheet::SectionRow(sections_[section].heading, columns_));
    for (const std::string& note : sections_[section].notes)
      out.Write(sheet::NoteRow(note, columns_));
    for (Group& gathered : sections_[section].groups) {
      ++group;
      out.Write(sheet::GroupHeading(group, gathered.heading, gathered.probability,
                                    gathered.sequences.size(), columns_));
      for (Held& held : gathered.sequences) {
        lister_.List(held.text, held.kind, held.number, sink, held.label, group);
        // Given back as it goes: the rows listed are out.
        held = {};
      }
    }
  }
  sections_.assign(1, {});
  groupOf_.clear();
}

}  // namespace seqshift
