#pragma once

#include <string_view>

namespace seqshift::sheet {

// Where a sheet's document goes, as it is made: a failed write throws, and
// is remembered, so that a sheet cut short is closed only where writing is
// still possible.
class Output {
 public:
  virtual ~Output() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Whether a write has failed: nothing more can go out.
  virtual bool Failed() const = 0;
};

}  // namespace seqshift::sheet
