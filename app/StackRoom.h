#pragma once

namespace seqshift {

// The window lists on its main thread, whose stack grows as it is used up to
// the stack limit. Raises that limit, as far as the hard limit allows, to
// twice what the deepest nesting of a listing needs, so that a small
// `ulimit -s` cannot end the window in a signal on a deep text.
void MakeStackRoomForListing();

}  // namespace seqshift
