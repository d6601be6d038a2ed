#include "cli/CaseData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "calc/Utf8.h"

namespace seqshift {

namespace {

using JsonValue = nlohmann::ordered_json;

// `text` with every byte that is not UTF-8 made U+FFFD.
std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = DecodeUtf8(text.substr(at)).length;
    if (length == 0) {
      valid += "\uFFFD";
      ++at;
    } else {
      valid.append(text.substr(at, length));
      at += length;
    }
  }
  return valid;
}

JsonValue Text(std::string_view text) {
  return ValidUtf8(text);
}

JsonValue TextOrNull(std::string_view text) {
  return text.empty() ? JsonValue(nullptr) : Text(text);
}

// `value` as JSON text indented by `indent` spaces, for a place that deep
// in a document.
std::string Indented(const JsonValue& value, std::size_t indent) {
  const std::string dumped = value.dump(2);
  std::string indented(indent, ' ');
  for (const char c : dumped) {
    indented += c;
    if (c == '\n') indented.append(indent, ' ');
  }
  return indented;
}

// Appends `value` to `list`, the inside of a JSON array `indent` deep.
void AppendItem(std::string& list, const JsonValue& value, std::size_t indent) {
  list += list.empty() ? "\n" : ",\n";
  list += Indented(value, indent);
}

// The whole array whose inside is `list`, closed at `indent` - 2.
std::string Array(const std::string& list, std::size_t indent) {
  if (list.empty()) return "[]";
  std::string array = "[";
  array += list;
  array += '\n';
  array.append(indent - 2, ' ');
  array += ']';
  return array;
}

JsonValue AlgorithmJson(const ExportedAlgorithm& algorithm) {
  JsonValue made = {{"sequence", Text(algorithm.sequence)},
                    {"label", Text(algorithm.label)},
                    {"before", Text(algorithm.before)},
                    {"after", Text(algorithm.after)}};
  if (algorithm.counts) {
    made["htm"] = (*algorithm.counts)[0];
    made["stm"] = (*algorithm.counts)[1];
    made["qtm"] = (*algorithm.counts)[2];
    made["etm"] = (*algorithm.counts)[3];
  }
  made["player"] = TextOrNull(algorithm.player);
  return made;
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
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

void AppendRow(std::string& csv, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) csv += ',';
    first = false;
    AppendField(csv, field);
  }
  csv += "\r\n";
}

std::string CountText(const ExportedAlgorithm& algorithm, std::size_t metric) {
  return algorithm.counts ? std::to_string((*algorithm.counts)[metric]) : std::string();
}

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
  for (char& c : category) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return category;
}

}  // namespace

CaseData::CaseData(const std::optional<std::string>& set) {
  json_ = "{\n  \"set\": ";
  json_ += set ? JsonValue(Text(*set)).dump() : std::string("null");
  json_ += ",\n  \"cases\": ";
  AppendRow(csv_, {"stage", "name", "probability", "key", "picture", "sequence", "label", "before",
                   "after", "subset", "facelets", "setup", "missing", "htm", "stm", "qtm", "etm",
                   "player"});
}

void CaseData::AddCase(const ExportedCase& exported) {
  JsonValue algorithms = JsonValue::array();
  for (const ExportedAlgorithm& algorithm : exported.algorithms)
    algorithms.push_back(AlgorithmJson(algorithm));
  const JsonValue made = {{"stage", Text(exported.stage)},
                          {"name", Text(exported.name)},
                          {"named", exported.named},
                          {"probability", TextOrNull(exported.probability)},
                          {"key", Text(exported.key)},
                          {"picture", Text(exported.picture)},
                          {"missing", exported.missing},
                          {"subset", Text(exported.subset)},
                          {"facelets", Text(exported.facelets)},
                          {"setup", Text(exported.setup)},
                          {"algorithms", std::move(algorithms)}};
  std::string cases;
  AppendItem(cases, made, 4);
  json_ += cases_++ == 0 ? "[" : ",";
  json_ += cases;

  if (exported.algorithms.empty()) AppendAlgorithmRow(csv_, exported, {});
  for (const ExportedAlgorithm& algorithm : exported.algorithms)
    AppendAlgorithmRow(csv_, exported, algorithm);

  // The trainers take the algorithms that can be written out as they read
  // them.
  bool headed = false;
  for (const ExportedAlgorithm& algorithm : exported.algorithms) {
    if (!algorithm.writtenOut) continue;
    const std::string category = CategoryOf(exported.stage);
    const std::string subset = exported.subset.empty() ? category : ValidUtf8(exported.subset);
    auto inCategory = std::find_if(cubedex_.begin(), cubedex_.end(),
                                   [&](const Category& each) { return each.name == category; });
    if (inCategory == cubedex_.end()) inCategory = cubedex_.insert(cubedex_.end(), {category, {}});
    std::vector<Subset>& subsets = inCategory->subsets;
    auto inSubset = std::find_if(subsets.begin(), subsets.end(),
                                 [&](const Subset& each) { return each.name == subset; });
    if (inSubset == subsets.end()) inSubset = subsets.insert(subsets.end(), {subset, {}});
    AppendItem(inSubset->algorithms,
               JsonValue{{"name", Text(exported.name)}, {"algorithm", *algorithm.writtenOut}}, 8);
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

void CaseData::AddNotInSet(const std::vector<ExportedAlgorithm>& algorithms) {
  for (const ExportedAlgorithm& algorithm : algorithms) {
    AppendItem(notInSet_,
               JsonValue{{"sequence", Text(algorithm.sequence)},
                         {"label", Text(algorithm.label)},
                         {"line", algorithm.line}},
               4);
    AppendRow(csv_, {"", "Not in this set", "", "", "", algorithm.sequence, algorithm.label, "", "",
                     "", "", "", "", "", "", "", "", ""});
  }
}

void CaseData::AddUnread(const std::vector<ExportedAlgorithm>& texts) {
  for (const ExportedAlgorithm& text : texts) {
    AppendItem(unread_, JsonValue{{"text", Text(text.sequence)}, {"label", Text(text.label)}}, 4);
    AppendRow(csv_, {"", "Not read as notation", "", "", "", text.sequence, text.label, "", "", "",
                     "", "", "", "", "", "", "", ""});
  }
}

std::string CaseData::Json() const {
  std::string json = json_;
  json += cases_ == 0 ? "[]" : "\n  ]";
  json += ",\n  \"notInSet\": ";
  json += Array(notInSet_, 4);
  json += ",\n  \"unread\": ";
  json += Array(unread_, 4);
  json += "\n}\n";
  return json;
}

std::string CaseData::Cubedex() const {
  std::string json = "{";
  for (std::size_t category = 0; category < cubedex_.size(); ++category) {
    json += category == 0 ? "\n  " : ",\n  ";
    json += JsonValue(cubedex_[category].name).dump();
    json += ": [";
    const std::vector<Subset>& subsets = cubedex_[category].subsets;
    for (std::size_t subset = 0; subset < subsets.size(); ++subset) {
      json += subset == 0 ? "\n    {\n      \"subset\": " : ",\n    {\n      \"subset\": ";
      json += JsonValue(subsets[subset].name).dump();
      json += ",\n      \"algorithms\": ";
      json += Array(subsets[subset].algorithms, 8);
      json += "\n    }";
    }
    json += "\n  ]";
  }
  json += cubedex_.empty() ? "}\n" : "\n}\n";
  return json;
}

}  // namespace seqshift
