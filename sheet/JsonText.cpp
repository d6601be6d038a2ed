/*
 * Builds JSON text from the inside out: AddMember and AddItem grow a list without brackets, and
 * Object or Array wraps it into a value for the level above. An empty list is the sign that no
 * comma is due, so each starts as an empty string.
 */
#include "sheet/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "calc/Utf8.h"

namespace seqshift::json {

namespace {

void AddLine(std::string& inside, std::size_t indent) {
  inside += inside.empty() ? "\n" : ",\n";
  inside.append(indent, ' ');
}

std::string Closed(const std::string& inside, std::size_t indent, char open, char close) {
  std::string closed(1, open);
  if (!inside.empty()) {
    closed += inside;
    closed += '\n';
    // The subtraction is unsigned, so a non-empty `inside` needs an `indent` of at least 2; 4 puts
    // the bracket 2 spaces in.
    closed.append(indent - 2, ' ');
  }
  closed += close;
  return closed;
}

}  // namespace

std::string String(std::string_view text) {
  // Printable ASCII but the quote and the backslash stands for itself, as
  // the library writes it: most of an export's texts are moves and names.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
  });
  if (plain) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
  }
  // dump throws on invalid UTF-8 by default, so the text is repaired first.
  return nlohmann::json(ValidUtf8(text)).dump();
}

std::string StringOrNull(std::string_view text) {
  return text.empty() ? std::string("null") : String(text);
}

std::string Number(std::uint64_t number) {
  return std::to_string(number);
}

std::string Bool(bool value) {
  return value ? "true" : "false";
}

// Only `name` is quoted here; `value` must already be JSON, such as String or Number returns.
void AddMember(std::string& object, std::string_view name, std::string_view value,
               std::size_t indent) {
  AddLine(object, indent);
  object += String(name);
  object += ": ";
  object += value;
}

void AddItem(std::string& list, std::string_view item, std::size_t indent) {
  AddLine(list, indent);
  list += item;
}

std::string Object(const std::string& inside, std::size_t indent) {
  return Closed(inside, indent, '{', '}');
}

std::string Array(const std::string& inside, std::size_t indent) {
  return Closed(inside, indent, '[', ']');
}

}  // namespace seqshift::json
