#pragma once
// Counts every heap allocation of the test program that links
// allocation_counter, which replaces the global operator new. Tests read the
// count before and after the code that must stay off the heap.

namespace kurvano::testing {

long HeapAllocations();

} // namespace kurvano::testing
