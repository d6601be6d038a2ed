#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "regexp/MatchSpans.h"

namespace seqshift {

// One match of a collection: where it lies in the searched text.
class TMatch {
 public:
  TMatch(std::u16string_view subject, std::uint32_t firstIndex, std::uint32_t length)
      : subject_(subject), firstIndex_(firstIndex), length_(length) {}

  // The matched text, made on demand.
  std::u16string Value() const { return std::u16string(View()); }
  // The matched text without a copy; valid while its collection lives where
  // it was when Item() made this match.
  std::u16string_view View() const { return subject_.substr(firstIndex_, length_); }
  std::int32_t FirstIndex() const { return static_cast<std::int32_t>(firstIndex_); }
  std::int32_t Length() const { return static_cast<std::int32_t>(length_); }

 private:
  std::u16string_view subject_;
  std::uint32_t firstIndex_;
  std::uint32_t length_;
};

// What `Execute` returns: the searched text, kept once, and each match as its
// offsets, numbered from the left.
class TMatchCollection {
 public:
  TMatchCollection() = default;
  TMatchCollection(std::u16string subject, MatchSpans spans)
      : subject_(std::move(subject)), spans_(std::move(spans)) {}

  std::int32_t Count() const { return static_cast<std::int32_t>(spans_.Size()); }
  // The match at `index`, 0 being the leftmost. An index outside 0..Count()-1
  // raises EOleSysError (DISP_E_BADINDEX).
  TMatch Item(std::int32_t index) const {
    if (index < 0 || index >= Count()) ThrowBadIndex();
    const MatchSpans::Span span = spans_.At(static_cast<std::size_t>(index));
    return TMatch(subject_, span.start, span.length);
  }
  // The matches' offsets alone, for a caller that reads the matched text
  // from a text of its own: the searched text is given back at once (for a
  // long one, twice its 8-bit size), and the collection is left empty.
  MatchSpans TakeSpans() {
    std::u16string().swap(subject_);
    return std::move(spans_);
  }

 private:
  [[noreturn]] static void ThrowBadIndex();

  std::u16string subject_;
  MatchSpans spans_;
};

}  // namespace seqshift
