/*
 * Builds four files side by side as text: full JSON, CSV, Cubedex's JSON and Alg-Trainer's list.
 * AddCase appends to each of them, while AddNotInSet and AddUnread go only to the full JSON and
 * the CSV. Their JSON waits in strings of its own until TakeJson joins it on, but their CSV rows
 * are written at once, so they have to be called after the last AddCase for the rows to follow the
 * cases. The Take methods give up what was gathered, so each is called once, when everything has
 * been added.
 */
#include "cli/CaseData.h"

#include <algorithm>

#include "calc/Utf8.h"
#include "cli/JsonText.h"

namespace seqshift {

namespace {

std::string AlgorithmJson(const ExportedAlgorithm& algorithm) {
  // The members stand two deeper than the 8 at which AddCase places each algorithm in its array.
  constexpr std::size_t kIndent = 10;
  std::string made;
  json::AddMember(made, "sequence", json::String(algorithm.sequence), kIndent);
  json::AddMember(made, "label", json::String(algorithm.label), kIndent);
  json::AddMember(made, "before", json::String(algorithm.before), kIndent);
  json::AddMember(made, "after", json::String(algorithm.after), kIndent);
  // Without counts the four members are absent from the JSON, while the CSV keeps their columns
  // and leaves them empty.
  if (algorithm.counts) {
    // These names go by position, so they must keep the order in which the exporter fills
    // `counts`.
    constexpr std::string_view kMetrics[] = {"htm", "stm", "qtm", "etm"};
    for (std::size_t metric = 0; metric < 4; ++metric)
      json::AddMember(made, kMetrics[metric], json::Number((*algorithm.counts)[metric]), kIndent);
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
  // The field a "b" comes out as "a ""b""", within one pair of outer quotes.
  for (const char c : valid) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

void AppendRow(std::string& csv, std::initializer_list<std::string_view> fields) {
  // A flag rather than a look at the text so far, because a row may begin with an empty field, as
  // those of AddNotInSet do, and its comma must still be written.
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) csv += ',';
    first = false;
    AppendField(csv, field);
  }
  csv += "\r\n";
}

// Empty rather than 0 when there are no counts, so that an unknown length is not taken for a
// length of zero.
std::string CountText(const ExportedAlgorithm& algorithm, std::size_t metric) {
  return algorithm.counts ? std::to_string((*algorithm.counts)[metric]) : std::string();
}

// The 18 fields must match the header row of the constructor in number and order, and so must the
// rows written out by hand in AddNotInSet and AddUnread. The count texts are temporaries, which
// live until AppendRow returns, so the views of them hold.
void AppendAlgorithmRow(std::string& csv, const ExportedCase& exported,
                        const ExportedAlgorithm& algorithm) {
  AppendRow(
      csv, {exported.stage, exported.name, exported.probability, exported.key, exported.picture,
            algorithm.sequence, algorithm.label, algorithm.before, algorithm.after, exported.subset,
            exported.facelets, exported.setup, exported.missing ? "true" : "false",
            CountText(algorithm, 0), CountText(algorithm, 1), CountText(algorithm, 2),
            CountText(algorithm, 3), algorithm.player});
}

// The category a case's stage makes in Cubedex: its name in capitals.
std::string CategoryOf(std::string_view stage) {
  std::string category(stage);
  // Only a to z change, whatever the locale; other bytes are kept.
  for (char& c : category) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return category;
}

}  // namespace

CaseData::CaseData(const std::optional<std::string>& set) {
  json_ = "{\n  \"set\": ";
  json_ += set ? json::String(*set) : std::string("null");
  // The array is left open for AddCase to append to, and with no line break yet, so that an export
  // without cases can close it as "[]".
  json_ += ",\n  \"cases\": [";
  AppendRow(csv_, {"stage", "name", "probability", "key", "picture", "sequence", "label", "before",
                   "after", "subset", "facelets", "setup", "missing", "htm", "stm", "qtm", "etm",
                   "player"});
}

void CaseData::AddCase(const ExportedCase& exported) {
  constexpr std::size_t kIndent = 6;
  std::string algorithms;
  for (const ExportedAlgorithm& algorithm : exported.algorithms)
    json::AddItem(algorithms, AlgorithmJson(algorithm), kIndent + 2);
  std::string made;
  json::AddMember(made, "stage", json::String(exported.stage), kIndent);
  json::AddMember(made, "name", json::String(exported.name), kIndent);
  json::AddMember(made, "named", json::Bool(exported.named), kIndent);
  json::AddMember(made, "probability", json::StringOrNull(exported.probability), kIndent);
  json::AddMember(made, "key", json::String(exported.key), kIndent);
  json::AddMember(made, "picture", json::String(exported.picture), kIndent);
  json::AddMember(made, "missing", json::Bool(exported.missing), kIndent);
  json::AddMember(made, "subset", json::String(exported.subset), kIndent);
  json::AddMember(made, "facelets", json::String(exported.facelets), kIndent);
  json::AddMember(made, "setup", json::String(exported.setup), kIndent);
  json::AddMember(made, "algorithms", json::Array(algorithms, kIndent + 2), kIndent);
  // Straight after the cases before it: the file is never copied whole.
  json_ += anyCase_ ? ",\n" : "\n";
  // The brace stands at 4, two less than the members inside it.
  json_.append(kIndent - 2, ' ');
  json_ += json::Object(made, kIndent);
  // Tells the next AddCase to write a comma first, and TakeJson to close the array on a line of
  // its own.
  anyCase_ = true;

  // A case without algorithms still gets one row, with a blank algorithm, so that it is not lost
  // from the CSV. The loop after it then has nothing to do.
  if (exported.algorithms.empty()) AppendAlgorithmRow(csv_, exported, {});
  for (const ExportedAlgorithm& algorithm : exported.algorithms)
    AppendAlgorithmRow(csv_, exported, algorithm);

  // The trainers take the algorithms that can be written out as they read
  // them.
  bool headed = false;
  for (const ExportedAlgorithm& algorithm : exported.algorithms) {
    // A case with no algorithm written out leaves no trace in either trainer file: its category,
    // subset and "# " heading are made only once one gets past here.
    if (!algorithm.writtenOut) continue;
    const std::string category = CategoryOf(exported.stage);
    // A PLL case under no heading goes to the subset "PLL" of the category "PLL". The heading is
    // made valid before it is compared, so the name searched for is the name stored.
    const std::string subset = exported.subset.empty() ? category : ValidUtf8(exported.subset);
    auto inCategory = std::find_if(cubedex_.begin(), cubedex_.end(),
                                   [&](const Category& each) { return each.name == category; });
    // The insertion may move the whole vector, so the iterator is taken anew from it; `subsets` is
    // bound only afterwards.
    if (inCategory == cubedex_.end()) inCategory = cubedex_.insert(cubedex_.end(), {category, {}});
    std::vector<Subset>& subsets = inCategory->subsets;
    auto inSubset = std::find_if(subsets.begin(), subsets.end(),
                                 [&](const Subset& each) { return each.name == subset; });
    // Cases of one subset share an entry even when others came between them, and entries keep the
    // order in which they first came.
    if (inSubset == subsets.end()) inSubset = subsets.insert(subsets.end(), {subset, {}});
    std::string named;
    json::AddMember(named, "name", json::String(exported.name), 10);
    json::AddMember(named, "algorithm", json::String(*algorithm.writtenOut), 10);
    json::AddItem(inSubset->algorithms, json::Object(named, 10), 8);
    if (!headed) {
      algTrainer_ += "# ";
      algTrainer_ += ValidUtf8(exported.name);
      algTrainer_ += '\n';
      headed = true;
    }
    algTrainer_ += *algorithm.writtenOut;
    algTrainer_ += '\n';
  }
}

// These have no case data, so in the CSV the name column says what they are. The JSON gives the
// line number too, which the CSV has no column for.
void CaseData::AddNotInSet(const std::vector<ExportedAlgorithm>& algorithms) {
  for (const ExportedAlgorithm& algorithm : algorithms) {
    std::string made;
    json::AddMember(made, "sequence", json::String(algorithm.sequence), 6);
    json::AddMember(made, "label", json::String(algorithm.label), 6);
    json::AddMember(made, "line", json::Number(algorithm.line), 6);
    json::AddItem(notInSet_, json::Object(made, 6), 4);
    AppendRow(csv_, {"", "Not in this set", "", "", "", algorithm.sequence, algorithm.label, "", "",
                     "", "", "", "", "", "", "", "", ""});
  }
}

// The text goes in the CSV's sequence column, though in the JSON its member is called "text".
void CaseData::AddUnread(const std::vector<ExportedAlgorithm>& texts) {
  for (const ExportedAlgorithm& text : texts) {
    std::string made;
    json::AddMember(made, "text", json::String(text.sequence), 6);
    json::AddMember(made, "label", json::String(text.label), 6);
    json::AddItem(unread_, json::Object(made, 6), 4);
    AppendRow(csv_, {"", "Not read as notation", "", "", "", text.sequence, text.label, "", "", "",
                     "", "", "", "", "", "", "", ""});
  }
}

std::string CaseData::TakeJson() {
  std::string json = std::move(json_);
  // After a case the bracket goes on a new line; with none it directly follows the "[" the
  // constructor wrote.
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
      // Swapping with an empty string gives the memory back at once, where clear() may keep it. So
      // no more than one subset's algorithms are held both here and in `made`.
      std::string().swap(subset.algorithms);
      json::AddItem(subsets, json::Object(made, 6), 4);
    }
    // The category's name becomes a key of the object; AddCase keeps one entry for each name, so
    // no key comes twice.
    json::AddMember(categories, category.name, json::Array(subsets, 4), 2);
  }
  cubedex_.clear();
  return json::Object(categories, 2) + "\n";
}

}  // namespace seqshift
