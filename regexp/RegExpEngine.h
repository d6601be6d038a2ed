#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "regexp/HResult.h"
#include "regexp/MatchCollection.h"

namespace seqshift {

// Any object an engine factory can create. The component asks it for the
// regular-expression interface, which it may refuse.
class IEngineObject {
 public:
  virtual ~IEngineObject() = default;
};

// How an engine object reports a failed call: the result code and, when the
// object describes the failure itself, its description and source.
class EngineError : public std::runtime_error {
 public:
  explicit EngineError(HResult code, std::string description = {}, std::string source = {})
      : std::runtime_error(description),
        code_(code),
        description_(std::move(description)),
        source_(std::move(source)) {}
  HResult Code() const noexcept { return code_; }
  const std::string& Description() const noexcept { return description_; }
  const std::string& Source() const noexcept { return source_; }

 private:
  HResult code_;
  std::string description_;
  std::string source_;
};

// The regular-expression engine as the component drives it. A fresh object
// has an empty pattern and both flags off. Failures are EngineError.
class IRegExp2 : public IEngineObject {
 public:
  virtual void SetPattern(std::u16string_view pattern) = 0;
  virtual void SetIgnoreCase(bool ignoreCase) = 0;
  virtual void SetGlobal(bool global) = 0;
  // Every non-overlapping match from left to right when Global is on, else
  // the first one only. Takes the text by value: the collection keeps it.
  virtual TMatchCollection Execute(std::u16string sourceString) = 0;
};

// What creating an engine object gave: a result code and, on success, the
// object, which may be missing even then.
struct EngineCreation {
  HResult result = S_OK;
  std::shared_ptr<IEngineObject> object;
};

using EngineFactory = std::function<EngineCreation()>;

}  // namespace seqshift
