#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace seqshift {

// A line longer than the reader's limit, refused while it was being read.
class LineTooLong : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a file descriptor line by line. A line ends at "\n"; one "\r" before it
// is dropped; a last line without "\n" still counts. Memory is bounded by the
// longest line, not by the input, and by `maxLineBytes`: a line longer than
// that (its "\r\n" not counted) raises LineTooLong as soon as it is known, so
// no more than a read chunk past the limit is ever held.
class LineReader {
 public:
  // `source` names what is read in the message of a read error.
  LineReader(int fd, std::size_t maxLineBytes, std::string source = "standard input")
      : fd_(fd), maxLineBytes_(maxLineBytes), source_(std::move(source)) {}

  // Calls `onLine` for each line, which may change or take the string it is
  // given: a line longer than a read is the reader's own buffer, handed over
  // rather than copied. `beforeWaiting` runs whenever every byte read so far
  // has been handed over and the next read may block, so output can be
  // flushed without a write per line. Read errors throw std::system_error; a
  // line over the limit raises LineTooLong after the lines before it were
  // handed over.
  void ForEachLine(const std::function<void(std::string& line)>& onLine,
                   const std::function<void()>& beforeWaiting);

 private:
  [[noreturn]] void RefuseLine(std::size_t number) const;

  int fd_;
  std::size_t maxLineBytes_;
  std::string source_;
};

}  // namespace seqshift
