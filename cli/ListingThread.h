#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

#include "calc/ListingStack.h"

namespace seqshift {

// A thread with a stack of kListingStackBytes mapped whole when it starts,
// whatever the stack limit, so no depth of nesting has to grow a stack under
// a memory limit (which ends in SIGSEGV, not in an error). Its stack is given
// back when it is joined: the C library would keep a stack of its own making
// for the next thread, and with it the memory a later line may need.
class ListingThread {
 public:
  ListingThread() = default;
  ~ListingThread() { Join(); }
  ListingThread(const ListingThread&) = delete;
  ListingThread& operator=(const ListingThread&) = delete;

  // Runs `work`, which must not throw, on a new thread; false when no stack
  // or thread could be had.
  bool Start(std::function<void()> work);
  // Waits for the work to end, if it was started; then Start may run more.
  void Join();

 private:
  static void* Run(void* self);

  std::function<void()> work_;
  void* stack_ = nullptr;  // the mapping, its guard page first
  pthread_t thread_{};
  bool running_ = false;
};

// Runs `work` to its end on a ListingThread; an exception it throws is
// thrown here. Throws std::bad_alloc when no such thread can be had.
void RunOnListingStack(const std::function<void()>& work);

}  // namespace seqshift
