#include "cube/CaseNames.h"

#include <algorithm>

#include "calc/notation/NotationParser.h"
#include "cube/Algorithm.h"

namespace seqshift::cube {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The column of the character at byte `offset` of `line`, from 1.
std::size_t ColumnAt(std::string_view line, std::size_t offset) {
  std::size_t column = 1;
  for (std::size_t at = 0; at < offset && at < line.size(); ++at) {
    if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80) ++column;
  }
  return column + (offset > line.size() ? offset - line.size() : 0);
}

// `part` of `line` without the white space around it, and the column it
// starts at.
std::pair<std::string_view, std::size_t> Trimmed(std::string_view line, std::size_t from,
                                                 std::size_t to) {
  while (from < to && IsBlank(line[from])) ++from;
  while (to > from && IsBlank(line[to - 1])) --to;
  return {line.substr(from, to - from), ColumnAt(line, from)};
}

std::string MapKey(Stage stage, const std::string& key) {
  return std::string(StageName(stage)) + ' ' + key;
}

}  // namespace

NamesFileError::NamesFileError(std::size_t atLine, std::size_t atColumn, const std::string& reason)
    : std::runtime_error(std::to_string(atLine) + ":" + std::to_string(atColumn) + ": " + reason),
      line(atLine),
      column(atColumn) {}

void CaseNames::Read(std::string_view text) {
  std::unordered_map<std::string, Named> read;
  read.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // A comment runs from "#" at the start or after white space.
    for (std::size_t at = 0; at < line.size(); ++at) {
      if (line[at] == '#' && (at == 0 || IsBlank(line[at - 1]))) {
        line = line.substr(0, at);
        break;
      }
    }
    const auto [whole, start] = Trimmed(line, 0, line.size());
    if (whole.empty()) continue;
    const std::size_t colon = line.find(':');
    const std::size_t equals = line.find('=', colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos) {
      throw NamesFileError(number, start, "expected 'STAGE: NAME = ALGORITHM'");
    }
    const auto [stageName, stageColumn] = Trimmed(line, 0, colon);
    const std::optional<Stage> stage = StageNamed(stageName);
    if (!stage) {
      throw NamesFileError(number, stageColumn, "the stage is one of " + std::string(StageNames()));
    }
    if (equals == std::string_view::npos) {
      throw NamesFileError(number, ColumnAt(line, line.size()), "expected '=' and the algorithm");
    }
    const auto [name, nameColumn] = Trimmed(line, colon + 1, equals);
    if (name.empty()) throw NamesFileError(number, nameColumn, "the case has no name");
    const auto [algorithm, algorithmColumn] = Trimmed(line, equals + 1, line.size());
    const notation::ParseResult parsed = notation::ParseNotation(algorithm);
    if (parsed.problem) {
      throw NamesFileError(number, algorithmColumn + parsed.problem->column - 1,
                           parsed.problem->reason);
    }
    Named named{std::string(name), IdentifyCase(AlgorithmPermutation(parsed.sequence), *stage),
                number};
    std::string key = MapKey(*stage, named.reference.key);
    if (const auto same = read.find(key); same != read.end()) {
      throw NamesFileError(number, nameColumn,
                           "line " + std::to_string(same->second.line) + " names this case '" +
                               same->second.name + "' already");
    }
    read.emplace(std::move(key), std::move(named));
  }
  // The names read win: the earlier ones join them where they name no case
  // of theirs, moved, not copied.
  read.merge(named_);
  named_ = std::move(read);
}

const CaseNames::Named* CaseNames::Find(Stage stage, const CaseIdentity& identity) const {
  const auto found = named_.find(MapKey(stage, identity.key));
  return found == named_.end() ? nullptr : &found->second;
}

}  // namespace seqshift::cube
