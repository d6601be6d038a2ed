#include "cli/LineReader.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace seqshift {

namespace {

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

void LineReader::ForEachLine(const std::function<void(std::string_view line)>& onLine,
                             const std::function<void()>& beforeWaiting) {
  constexpr std::size_t kChunk = 64 * 1024;
  std::string buffer;  // the unfinished line, then the bytes just read
  std::size_t lineNumber = 1;
  const auto handOver = [&](std::string_view line) {
    line = WithoutCarriageReturn(line);
    if (line.size() > maxLineBytes_) RefuseLine(lineNumber);
    onLine(line);
    ++lineNumber;
  };
  for (;;) {
    beforeWaiting();
    const std::size_t unfinished = buffer.size();
    buffer.resize(unfinished + kChunk);
    const ssize_t got = ::read(fd_, buffer.data() + unfinished, kChunk);
    if (got < 0) {
      buffer.resize(unfinished);
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "cannot read standard input");
    }
    buffer.resize(unfinished + static_cast<std::size_t>(got));
    if (got == 0) break;

    const std::string_view data(buffer);
    std::size_t lineStart = 0;
    for (std::size_t end = data.find('\n', unfinished); end != std::string_view::npos;
         end = data.find('\n', lineStart)) {
      handOver(data.substr(lineStart, end - lineStart));
      lineStart = end + 1;
    }
    buffer.erase(0, lineStart);
    // One byte more than the limit may still be the "\r" of a "\r\n".
    if (buffer.size() > maxLineBytes_ + 1) RefuseLine(lineNumber);
  }
  if (!buffer.empty()) handOver(buffer);
}

void LineReader::RefuseLine(std::size_t number) const {
  std::string message = "line ";
  message += std::to_string(number);
  message += " is longer than the limit of ";
  message += std::to_string(maxLineBytes_);
  message += " bytes (--max-line-bytes)";
  throw LineTooLong(message);
}

}  // namespace seqshift
