#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace seqshift {

// Reads a file descriptor line by line. A line ends at "\n"; one "\r" before it
// is dropped; a last line without "\n" still counts. Memory is bounded by the
// longest line, not by the input.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // Calls `onLine` for each line. `beforeWaiting` runs whenever every byte
  // read so far has been handed over and the next read may block, so output
  // can be flushed without a write per line. Read errors throw
  // std::system_error.
  void ForEachLine(const std::function<void(std::string_view line)>& onLine,
                   const std::function<void()>& beforeWaiting);

 private:
  int fd_;
};

}  // namespace seqshift
