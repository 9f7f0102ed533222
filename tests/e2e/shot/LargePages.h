// An allocator for screenshot-sized buffers: blocks of a megabyte and more are
// aligned to 2 MB and offered to the kernel for huge pages (madvise), so that a
// screenshot faults in a few pages instead of about two thousand. On the virtual
// machines the tests run on, a 4 KB page fault costs about 10 us, and the faults
// were most of the cost of one screenshot. Where the kernel gives no huge pages
// this is an ordinary allocation.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

template <class T>
struct TLargePages {
  using value_type = T;
  static constexpr size_t kLarge = 1 << 20;
  static constexpr size_t kHugePage = 2 << 20;

  TLargePages() = default;
  template <class U>
  TLargePages(const TLargePages<U>&) {}

  T* allocate(size_t n) {
    size_t bytes = n * sizeof(T);
    if (bytes < kLarge) return static_cast<T*>(::operator new(bytes));
    size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = std::aligned_alloc(kHugePage, rounded);
    if (!block) throw std::bad_alloc();
    madvise(block, rounded, MADV_HUGEPAGE);
    return static_cast<T*>(block);
  }
  void deallocate(T* block, size_t n) {
    if (n * sizeof(T) < kLarge) ::operator delete(block);
    else std::free(block);
  }
  template <class U>
  bool operator==(const TLargePages<U>&) const { return true; }
  template <class U>
  bool operator!=(const TLargePages<U>&) const { return false; }
};
