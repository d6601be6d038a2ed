#include "cli/CaseData.h"

#include <nlohmann/json.hpp>

#include "calc/Utf8.h"

namespace seqshift {

namespace {

using Json = nlohmann::ordered_json;

Json AlgorithmJson(const ExportedAlgorithm& algorithm) {
  return {{"sequence", algorithm.sequence},
          {"label", algorithm.label},
          {"before", algorithm.before},
          {"after", algorithm.after}};
}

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

}  // namespace

std::string CasesJson(const ExportedCases& cases) {
  Json json;
  json["set"] = cases.set ? Json(*cases.set) : Json(nullptr);
  Json& list = json["cases"] = Json::array();
  for (const ExportedCase& each : cases.cases) {
    Json algorithms = Json::array();
    for (const ExportedAlgorithm& algorithm : each.algorithms)
      algorithms.push_back(AlgorithmJson(algorithm));
    list.push_back(
        {{"stage", each.stage},
         {"name", each.name},
         {"named", each.named},
         {"probability", each.probability.empty() ? Json(nullptr) : Json(each.probability)},
         {"key", each.key},
         {"picture", each.picture},
         {"missing", each.missing},
         {"algorithms", std::move(algorithms)}});
  }
  Json& unread = json["unread"] = Json::array();
  for (const ExportedAlgorithm& text : cases.unread)
    unread.push_back({{"text", text.sequence}, {"label", text.label}});
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string CasesCsv(const ExportedCases& cases) {
  std::string csv;
  AppendRow(csv, {"stage", "name", "probability", "key", "picture", "sequence", "label", "before",
                  "after"});
  for (const ExportedCase& each : cases.cases) {
    if (each.algorithms.empty()) {
      AppendRow(csv,
                {each.stage, each.name, each.probability, each.key, each.picture, "", "", "", ""});
    }
    for (const ExportedAlgorithm& algorithm : each.algorithms) {
      AppendRow(csv, {each.stage, each.name, each.probability, each.key, each.picture,
                      algorithm.sequence, algorithm.label, algorithm.before, algorithm.after});
    }
  }
  for (const ExportedAlgorithm& text : cases.unread)
    AppendRow(csv, {"", "Not read as notation", "", "", "", text.sequence, text.label, "", ""});
  return csv;
}

}  // namespace seqshift
