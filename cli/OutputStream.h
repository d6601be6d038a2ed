#pragma once

#include <string>
#include <string_view>

#include "sheet/Output.h"

namespace seqshift {

// Buffered output to a file descriptor that reports every failed write (a full
// disk, a closed pipe) as std::system_error instead of losing output quietly.
class OutputStream final : public sheet::Output {
 public:
  // Takes its buffer at once, so that writing never allocates: a run that
  // runs out of memory leaves no half line behind.
  explicit OutputStream(int fd) : fd_(fd) { buffer_.reserve(kCapacity); }
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  void Write(std::string_view bytes) override;
  // Writes out everything buffered.
  void Flush();
  // Whether a write has failed: nothing more can go out.
  bool Failed() const override { return failed_; }

 private:
  void WriteAll(std::string_view bytes);

  static constexpr std::size_t kCapacity = 64 * 1024;
  int fd_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace seqshift
