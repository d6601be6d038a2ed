#include "sheet/SheetOptions.h"

namespace seqshift::sheet {

std::size_t Columns::Count() const {
  std::size_t count = 0;
  for (const bool shown : angles) count += shown ? 1 : 0;
  return count;
}

bool Columns::IsFirst(std::size_t line) const {
  for (std::size_t before = 0; before < line; ++before) {
    if (angles[before]) return false;
  }
  return angles[line];
}

bool Columns::IsLast(std::size_t line) const {
  for (std::size_t after = line + 1; after < angles.size(); ++after) {
    if (angles[after]) return false;
  }
  return angles[line];
}

}  // namespace seqshift::sheet
