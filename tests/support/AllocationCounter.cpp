#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<std::size_t> largestBlock{0};

void NoteBlock(std::size_t size) {
    std::size_t largest = largestBlock.load(std::memory_order_relaxed);
    while (size > largest && !largestBlock.compare_exchange_weak(largest, size))
        ;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Called by the sanitizer's allocator for every malloc and operator new.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*ptr*/, std::size_t size) {
    NoteBlock(size);
}
#else
// The C library's own allocator under our malloc, which every library of
// the program calls; free, calloc and realloc stay the library's, on the
// same heap.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) {
    NoteBlock(size);
    return __libc_malloc(size);
}
#endif

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

long kurvano::testing::HeapAllocations() {
    return allocations.load();
}

std::size_t kurvano::testing::LargestHeapBlock() {
    return largestBlock.load();
}

void kurvano::testing::ResetLargestHeapBlock() {
    largestBlock.store(0);
}
