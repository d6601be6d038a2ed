#pragma once

#include <string>
#include <string_view>

namespace seqshift::sheet {

// The head of a sheet's document, titled `title` (as text), with `style` as
// its style sheet, and the top of its body: the title again as a heading.
// The page runs no script and loads nothing.
std::string DocumentStart(std::string_view title, std::string_view style);

}  // namespace seqshift::sheet
