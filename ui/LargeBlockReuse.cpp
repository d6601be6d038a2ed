#include "ui/LargeBlockReuse.h"

#include <malloc.h>

namespace seqshift {

void KeepLargeBlocksForReuse() {
  constexpr int kOneGiB = 1 << 30;
  mallopt(M_MMAP_THRESHOLD, kOneGiB);
  mallopt(M_TRIM_THRESHOLD, kOneGiB);
}

}  // namespace seqshift
