#include "cli/OutputStream.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace seqshift {

void OutputStream::Write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() <= kCapacity) {
    buffer_.append(bytes);
    return;
  }
  Flush();
  if (bytes.size() < kCapacity) {
    buffer_.append(bytes);
  } else {
    WriteAll(bytes);
  }
}

void OutputStream::Flush() {
  WriteAll(buffer_);
  buffer_.clear();
}

void OutputStream::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      throw std::system_error(errno, std::generic_category(), "cannot write to standard output");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace seqshift
