#include "tests/support/AllocationFaults.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace seqshift::testing {

namespace {

thread_local std::size_t allocationsHere = 0;
thread_local std::size_t failingHere = 0;

std::atomic<std::size_t> failingElsewhereFrom = 0;
std::atomic<std::size_t> allocationsElsewhere = 0;
std::atomic<std::thread::id> spared;

bool ShouldFail() {
  const std::size_t here = ++allocationsHere;
  if (failingHere != 0 && here == failingHere) return true;
  const std::size_t from = failingElsewhereFrom.load(std::memory_order_relaxed);
  if (from == 0 || std::this_thread::get_id() == spared.load()) return false;
  return ++allocationsElsewhere >= from;
}

void* Allocate(std::size_t size, std::size_t alignment) {
  if (ShouldFail()) return nullptr;
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
  if (void* block = Allocate(size, alignment)) return block;
  throw std::bad_alloc();
}

}  // namespace

void FailNthAllocationOnThisThread(std::size_t nth) {
  allocationsHere = 0;
  failingHere = nth;
}

std::size_t AllocationsOnThisThread() {
  return allocationsHere;
}

void FailAllocationsOnOtherThreadsFrom(std::size_t nth) {
  spared = std::this_thread::get_id();
  allocationsElsewhere = 0;
  failingElsewhereFrom = nth;
}

}  // namespace seqshift::testing

using seqshift::testing::AllocateOrThrow;

void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return seqshift::testing::Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return seqshift::testing::Allocate(size, alignof(std::max_align_t));
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
