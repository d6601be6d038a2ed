#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace seqshift::testing {

// What libxml2's XML parser finds wrong with `document`, or "" when it is
// well-formed XML.
std::string XmlProblem(std::string_view document);

// The table bodies of `page` as libxml2's HTML parser builds them. A page
// whose text broke out of its cells shows here as rows of other sizes, or
// as cells outside any row.
struct TableShape {
  std::vector<int> rowCells;  // how many cells each row holds
  int strayCells = 0;         // cells straight in a body, in no row
};
TableShape TableBodyShape(std::string_view page);

// An element of a page as libxml2's HTML parser builds it: its attributes
// and its text, all of its descendants' text joined.
struct HtmlElement {
  std::map<std::string, std::string> attributes;
  std::string text;
  std::string Attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
  }
  bool Has(const std::string& name) const { return attributes.contains(name); }
};
// The elements of `page` that the XPath `path` selects, in document order.
std::vector<HtmlElement> HtmlFind(std::string_view page, const std::string& path);

}  // namespace seqshift::testing
