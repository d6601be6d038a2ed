#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// JSON written as text, a member or an item at a time, with the JSON
// library's escaping. Its objects and arrays are not used: the library
// flattens their children onto a stack of its own as it destroys them, an
// allocation in a destructor, which ends a run out of memory in
// std::terminate as it unwinds. Its strings allocate nothing as they go.
namespace seqshift::json {

// `text` as a JSON string; a byte that is not UTF-8 becomes U+FFFD.
std::string String(std::string_view text);
// `text` as a JSON string, or null when it is empty.
std::string StringOrNull(std::string_view text);
std::string Number(std::uint64_t number);
std::string Bool(bool value);

// Adds a member `name` with the JSON value `value` to `object`, the inside
// of an object whose members stand a line each, `indent` spaces in.
void AddMember(std::string& object, std::string_view name, std::string_view value,
               std::size_t indent);
// Adds the JSON value `item` to `list`, the inside of an array whose items
// stand a line each, `indent` spaces in.
void AddItem(std::string& list, std::string_view item, std::size_t indent);
// The object or array whose inside is `inside`, its closing bracket
// `indent` - 2 spaces in; "{}" or "[]" when it is empty.
std::string Object(const std::string& inside, std::size_t indent);
std::string Array(const std::string& inside, std::size_t indent);

}  // namespace seqshift::json
