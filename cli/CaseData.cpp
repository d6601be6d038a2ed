/*
 * Builds a JSON text and a CSV table side by side, appending to strings as cases come in. The
 * constructor opens the JSON list of cases and writes the CSV header; AddCase extends both, while
 * AddUnread keeps its JSON entries in a string of their own but puts its CSV rows straight into
 * the table. Json then closes the list and joins the unread entries on. CSV rows stand in the
 * order of the calls, so AddUnread belongs after the last AddCase.
 */
#include "cli/CaseData.h"

#include <nlohmann/json.hpp>

#include "calc/Utf8.h"

namespace seqshift {

namespace {

// `text` as a JSON string, escaped by the JSON library.
std::string JsonString(std::string_view text) {
  // The `false` leaves characters beyond ASCII as they are, and `replace` turns invalid UTF-8 into
  // U+FFFD, where the default handler would throw.
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// `text` with every byte that is not UTF-8 made U+FFFD.
std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = DecodeUtf8(text.substr(at)).length;
    if (length == 0) {
      valid += "\uFFFD";
      // One byte on and no more, so that a valid character right after a bad byte is still kept.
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
  // The field a,"b" comes out as "a,""b""".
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

CaseData::CaseData(const std::optional<std::string>& set) {
  json_ = "{\n  \"set\": " + (set ? JsonString(*set) : std::string("null")) + ",\n  \"cases\": [";
  // AppendRow does not check the count, so the other rows must pass nine fields in this same
  // order.
  AppendRow(csv_, {"stage", "name", "probability", "key", "picture", "sequence", "label", "before",
                   "after"});
}

void CaseData::AddCase(const ExportedCase& exported) {
  // The comma goes before a case, not after it, so the last one has none trailing.
  json_ += cases_++ == 0 ? "\n" : ",\n";
  json_ += "    {\n      \"stage\": " + JsonString(exported.stage);
  json_ += ",\n      \"name\": " + JsonString(exported.name);
  json_ += ",\n      \"named\": ";
  json_ += exported.named ? "true" : "false";
  json_ += ",\n      \"probability\": ";
  json_ += exported.probability.empty() ? "null" : JsonString(exported.probability);
  json_ += ",\n      \"key\": " + JsonString(exported.key);
  json_ += ",\n      \"picture\": " + JsonString(exported.picture);
  json_ += ",\n      \"missing\": ";
  json_ += exported.missing ? "true" : "false";
  json_ += ",\n      \"algorithms\": [";
  bool first = true;
  for (const ExportedAlgorithm& algorithm : exported.algorithms) {
    json_ += first ? "\n" : ",\n";
    first = false;
    json_ += "        {\"sequence\": " + JsonString(algorithm.sequence) +
             ", \"label\": " + JsonString(algorithm.label) +
             ", \"before\": " + JsonString(algorithm.before) +
             ", \"after\": " + JsonString(algorithm.after) + "}";
  }
  json_ += exported.algorithms.empty() ? "]\n    }" : "\n      ]\n    }";

  // A case without algorithms still gets one row; a case with three gets three, its first five
  // fields repeated in each.
  if (exported.algorithms.empty()) {
    AppendRow(csv_, {exported.stage, exported.name, exported.probability, exported.key,
                     exported.picture, "", "", "", ""});
  }
  for (const ExportedAlgorithm& algorithm : exported.algorithms) {
    AppendRow(csv_,
              {exported.stage, exported.name, exported.probability, exported.key, exported.picture,
               algorithm.sequence, algorithm.label, algorithm.before, algorithm.after});
  }
}

void CaseData::AddUnread(const std::vector<ExportedAlgorithm>& texts) {
  for (const ExportedAlgorithm& text : texts) {
    unread_ += unread_.empty() ? "\n" : ",\n";
    unread_ += "    {\"text\": " + JsonString(text.sequence) +
               ", \"label\": " + JsonString(text.label) + "}";
    AppendRow(csv_, {"", "Not read as notation", "", "", "", text.sequence, text.label, "", ""});
  }
}

std::string CaseData::Json() const {
  // Works on a copy, which leaves `json_` open for more cases. With no cases, the list closes at
  // once as [].
  std::string json = json_;
  json += cases_ == 0 ? "],\n" : "\n  ],\n";
  json += "  \"unread\": [";
  json += unread_;
  json += unread_.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return json;
}

}  // namespace seqshift
