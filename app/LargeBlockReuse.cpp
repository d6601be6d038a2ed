#include "app/LargeBlockReuse.h"

#include <malloc.h>

namespace seqshift {

bool KeepLargeBlocksForReuse() {
  constexpr int kOneGiB = 1 << 30;
  // mallopt answers 1 when it took the setting.
  const bool mapping = mallopt(M_MMAP_THRESHOLD, kOneGiB) == 1;
  const bool trimming = mallopt(M_TRIM_THRESHOLD, kOneGiB) == 1;
  return mapping && trimming;
}

}  // namespace seqshift
