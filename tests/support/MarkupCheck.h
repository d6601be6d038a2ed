#pragma once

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

}  // namespace seqshift::testing
