#include "cli/LineReader.h"

#include "calc/OutOfMemory.h"
#include "cli/CommandLine.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

namespace seqshift {

void LineReader::ForEachLine(const std::function<void(std::string& line)>& onLine,
                             const std::function<void()>& beforeWaiting) {
  constexpr std::size_t kChunk = 64 * 1024;
  std::string buffer;  // the unfinished line, then the bytes just read
  std::string line;    // the line handed over; its room is reused
  std::size_t lineNumber = 1;
  // Whether the caller's code is running: its failures are its own to name.
  bool handingOver = false;
  const auto handOver = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > maxLineBytes_) RefuseLine(lineNumber);
    handingOver = true;
    onLine(line);
    handingOver = false;
    ++lineNumber;
  };
  // Short lines are read into the same room again and again: under a memory
  // limit, reading takes no more than it took for the first read.
  constexpr std::size_t kLeastRead = 4 * 1024;
  try {
    buffer.reserve(kChunk);
    for (;;) {
      handingOver = true;
      beforeWaiting();
      handingOver = false;
      const std::size_t unfinished = buffer.size();
      // A read at a time: the room a long line's buffer has past its bytes
      // (up to as much again, as it doubles) is never touched.
      const std::size_t room = buffer.capacity() - unfinished;
      const std::size_t want = room >= kLeastRead ? std::min(room, kChunk) : kChunk;
      buffer.resize(unfinished + want);
      const ssize_t got = ::read(fd_, buffer.data() + unfinished, want);
      if (got < 0) {
        buffer.resize(unfinished);
        if (errno == EINTR) continue;
        throw std::system_error(errno, std::generic_category(), "cannot read " + source_);
      }
      buffer.resize(unfinished + static_cast<std::size_t>(got));
      if (got == 0) break;

      std::size_t lineStart = 0;
      for (std::size_t end = buffer.find('\n', unfinished); end != std::string::npos;
           end = buffer.find('\n', lineStart)) {
        if (lineStart == 0 && end > kChunk) {
          // A line gathered over several reads: the buffer becomes the line,
          // and what follows it the buffer.
          std::string rest = buffer.substr(end + 1);
          line = std::move(buffer);
          line.resize(end);
          buffer = std::move(rest);
          handOver();
          line = std::string();
          continue;
        }
        line.assign(buffer, lineStart, end - lineStart);
        handOver();
        lineStart = end + 1;
      }
      buffer.erase(0, lineStart);
      // One byte more than the limit may still be the "\r" of a "\r\n".
      if (buffer.size() > maxLineBytes_ + 1) RefuseLine(lineNumber);
    }
    if (!buffer.empty()) {
      line = std::move(buffer);
      handOver();
    }
  } catch (const std::bad_alloc&) {
    // The listing names its own failures; only the reading's are this one's.
    if (handingOver) throw;
    throw OutOfMemory({"line", lineNumber}, "reading", buffer.size() + line.size());
  }
}

void LineReader::RefuseLine(std::size_t number) const {
  std::string message = "line ";
  message += std::to_string(number);
  message += " is longer than the limit of ";
  message += std::to_string(maxLineBytes_);
  message += SpellOptions(" bytes ({max-line-bytes})");
  throw LineTooLong(message);
}

}  // namespace seqshift
