/*
 * Draws vertex sets that repeat exactly for a given seed. Each draw advances the caller's
 * GeneratorSeed, so the number and order of draws decide the whole picture. BeginStartUp or
 * ReseedFromClock sets the seed, then Losuj fills the table.
 */
#include "curve/RandomVertices.h"

namespace kurvano {

namespace {
constexpr std::uint32_t Multiplier = 134775813;
constexpr std::int32_t FirstAbscissa = 30;
constexpr std::int32_t LastAbscissa = 380;
constexpr std::uint32_t AbscissaRange = 330;
constexpr std::int32_t LowestOrdinate = 80;
constexpr std::uint32_t OrdinateRange = 130;
} // namespace

std::uint32_t RandomBelow(GeneratorSeed& seed, std::uint32_t range) {
    seed.Value = seed.Value * Multiplier + 1u; // wraps modulo 2^32
    // The high half of the product scales the seed to the range: 2^31 with range 330 gives 165.
    return static_cast<std::uint32_t>((std::uint64_t{seed.Value} * range) >> 32);
}

void BeginStartUp(PlotState& state, GeneratorSeed& seed) {
    seed.Value = StartupSeed;
    state.VertexCount = static_cast<std::uint8_t>(StartupVertexCount);
    state.SampleStep = 1;
    state.HoverIndex = 0;
    state.ShownHoverIndex = 0;
    state.DragIndex = 0;
}

void ReseedFromClock(GeneratorSeed& seed, const TimeOfDayClock& clock) {
    const TimeOfDay t = clock.NowUtc();
    seed.Value = static_cast<std::uint32_t>(((t.Hours * 60 + t.Minutes) * 60 + t.Seconds) * 1000 +
                                            t.Milliseconds);
}

void Losuj(PlotState& state, GeneratorSeed& seed, int count) {
    if (count < 1)
        count = 1;
    if (count > MaxVertices)
        count = MaxVertices;
    state.VertexCount = static_cast<std::uint8_t>(count);
    for (int i = 1; i <= count; ++i) {
        Vertex candidate;
        do {
            // Both draws are made on every attempt, also when x is fixed.
            candidate.X =
                FirstAbscissa + static_cast<std::int32_t>(RandomBelow(seed, AbscissaRange));
            if (i == 1)
                candidate.X = FirstAbscissa;
            // Tested second, so a single vertex lands at 380, not 30.
            if (i == count)
                candidate.X = LastAbscissa;
            candidate.Y =
                LowestOrdinate + static_cast<std::int32_t>(RandomBelow(seed, OrdinateRange));
        } while (VertexInColumn(state, candidate.X, i - 1) != 0);
        // Inner entries stay in draw order, unsorted by X.
        state.Entry(i) = candidate;
    }
}

} // namespace kurvano
