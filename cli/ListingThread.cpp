#include "cli/ListingThread.h"

#include <sys/mman.h>
#include <unistd.h>

#include <exception>
#include <new>
#include <utility>

namespace seqshift {

namespace {

std::size_t PageSize() {
  return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

bool ListingThread::Start(std::function<void()> work) {
  Join();
  const std::size_t guard = PageSize();
  void* stack = ::mmap(nullptr, guard + kListingStackBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return false;
  // An overflow meets the guard, never other memory.
  pthread_attr_t attributes;
  bool started = ::mprotect(stack, guard, PROT_NONE) == 0 && ::pthread_attr_init(&attributes) == 0;
  if (started) {
    started = ::pthread_attr_setstack(&attributes, static_cast<char*>(stack) + guard,
                                      kListingStackBytes) == 0;
    work_ = std::move(work);
    started = started && ::pthread_create(&thread_, &attributes, &ListingThread::Run, this) == 0;
    ::pthread_attr_destroy(&attributes);
  }
  if (!started) {
    work_ = nullptr;
    ::munmap(stack, guard + kListingStackBytes);
    return false;
  }
  stack_ = stack;
  running_ = true;
  return true;
}

void ListingThread::Join() {
  if (!running_) return;
  ::pthread_join(thread_, nullptr);
  ::munmap(stack_, PageSize() + kListingStackBytes);
  stack_ = nullptr;
  running_ = false;
  work_ = nullptr;
}

void* ListingThread::Run(void* self) {
  static_cast<ListingThread*>(self)->work_();
  return nullptr;
}

void RunOnListingStack(const std::function<void()>& work) {
  std::exception_ptr failure;
  ListingThread thread;
  if (!thread.Start([&] {
        try {
          work();
        } catch (...) {
          failure = std::current_exception();
        }
      })) {
    throw std::bad_alloc();
  }
  thread.Join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace seqshift
