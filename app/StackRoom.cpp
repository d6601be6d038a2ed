#include "app/StackRoom.h"

#include <sys/resource.h>

#include "calc/ListingStack.h"

namespace seqshift {

void MakeStackRoomForListing() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_STACK, &limit) != 0) return;
  constexpr rlim_t kWanted = 2 * kListingStackBytes;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kWanted) return;
  limit.rlim_cur =
      limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= kWanted ? kWanted : limit.rlim_max;
  // Not raised: the stack keeps the limit it had.
  ::setrlimit(RLIMIT_STACK, &limit);
}

}  // namespace seqshift
