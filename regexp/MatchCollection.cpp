#include "regexp/MatchCollection.h"

#include "regexp/OleErrors.h"

namespace seqshift {

void TMatchCollection::ThrowBadIndex() {
  throw EOleSysError(DISP_E_BADINDEX);
}

}  // namespace seqshift
