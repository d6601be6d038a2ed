#pragma once

#include <exception>
#include <string>

#include "regexp/HResult.h"

namespace seqshift {

// The common base of every failure the program reports. `what()` is the
// message exactly as the error box or the command line shows it (before the
// error box's full-stop rule).
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A failure of the automation layer that carries no result code: a member the
// object does not have.
class EOleError : public Exception {
 public:
  using Exception::Exception;
};

// A failed call with its result code; the message is the system's text for it.
class EOleSysError : public EOleError {
 public:
  explicit EOleSysError(HResult errorCode) : EOleSysError(OleErrorMessage(errorCode), errorCode) {}
  EOleSysError(std::string message, HResult errorCode)
      : EOleError(std::move(message)), errorCode_(errorCode) {}
  HResult ErrorCode() const noexcept { return errorCode_; }

 private:
  HResult errorCode_;
};

// A failure that the engine object described itself.
class EOleException : public EOleSysError {
 public:
  // The message is `description` trimmed of its trailing control characters,
  // spaces and full stops; when that leaves nothing, the system's text for
  // `errorCode`.
  EOleException(const std::string& description, HResult errorCode, std::string source,
                std::string helpFile = {}, int helpContext = 0);
  const std::string& Source() const noexcept { return source_; }
  const std::string& HelpFile() const noexcept { return helpFile_; }
  int HelpContext() const noexcept { return helpContext_; }

 private:
  std::string source_;
  std::string helpFile_;
  int helpContext_;
};

// The engine object does not offer the interface the component needs.
class EIntfCastError : public Exception {
 public:
  EIntfCastError() : Exception("Interface not supported") {}
};

// An internal check failed; the message names the check, the unit and the line.
class EAssertionFailed : public Exception {
 public:
  EAssertionFailed(const std::string& message, const std::string& unitName, int line);
};

}  // namespace seqshift
