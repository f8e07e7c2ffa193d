#pragma once
// The extended type of the curve engine: 80 bits with a 64-bit significand,
// every operation rounded to nearest with ties to even.
//
// On x86-64 with GCC or Clang it is the x87's own long double, and the
// sampler's steps are written in x87 instructions; everywhere else (and on
// x86-64 too when KURVANO_SOFT_EXTENDED is defined, so that the tests can
// hold one against the other) it is SoftExtended, the same arithmetic in
// plain C++. The choice is made here from the compiler's own macros, so the
// engine builds for any target without flags.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) &&                            \
    !defined(KURVANO_SOFT_EXTENDED)
#define KURVANO_X87_EXTENDED 1
#else
#define KURVANO_X87_EXTENDED 0
#include "curve/SoftExtended.h"
#endif

#include <cstdint>
#include <limits>

namespace kurvano {

#if KURVANO_X87_EXTENDED
using Extended = long double;
static_assert(std::numeric_limits<long double>::digits == 64,
              "the x87 back end needs long double in the x87 extended format");
#else
using Extended = SoftExtended;
#endif

// The name of the back end, for reports: "x87" or "software".
inline constexpr const char* ExtendedBackEnd = KURVANO_X87_EXTENDED ? "x87" : "software";

// Sets the x87 to 64-bit precision and rounding to nearest for its lifetime,
// whatever the caller left (53-bit precision is common after other
// libraries), and gives the caller's control word back at its end. Every
// entry point of the engine that evaluates holds one; nested, the inner one
// finds the control word right and changes nothing. The software back end
// needs none, and there it does nothing.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope() noexcept;
    ~ExtendedPrecisionScope();
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
#if KURVANO_X87_EXTENDED
    std::uint16_t saved_ = 0;
    bool changed_ = false;
#endif
};

#if KURVANO_X87_EXTENDED
// The "memory" clobbers keep the evaluation's loads and stores, and the calls
// that make them, between the two control-word changes.
inline ExtendedPrecisionScope::ExtendedPrecisionScope() noexcept {
    asm volatile("fnstcw %0" : "=m"(saved_) : : "memory");
    // Bits 8-9 precision (11: 64 bits), bits 10-11 rounding (00: nearest).
    const auto wanted = static_cast<std::uint16_t>((saved_ & ~0x0F00u) | 0x0300u);
    if (wanted != saved_) {
        asm volatile("fldcw %0" : : "m"(wanted) : "memory");
        changed_ = true;
    }
}
inline ExtendedPrecisionScope::~ExtendedPrecisionScope() {
    if (changed_)
        asm volatile("fldcw %0" : : "m"(saved_) : "memory");
}
#else
inline ExtendedPrecisionScope::ExtendedPrecisionScope() noexcept = default;
inline ExtendedPrecisionScope::~ExtendedPrecisionScope() = default;
#endif

} // namespace kurvano
