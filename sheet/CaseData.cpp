/*
 * Builds an export's JSON, CSV and two trainer texts by appending as each case comes. AddCase can
 * feed all four, while AddNotInSet and AddUnread feed the CSV and two lists that wait until
 * TakeJson puts them after the cases. The JSON is held unfinished, its cases array open, so
 * everything has to be added before TakeJson closes it. CSV rows land in the order of the calls.
 * ShownCase's JSON and CSV writers, also defined here, have to keep to the same nesting and
 * columns.
 */
#include "sheet/CaseData.h"

#include <algorithm>
#include <cstdint>

#include "calc/Utf8.h"
#include "cube/Stage.h"
#include "sheet/JsonText.h"

namespace seqshift::sheet {

namespace {

// The indent of 10 is the 6 that AddCase passes for a case's members plus 4: two for the items of
// its array and two for the members of an item. It is fixed here, so a change to AddCase's indent
// needs one here too.
std::string AlgorithmJson(const ShownAlgorithm& algorithm) {
  constexpr std::size_t kIndent = 10;
  std::string made;
  json::AddMember(made, "sequence", json::String(algorithm.Sequence()), kIndent);
  json::AddMember(made, "label", json::String(algorithm.gathered.label), kIndent);
  json::AddMember(made, "before", json::String(algorithm.around.AllBefore()), kIndent);
  json::AddMember(made, "after", json::String(algorithm.around.after), kIndent);
  // Without counts the four members are left out, not written as null or 0, so a reader must allow
  // for their absence.
  if (algorithm.counts) {
    const cube::MoveCounts& counts = *algorithm.counts;
    json::AddMember(made, "htm", json::Number(counts.htm), kIndent);
    json::AddMember(made, "stm", json::Number(counts.stm), kIndent);
    json::AddMember(made, "qtm", json::Number(counts.qtm), kIndent);
    json::AddMember(made, "etm", json::Number(counts.etm), kIndent);
  }
  json::AddMember(made, "player", json::StringOrNull(algorithm.player), kIndent);
  return json::Object(made, kIndent);
}

// One CSV field: quoted, its quotes doubled, when it holds a comma, a quote
// or a line break.
void AppendField(std::string& row, std::string_view field) {
  const std::string valid = ValidUtf8(field);
  if (valid.find_first_of(",\"\r\n") == std::string::npos) {
    row += valid;
    return;
  }
  row += '"';
  for (const char c : valid) {
    // The four characters a"b, come out as "a""b,", which a CSV reader turns back into one field.
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

// Nothing checks the number of fields: each caller lists all 18 in the order of the constructor's
// header row, with "" for what does not apply. A new column has to go into every one of those
// lists at the same place, or later values shift under the wrong heading.
void AppendRow(std::string& csv, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) csv += ',';
    first = false;
    AppendField(csv, field);
  }
  csv += "\r\n";
}

// Unknown counts give an empty field, which keeps them apart from a real count of 0.
std::string CountText(const std::optional<cube::MoveCounts>& counts,
                      std::uint64_t cube::MoveCounts::*metric) {
  return counts ? std::to_string((*counts).*metric) : std::string();
}

}  // namespace

// Appends the object alone: the comma, line break and spaces before it are the caller's to write,
// as AddCase does.
void ShownCase::AppendJson(std::string& json, std::size_t indent) const {
  std::string inside;
  for (const ShownAlgorithm& algorithm : algorithms)
    json::AddItem(inside, AlgorithmJson(algorithm), indent + 2);
  std::string made;
  json::AddMember(made, "stage", json::String(cube::StageName(cell.stage)), indent);
  json::AddMember(made, "name", json::String(name), indent);
  // False for a skip as well as for an unnamed case, though both still have text in "name".
  json::AddMember(made, "named", json::Bool(cell.kind == CaseCollection::CellKind::Named), indent);
  json::AddMember(made, "probability", json::StringOrNull(probability), indent);
  json::AddMember(made, "key", json::String(cell.key), indent);
  json::AddMember(made, "picture", json::String(pictureFile), indent);
  json::AddMember(made, "missing", json::Bool(missing), indent);
  json::AddMember(made, "subset", json::String(subset), indent);
  json::AddMember(made, "facelets", json::String(facelets), indent);
  json::AddMember(made, "setup", json::String(setup), indent);
  json::AddMember(made, "algorithms", json::Array(inside, indent + 2), indent);
  json += json::Object(made, indent);
}

void ShownCase::AppendCsvRows(std::string& csv) const {
  const std::string_view stage = cube::StageName(cell.stage);
  // The loop below does nothing for such a case, so this row is its only one. "missing" comes from
  // the flag, not from the list being empty.
  if (algorithms.empty()) {
    AppendRow(csv, {stage, name, probability, cell.key, pictureFile, "", "", "", "", subset,
                    facelets, setup, missing ? "true" : "false", "", "", "", "", ""});
  }
  for (const ShownAlgorithm& algorithm : algorithms) {
    const std::optional<cube::MoveCounts>& counts = algorithm.counts;
    // The strings CountText makes last until this call ends, so the views of them stay valid while
    // AppendRow reads them.
    AppendRow(
        csv,
        {stage, name, probability, cell.key, pictureFile, algorithm.Sequence(),
         algorithm.gathered.label, algorithm.around.AllBefore(), algorithm.around.after, subset,
         facelets, setup, missing ? "true" : "false", CountText(counts, &cube::MoveCounts::htm),
         CountText(counts, &cube::MoveCounts::stm), CountText(counts, &cube::MoveCounts::qtm),
         CountText(counts, &cube::MoveCounts::etm), algorithm.player});
  }
}

// Leaves the "cases" array open for AddCase to append to, and puts the header row in before any
// other row can come.
CaseData::CaseData(const std::optional<std::string>& set) {
  json_ = "{\n  \"set\": ";
  json_ += set ? json::String(*set) : std::string("null");
  json_ += ",\n  \"cases\": [";
  AppendRow(csv_, {"stage", "name", "probability", "key", "picture", "sequence", "label", "before",
                   "after", "subset", "facelets", "setup", "missing", "htm", "stm", "qtm", "etm",
                   "player"});
}

void CaseData::AddCase(const ShownCase& shown) {
  constexpr std::size_t kIndent = 6;
  // Straight after the cases before it: the file is never copied whole.
  json_ += anyCase_ ? ",\n" : "\n";
  // The case's brace stands two columns left of its members: at 4 for members at 6.
  json_.append(kIndent - 2, ' ');
  shown.AppendJson(json_, kIndent);
  // Set after the separator is chosen, so the first case gets no comma. TakeJson reads it too, to
  // choose how the array closes.
  anyCase_ = true;
  shown.AppendCsvRows(csv_);

  // The trainers take the algorithms that can be written out as they read
  // them.
  bool headed = false;
  for (const ShownAlgorithm& algorithm : shown.algorithms) {
    // Such an algorithm is left out of the trainers' texts alone; the JSON and CSV above already
    // hold it.
    if (!algorithm.turnedText) continue;
    // Cubedex's category: the stage's name in capitals.
    const std::string category = cube::StageNameInCapitals(shown.cell.stage);
    // Made valid before the search, so the names compared are the names written. A case with no
    // heading shares a subset with a section headed by the category itself, such as "PLL".
    const std::string subset = shown.subset.empty() ? category : ValidUtf8(shown.subset);
    auto inCategory = std::find_if(cubedex_.begin(), cubedex_.end(),
                                   [&](const Category& each) { return each.name == category; });
    if (inCategory == cubedex_.end()) inCategory = cubedex_.insert(cubedex_.end(), {category, {}});
    // Taken after any insertion above, which may move the categories; none is added again while
    // this reference is in use.
    std::vector<Subset>& subsets = inCategory->subsets;
    auto inSubset = std::find_if(subsets.begin(), subsets.end(),
                                 [&](const Subset& each) { return each.name == subset; });
    if (inSubset == subsets.end()) inSubset = subsets.insert(subsets.end(), {subset, {}});
    std::string named;
    json::AddMember(named, "name", json::String(shown.name), 10);
    json::AddMember(named, "algorithm", json::String(*algorithm.turnedText), 10);
    json::AddItem(inSubset->algorithms, json::Object(named, 10), 8);
    // Written at the first algorithm that gets this far, so a case with none leaves no bare
    // heading in the text.
    if (!headed) {
      algTrainer_ += "# ";
      algTrainer_ += ValidUtf8(shown.name);
      algTrainer_ += '\n';
      headed = true;
    }
    algTrainer_ += *algorithm.turnedText;
    algTrainer_ += '\n';
  }
}

void CaseData::AddNotInSet(const CaseCollection& cases) {
  std::string room;
  for (const CaseCollection::Algorithm& algorithm : cases.NotInSet()) {
    // The view may point into `room`, which the next pass reuses, so it has to be written out
    // within this one.
    const std::string_view sequence = cases.FirstLine(algorithm, room);
    std::string made;
    json::AddMember(made, "sequence", json::String(sequence), 6);
    json::AddMember(made, "label", json::String(algorithm.label), 6);
    // Holds the argument's number instead when the sequences came as arguments.
    json::AddMember(made, "line", json::Number(algorithm.number), 6);
    json::AddItem(notInSet_, json::Object(made, 6), 4);
    AppendRow(csv_, {"", "Not in this set", "", "", "", sequence, algorithm.label, "", "", "", "",
                     "", "", "", "", "", "", ""});
  }
}

void CaseData::AddUnread(const ShownCase& texts) {
  for (const ShownAlgorithm& text : texts.algorithms) {
    std::string made;
    // The text as it was read: there is no sequence to mirror or simplify.
    json::AddMember(made, "text", json::String(text.gathered.text), 6);
    json::AddMember(made, "label", json::String(text.gathered.label), 6);
    json::AddItem(unread_, json::Object(made, 6), 4);
    AppendRow(csv_, {"", "Not read as notation", "", "", "", text.gathered.text,
                     text.gathered.label, "", "", "", "", "", "", "", "", "", "", ""});
  }
}

std::string CaseData::TakeJson() {
  std::string json = std::move(json_);
  // With no case the array closes on its own line as "[]"; otherwise the bracket goes on a new
  // line under the cases. The text was moved out above, so this can be called once.
  json += anyCase_ ? "\n  ]" : "]";
  json += ",\n  \"notInSet\": ";
  json += json::Array(notInSet_, 4);
  json += ",\n  \"unread\": ";
  json += json::Array(unread_, 4);
  json += "\n}\n";
  return json;
}

std::string CaseData::TakeCubedex() {
  std::string categories;
  for (Category& category : cubedex_) {
    std::string subsets;
    for (Subset& subset : category.subsets) {
      std::string made;
      json::AddMember(made, "subset", json::String(subset.name), 6);
      json::AddMember(made, "algorithms", json::Array(subset.algorithms, 8), 6);
      // Frees the subset's text once it is copied into `made`; clear() would keep the memory, and
      // both copies would be held to the end.
      std::string().swap(subset.algorithms);
      json::AddItem(subsets, json::Object(made, 6), 4);
    }
    json::AddMember(categories, category.name, json::Array(subsets, 4), 2);
  }
  cubedex_.clear();
  return json::Object(categories, 2) + "\n";
}

}  // namespace seqshift::sheet
