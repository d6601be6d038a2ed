#pragma once

namespace seqshift {

// Makes sure the process runs with a UTF-8 character set before Qt and Xlib
// start. Call it first thing in main.
void UseUtf8Locale();

}  // namespace seqshift
