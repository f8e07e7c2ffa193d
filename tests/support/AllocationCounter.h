#pragma once
// Counts every heap allocation of the test program that links
// allocation_counter, which replaces the global operator new. Tests read the
// count before and after the code that must stay off the heap.
//
// It also watches malloc, which C libraries use, for the largest single
// block asked for: through the sanitizer's allocation hook in the sanitizer
// build, else by standing in for the C library's malloc.

#include <cstddef>

namespace kurvano::testing {

long HeapAllocations();

// The largest block that operator new or malloc was asked for since the
// last ResetLargestHeapBlock (or the start).
std::size_t LargestHeapBlock();
void ResetLargestHeapBlock();

} // namespace kurvano::testing
