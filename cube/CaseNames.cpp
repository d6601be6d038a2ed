#include "cube/CaseNames.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "calc/Utf8.h"
#include "calc/WhiteSpace.h"
#include "calc/notation/NotationParser.h"
#include "cube/Algorithm.h"

namespace seqshift::cube {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The column of the character at byte `offset` of `line`, from 1.
std::size_t ColumnAt(std::string_view line, std::size_t offset) {
  std::size_t column = 1;
  for (std::size_t at = 0; at < offset && at < line.size(); ++at) {
    if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

// The line up to its comment: "#" at its start or after white space.
std::string_view WithoutComment(std::string_view line) {
  bool afterSpace = true;
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] == '#' && afterSpace) return line.substr(0, at);
    const std::size_t space = WhiteSpaceLength(line.substr(at));
    afterSpace = space > 0;
    at += afterSpace ? space : 1;
  }
  return line;
}

// Whether `c` is a line or paragraph separator or a format character
// (Unicode's Zl, Zp and Cf): each is invisible, and the bidirectional
// controls among them reorder the text that follows (U+202E shows "1/18" as
// "81/1"), so a name holding one could read as another.
bool ReordersOrHides(char32_t c) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  static constexpr Range kRanges[] = {{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
                                      {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
                                      {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
                                      {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
                                      {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
                                      {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
                                      {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}};
  for (const Range& range : kRanges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

// The byte of the first character a name may not hold (a control character,
// a tab among them, a byte that is not UTF-8, or one that reorders or hides
// text), or npos.
std::size_t ForbiddenInName(std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const DecodedUtf8 character = DecodeUtf8(name.substr(at));
    const char32_t c = character.codePoint;
    if (character.length == 0 || c < 0x20 || (c >= 0x7F && c <= 0x9F) || ReordersOrHides(c))
      return at;
    at += character.length;
  }
  return std::string_view::npos;
}

// What a stage's cases are, for the message when a line names none.
std::string CaseRule(Stage stage) {
  switch (stage) {
    case Stage::Pll:
      return "a pll case keeps the first two layers and the last layer's U colour on top, and "
             "only moves the last layer's pieces";
    case Stage::Oll:
      return "an oll case keeps the first two layers and turns some last-layer U sticker away";
    case Stage::F2l:
      return "an f2l case has the cross and three slots solved and one slot open";
    case Stage::Coll:
      return "a coll case keeps the first two layers and the last layer's edges oriented";
    case Stage::Cmll:
      return "a cmll case keeps the two side blocks";
    case Stage::Ll:
    case Stage::Ocll:
    case Stage::Cll:
    case Stage::Ell:
    case Stage::Zbll:
      return "a case of " + std::string(StageName(stage)) + " keeps the first two layers";
    default:
      return "";
  }
}

// `text` as NamedAs compares names under `stage`: lower case, without its
// separators, the stage's name before it and "perm" after it.
std::string SpokenName(Stage stage, std::string_view text) {
  std::vector<std::string> words(1);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t space = WhiteSpaceLength(text.substr(at));
    if (space > 0 || text[at] == '-' || text[at] == '_') {
      if (!words.back().empty()) words.emplace_back();
      at += space > 0 ? space : 1;
      continue;
    }
    const char c = text[at++];
    words.back() += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (words.back().empty()) words.pop_back();
  const std::string_view set = StageName(stage);
  if (!words.empty() && words.front().starts_with(set)) words.front().erase(0, set.size());
  for (const std::string_view suffix : {"permutation", "perm"}) {
    if (!words.empty() && words.back().ends_with(suffix)) {
      words.back().erase(words.back().size() - suffix.size());
      break;
    }
  }
  std::string spoken;
  for (const std::string& word : words) spoken += word;
  return spoken;
}

// "LINE:COLUMN: reason", or "LINE: reason" for column 0.
std::string PlacedReason(std::size_t line, std::size_t column, const std::string& reason) {
  std::string placed = std::to_string(line);
  if (column > 0) {
    placed += ':';
    placed += std::to_string(column);
  }
  placed += ": ";
  placed += reason;
  return placed;
}

}  // namespace

NamesFileError::NamesFileError(std::size_t atLine, std::size_t atColumn, const std::string& reason)
    : std::runtime_error(PlacedReason(atLine, atColumn, reason)), line(atLine), column(atColumn) {}

bool IsCaseOf(Stage stage, const Permutation& algorithm, const CaseIdentity& identity) {
  if (identity.key == SolvedKey(stage)) return false;
  const CaseState state = CaseState::OfPermutation(algorithm);
  switch (stage) {
    case Stage::Pll:
      return state.FirstTwoLayersSolved() && state.LastLayerOriented();
    case Stage::Coll:
      return state.FirstTwoLayersSolved() && state.LastLayerEdgesOriented();
    case Stage::F2l:
      return state.OneSlotOpen();
    case Stage::Cmll:
      return IdentifyCase(algorithm, Stage::F2b).key == SolvedKey(Stage::F2b);
    case Stage::Oll:
    case Stage::Ll:
    case Stage::Ocll:
    case Stage::Cll:
    case Stage::Ell:
    case Stage::Zbll:
      return state.FirstTwoLayersSolved();
    default:
      return true;
  }
}

bool IsSkipOf(Stage stage, const Permutation& algorithm, const CaseIdentity& identity) {
  return IsLastLayerStep(stage) && identity.key == SolvedKey(stage) &&
         IdentifyCase(algorithm, Stage::Ll).key == SolvedKey(Stage::Ll);
}

void CaseNames::File::ReadLine(std::string_view whole) {
  const std::size_t number = ++lines_;
  if (number == 1 && whole.starts_with(kByteOrderMark)) whole.remove_prefix(kByteOrderMark.size());
  const std::string_view line = WithoutComment(whole);
  if (TrimWhiteSpace(line, 0, line.size()).first.empty()) return;
  const auto column = [&](std::size_t offset) { return ColumnAt(whole, offset); };
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) {
    throw NamesFileError(number, column(TrimWhiteSpace(line, 0, line.size()).second),
                         "expected 'STAGE: NAME = ALGORITHM'");
  }
  const auto [stageName, stageStart] = TrimWhiteSpace(line, 0, colon);
  const std::optional<Stage> stage = StageNamed(stageName);
  if (!stage) {
    throw NamesFileError(number, column(stageStart),
                         "the stage is one of " + std::string(StageNames()));
  }
  const std::size_t equals = line.find('=', colon);
  if (equals == std::string_view::npos)
    throw NamesFileError(number, column(line.size()), "expected '=' and the algorithm");
  const auto [name, nameStart] = TrimWhiteSpace(line, colon + 1, equals);
  if (name.empty()) throw NamesFileError(number, column(nameStart), "the case has no name");
  if (const std::size_t bad = ForbiddenInName(name); bad != std::string_view::npos) {
    throw NamesFileError(number, column(nameStart + bad),
                         "a name holds no tab, control character, byte that is not UTF-8, "
                         "line or paragraph separator, or invisible format character such as "
                         "U+202E");
  }
  const auto [algorithm, algorithmStart] = TrimWhiteSpace(line, equals + 1, line.size());
  if (algorithm.empty()) throw NamesFileError(number, 0, "the algorithm is empty");
  const notation::ParseResult parsed = notation::ParseNotation(algorithm);
  if (parsed.problem) {
    // Read again where it stands, so that every column, in the reason too,
    // counts from the start of the line.
    const std::size_t lead = column(algorithmStart) - 1;
    const notation::ParseResult placed =
        notation::ParseNotation(std::string(lead, ' ') + std::string(algorithm));
    throw NamesFileError(number, placed.problem->column, placed.problem->reason);
  }
  Named named{std::string(name), AlgorithmPermutation(parsed.sequence), number,
              std::string(algorithm)};
  const CaseIdentity identity = IdentifyCase(named.reference, *stage);
  if (!IsCaseOf(*stage, named.reference, identity)) {
    throw NamesFileError(number, 0,
                         "the algorithm solves no case of " + std::string(StageName(*stage)) +
                             (CaseRule(*stage).empty() ? "" : ": " + CaseRule(*stage)));
  }
  std::string key = CaseIdentityText(*stage, identity.key);
  if (const auto same = read_.find(key); same != read_.end()) {
    throw NamesFileError(number, column(nameStart),
                         "line " + std::to_string(same->second.line) + " names this case '" +
                             same->second.name + "' already");
  }
  const auto added = read_.emplace(std::move(key), std::move(named)).first;
  order_.push_back({&added->first, &added->second, column(nameStart)});
}

void CaseNames::File::AddTo(CaseNames& names) {
  // Each name of a stage names one case: the earlier names that stay, then
  // this file's in its order.
  const auto stageOf = [](const std::string& mapKey) {
    return std::string_view(mapKey).substr(0, mapKey.find(':'));
  };
  std::unordered_map<std::string, const std::string*> cases;  // stage and name to map key
  cases.reserve(names.named_.size() + read_.size());
  for (const auto& [key, named] : names.named_) {
    if (!read_.contains(key)) cases.emplace(std::string(stageOf(key)) + ' ' + named.name, &key);
  }
  for (const auto& [key, named, nameColumn] : order_) {
    const auto [taken, added] = cases.emplace(std::string(stageOf(*key)) + ' ' + named->name, key);
    if (!added && *taken->second != *key) {
      const auto earlier = read_.find(*taken->second);
      throw NamesFileError(
          named->line, nameColumn,
          "'" + named->name + "' names another case of " + std::string(stageOf(*key)) + " already" +
              (earlier != read_.end() ? " (line " + std::to_string(earlier->second.line) + ")"
                                      : ""));
    }
  }
  // A case named again keeps its place in its set; a new one comes last.
  for (const auto& [key, named, nameColumn] : order_) {
    const auto earlier = names.named_.find(*key);
    read_.at(*key).order =
        earlier != names.named_.end() ? earlier->second.order : names.namedSoFar_++;
  }
  // The names read win: the earlier ones join them where they name no case
  // of theirs, moved, not copied.
  read_.merge(names.named_);
  names.named_ = std::move(read_);
  read_.clear();
  order_.clear();
  names.IndexSpokenNames();
}

void CaseNames::IndexSpokenNames() {
  spoken_.clear();
  for (const auto& [key, named] : named_) {
    const std::string_view stageName = std::string_view(key).substr(0, key.find(':'));
    const std::string spoken = SpokenName(*StageNamed(stageName), named.name);
    if (!spoken.empty()) spoken_.emplace(std::string(stageName) + ' ' + spoken, &named);
  }
}

std::vector<const CaseNames::Named*> CaseNames::NamedAs(Stage stage, std::string_view text) const {
  std::vector<const Named*> found;
  const std::string spoken = SpokenName(stage, text);
  if (spoken.empty()) return found;
  const auto [first, last] = spoken_.equal_range(std::string(StageName(stage)) + ' ' + spoken);
  for (auto it = first; it != last; ++it) found.push_back(it->second);
  return found;
}

void CaseNames::Read(std::string_view text) {
  File file;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    file.ReadLine(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  file.AddTo(*this);
}

std::optional<CaseTurns> TurnsOfLine(const Permutation& algorithm, Stage stage,
                                     const CaseIdentity& identity, const CaseNames::Named* named) {
  if (named == nullptr) return TurnsAroundKey(identity);
  return TurnsAround(algorithm, named->reference, stage);
}

std::vector<Permutation> CaseNames::ReferencesOf(Stage stage) const {
  const std::string prefix = CaseIdentityText(stage, "");
  std::vector<Permutation> references;
  for (const auto& [key, named] : named_) {
    if (key.starts_with(prefix)) references.push_back(named.reference);
  }
  return references;
}

std::vector<CaseNames::SetCase> CaseNames::SetOf(Stage stage) const {
  const std::string prefix = CaseIdentityText(stage, "");
  std::vector<SetCase> set;
  for (const auto& [key, named] : named_) {
    if (key.starts_with(prefix)) set.push_back({key.substr(prefix.size()), &named});
  }
  std::sort(set.begin(), set.end(),
            [](const SetCase& a, const SetCase& b) { return a.named->order < b.named->order; });
  return set;
}

const CaseNames::Named* CaseNames::Find(Stage stage, const CaseIdentity& identity) const {
  // Looked up for every sequence: the key is made in room kept for it.
  thread_local std::string key;
  key.assign(StageName(stage));
  key += ':';
  key += identity.key;
  const auto found = named_.find(key);
  return found == named_.end() ? nullptr : &found->second;
}

}  // namespace seqshift::cube
