// Digests of the curve engine's values, of the renderer's drawing (its
// calls, in order) and of the pixels it draws (the text from the plot's own glyphs), over seeded
// random vertex sets, compared with the digests this program gives on x86-64 with the x87
// (x86-64.digest beside this file). The same test runs on every target the cross tests build for,
// and on x86-64 with the software extended type, so the values and the picture are shown to be the
// same everywhere, bit for bit.
#include "DoubleBits.h"
#include "curve/CurveSampler.h"
#include "curve/Extended.h"
#include "curve/Interpolation.h"
#include "curve/OverlayValues.h"
#include "curve/RandomVertices.h"
#include "curve/SampleEvaluation.h"
#include "render/PixelPicture.h"
#include "render/PlotRenderer.h"
#include "render/RecordingCanvas.h"
#include "support/Fnv1aDigest.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <span>
#include <string_view>

namespace kurvano {
namespace {

using Digest = testing::Fnv1aDigest;

constexpr int Sets = 2000;

struct Digests {
    std::uint64_t Values;
    std::uint64_t Drawing;
    std::uint64_t Pixels;
};

Digests DigestRandomSets() {
    Digest values;
    Digest drawing;
    Digest pixels;
    GeneratorSeed seed{20261225};
    std::int32_t xs[FieldRight - FieldLeft + 1];
    for (int k = 0; k < FieldRight - FieldLeft + 1; ++k)
        xs[k] = FieldLeft + k;
    constexpr int samples = static_cast<int>(std::size(xs));
    for (int set = 0; set < Sets; ++set) {
        PlotState state;
        Losuj(state, seed, 1 + set % MaxVertices);
        // Every sample of both shown methods, straight from the batches.
        for (const SampleMethod method : {SampleMethod::Lagrange, SampleMethod::Neville}) {
            double out[samples];
            EvaluateSamples(state, method, xs, samples, out);
            for (const double v : out)
                values.Add(testing::BitsOf(v));
        }
        // The per-value functions between the pixels, where x - x_i rounds.
        const double x = 10.0 + 390.0 * RandomBelow(seed, 1u << 20) / (1u << 20);
        NevilleTable neville;
        NewtonTable newton;
        BuildNewtonTable(state, newton);
        values.Add(testing::BitsOf(LagrangeValue(state, x)));
        values.Add(testing::BitsOf(NevilleValue(state, neville, x)));
        values.Add(testing::BitsOf(NewtonValue(state, newton, x)));
        for (int k = 0; k < samples; k += 7)
            values.Add(testing::BitsOf(NewtonValue(state, newton, xs[k])));

        // The whole picture as the renderer draws it, a readout included.
        state.HoverIndex = static_cast<std::uint8_t>(RandomBelow(seed, state.VertexCount + 1u));
        const auto method = static_cast<InterpolationMethod>(set % 2);
        const auto step = static_cast<std::uint8_t>(1 + RandomBelow(seed, 20));
        testing::CallLog log;
        testing::RecordingCanvas canvas(log);
        testing::RecordingLabel label(log);
        CurvePolyline polyline;
        RedrawPlot(canvas, label, true, state, neville, newton, polyline, method, step);
        for (const std::string& call : log)
            drawing.Add(call);
        // Its pixels, for every tenth set (a picture is 119 000 of them).
        if (set % 10 == 0) {
            PixelPicture picture;
            NoReadout noReadout;
            RedrawPlot(picture, noReadout, true, state, neville, newton, polyline, method, step);
            const std::span<const std::uint32_t> all(picture.Pixels(),
                                                     std::size_t{PlotWidth} * PlotHeight);
            for (const std::uint32_t p : all)
                pixels.Add(p);
        }
    }
    return {values.Value(), drawing.Value(), pixels.Value()};
}

TEST(Digest, ValuesAndDrawingOfRandomSetsEqualThoseOfX86_64) {
    const Digests d = DigestRandomSets();
    // Printed for the record, and to update x86-64.digest from an x87 run.
    std::printf("digest (%s back end): values %016llx drawing %016llx pixels %016llx\n",
                ExtendedBackEnd, static_cast<unsigned long long>(d.Values),
                static_cast<unsigned long long>(d.Drawing),
                static_cast<unsigned long long>(d.Pixels));
    EXPECT_EQ(d.Values, std::uint64_t{KURVANO_VALUES_DIGEST});
    EXPECT_EQ(d.Drawing, std::uint64_t{KURVANO_DRAWING_DIGEST});
    EXPECT_EQ(d.Pixels, std::uint64_t{KURVANO_PIXELS_DIGEST});
}

// The overlays' values (every term and partial sum at every column) and
// their pictures, over seeded sets of their own: the same on every target.
std::uint64_t DigestOverlays() {
    Digest digest;
    GeneratorSeed seed{20261231};
    constexpr int OverlaySets = 300;
    for (int set = 0; set < OverlaySets; ++set) {
        PlotState state;
        Losuj(state, seed, 1 + set % MaxVertices);
        SortVertices(state);
        NevilleTable neville;
        NewtonTable newton;
        BuildNewtonTable(state, newton);
        const int n = state.LiveCount();
        for (std::int32_t x = FieldLeft; x <= FieldRight; ++x) {
            for (int k = 1; k <= n; ++k)
                digest.Add(testing::BitsOf(LagrangeTermValue(state, k, x)));
            for (int m = 0; m < n; ++m)
                digest.Add(testing::BitsOf(NewtonPartialValue(state, newton, m, x)));
        }
        if (set % 10 == 0) {
            const PlotOverlays overlays{set % 20 == 0, set % 30 != 0};
            const auto step = static_cast<std::uint8_t>(1 + RandomBelow(seed, 20));
            PixelPicture picture;
            NoReadout noReadout;
            CurvePolyline polyline;
            RedrawPlot(picture, noReadout, true, state, neville, newton, polyline,
                       static_cast<InterpolationMethod>(set % 2), step, overlays);
            const std::span<const std::uint32_t> all(picture.Pixels(),
                                                     std::size_t{PlotWidth} * PlotHeight);
            for (const std::uint32_t p : all)
                digest.Add(p);
        }
    }
    return digest.Value();
}

TEST(Digest, OverlaysOfRandomSetsEqualThoseOfX86_64) {
    const std::uint64_t overlays = DigestOverlays();
    std::printf("digest (%s back end): overlays %016llx\n", ExtendedBackEnd,
                static_cast<unsigned long long>(overlays));
    EXPECT_EQ(overlays, std::uint64_t{KURVANO_OVERLAYS_DIGEST});
}

} // namespace
} // namespace kurvano
