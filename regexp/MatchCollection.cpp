#include "regexp/MatchCollection.h"

#include "regexp/OleErrors.h"

namespace seqshift {

TMatch TMatchCollection::Item(std::int32_t index) const {
  if (index < 0 || index >= Count()) throw EOleSysError(DISP_E_BADINDEX);
  const MatchSpans::Span span = spans_.At(static_cast<std::size_t>(index));
  return TMatch(subject_, span.start, span.length);
}

}  // namespace seqshift
