#pragma once

#include <cstddef>

// A test program that links AllocationFaults.cpp gets a global operator new
// whose allocations can be made to fail with std::bad_alloc on purpose, as
// SQLite's tests fail each allocation of an operation in turn. Allocations
// through malloc itself (stdio's buffers, the sanitizers') are not counted.
namespace seqshift::testing {

// From now on, counts the allocations of the calling thread, and makes the
// `nth` of them (from 1) fail; 0 makes none fail. Each call starts the count
// anew.
void FailNthAllocationOnThisThread(std::size_t nth);

// How many allocations the calling thread made since the count started.
std::size_t AllocationsOnThisThread();

// Makes every allocation from the `nth` one on (counted over all threads
// but the calling one) fail; 0 ends it.
void FailAllocationsOnOtherThreadsFrom(std::size_t nth);

}  // namespace seqshift::testing
