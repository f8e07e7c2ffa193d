#pragma once
// The random vertex generator: a 32-bit linear congruential generator and the
// scatter of a given number of vertices that uses it.

#include "base/Clocks.h"
#include "curve/PlotState.h"

#include <cstdint>

namespace kurvano {

// The whole state of the generator.
struct GeneratorSeed {
    std::uint32_t Value = 0;
};

// The start-up picture: this many vertices scattered from this seed.
inline constexpr std::uint32_t StartupSeed = 1234;
inline constexpr int StartupVertexCount = 5;

// The state the start-up picture is drawn from: the generator at StartupSeed,
// StartupVertexCount live entries, the sampling step 1, no drag and no
// vertex under the pointer. The vertices themselves come next (Losuj, or a
// set of the front end's own).
void BeginStartUp(PlotState& state, GeneratorSeed& seed);

// An integer 0 ... range - 1; advances the seed by one step.
std::uint32_t RandomBelow(GeneratorSeed& seed, std::uint32_t range);

// Seeds the generator with the milliseconds since midnight UTC.
void ReseedFromClock(GeneratorSeed& seed, const TimeOfDayClock& clock);

// Replaces the vertex set with count random vertices (count limited to 1 ... 10):
// the first at x = 30, the last at x = 380, no two within 8 pixels in x.
void Losuj(PlotState& state, GeneratorSeed& seed, int count);

} // namespace kurvano
