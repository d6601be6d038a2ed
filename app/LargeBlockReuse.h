#pragma once

namespace seqshift {

// Keeps large freed blocks in the heap for the next use instead of handing
// them back to the system.
//
// The window rebuilds texts of tens of megabytes on every change of the
// input. By default glibc maps every block above 32 MB afresh and unmaps it
// when it is freed, so each rebuild paid the kernel to fault in and zero all
// of that memory again: at a million moves this tripled the cost of a
// keystroke and made it grow faster than the text. The price is that the
// heap keeps its largest size until the program ends. A process-wide policy,
// so only a program's entry sets it. Answers whether the allocator took the
// setting: a sanitizer's does not, and then only the speed of huge texts
// suffers.
[[nodiscard]] bool KeepLargeBlocksForReuse();

}  // namespace seqshift
