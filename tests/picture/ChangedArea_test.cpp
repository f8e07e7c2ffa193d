// The changed area: one box per band of rows, clipped to the picture.

#include "picture/ChangedArea.h"
#include "picture/DrawnArea.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace kurvano {
namespace {

using Box = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

// Empties the area as it reads it, so a second call shows what the first left behind. The boxes
// become tuples, which can be compared and printed, in the order Take gives them.
std::vector<Box> Taken(ChangedArea& area) {
    std::vector<Box> boxes;
    area.Take(
        [&](const ChangedArea::Box& b) { boxes.emplace_back(b.Left, b.Top, b.Right, b.Bottom); });
    return boxes;
}

TEST(ChangedArea, KeepsOneBoxPerBandClippedToThePicture) {
    // The expected boxes have the band edges 16, 32 and 288 written in, so another height would
    // make them wrong.
    static_assert(ChangedArea::BandHeight == 16, "the cases below count bands of 16 rows");
    const struct {
        const char* What;
        // Left, top, right, bottom, with right and bottom just outside the box: {7, 7, 7, 9} has
        // no columns and is empty.
        std::vector<Box> Added;
        // Top band first. Rows 14 to 33 touch three bands and are cut at 16 and 32. A merged box
        // spans everything between its parts: columns 10 to 19 and 30 to 39 give 10 to 39, gap
        // included.
        std::vector<Box> Boxes;
    } cases[] = {
        {"one box inside a band", {{10, 3, 20, 7}}, {{10, 3, 20, 7}}},
        {"two boxes of a band merge", {{10, 3, 20, 7}, {30, 5, 40, 9}}, {{10, 3, 40, 9}}},
        {"a box across bands is cut at their edges",
         {{5, 14, 8, 34}},
         {{5, 14, 8, 16}, {5, 16, 8, 32}, {5, 32, 8, 34}}},
        {"bands stay apart",
         {{0, 0, 1, 1}, {50, 100, 60, 101}},
         {{0, 0, 1, 1}, {50, 100, 60, 101}}},
        {"off the picture: clipped",
         {{-5, -5, 3, 2}, {405, 285, 999, 999}},
         {{0, 0, 3, 2}, {405, 285, 410, 288}, {405, 288, 410, 290}}},
        {"empty and wholly outside boxes add nothing",
         {{7, 7, 7, 9}, {7, 9, 8, 9}, {-20, 0, -1, 5}, {0, 290, 5, 300}, {410, 0, 500, 5}},
         {}},
        {"the far ends of the coordinate range",
         {{INT32_MIN, INT32_MIN, INT32_MAX, 1}},
         {{0, 0, 410, 1}}},
    };
    for (const auto& c : cases) {
        // A new area for each case. Its height of 290 is not a multiple of 16, so the last band
        // has only rows 288 and 289.
        ChangedArea area(410, 290);
        for (const auto& [left, top, right, bottom] : c.Added)
            area.Add(left, top, right, bottom);
        EXPECT_EQ(Taken(area), c.Boxes) << c.What;
        EXPECT_TRUE(Taken(area).empty()) << c.What << ": nothing left after a take";
    }
}

TEST(ChangedArea, AllIsEveryBandWholeAndThePictureMayEndInsideABand) {
    ChangedArea area(410, 290);
    area.AddAll();
    const std::vector<Box> boxes = Taken(area);
    // 290 rows are 18 full bands and 2 rows more, so 19 bands.
    ASSERT_EQ(boxes.size(), 19u);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const auto top = static_cast<std::int32_t>(16 * k);
        // For the last band, k = 18, top is 288 and the bottom is cut from 304 to 290.
        EXPECT_EQ(boxes[k], Box(0, top, 410, std::min(top + 16, 290))) << k;
    }
    // One row more than the largest number of bands can cover must be refused by the constructor.
    EXPECT_THROW(ChangedArea(10, 16 * static_cast<std::int32_t>(ChangedArea::MaxBands) + 1),
                 std::invalid_argument);
}

TEST(DrawnArea, BandsSummariseTheRowsDrawnWithoutTakingThem) {
    DrawnArea drawn(410, 290);
    drawn.Add(30, 5, 40, 6);
    // Rows 12 to 19 cross the band edge at 16, so this box adds to two bands.
    drawn.Add(10, 12, 20, 20);
    drawn.Add(100, 40, 101, 41);
    std::vector<Box> bands;
    const auto collect = [&](std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) { bands.emplace_back(left, top, right, bottom); };
    drawn.ForEachBand(16, collect);
    // The first band joins row 5 with rows 12 to 15: left is the smaller 10, right the larger 40,
    // and the undrawn rows between are included. Row 40 lies in the band from 32 to 47 but keeps
    // its own narrow bounds.
    EXPECT_EQ(bands, (std::vector<Box>{{10, 5, 40, 16}, {10, 16, 20, 20}, {100, 40, 101, 41}}));

    bands.clear();
    drawn.ForEachBand(16, collect);
    EXPECT_EQ(bands.size(), 3u) << "the rows are kept";
    int rows = 0;
    drawn.Take([&](std::int32_t, std::int32_t, std::int32_t) { ++rows; },
               [](std::int32_t, std::int32_t) {});
    // One run for each row drawn: row 5, rows 12 to 19 and row 40. Rows 6 to 11, inside the first
    // band's box above, are not among them.
    EXPECT_EQ(rows, 1 + 8 + 1);
}

} // namespace
} // namespace kurvano

namespace kurvano {
namespace {

// What a redraw puts back: boxes as row runs, a line's pixels one by one,
// and past the room for single pixels, those pixels in their rows' runs.
TEST(DrawnArea, TakesBoxesAsRunsAndLitPixelsOneByOneTillTheirRoomIsFull) {
    DrawnArea drawn(410, 290);
    drawn.Add(100, 10, 110, 12);
    // In the same row as the box but far to its left and right, so joining them to its run would
    // widen that run to 5 to 301.
    drawn.AddPixelOnPicture(5, 10);
    drawn.AddPixelOnPicture(300, 10);
    std::vector<Box> runs;
    std::vector<std::pair<std::int32_t, std::int32_t>> pixels;
    // Clears both lists first, so each call shows only what that one take handed over.
    const auto take = [&] {
        runs.clear();
        pixels.clear();
        // A run is kept as a box one row high, so the expected lists can use the same type.
        drawn.Take([&](std::int32_t y, std::int32_t left,
                       std::int32_t right) { runs.emplace_back(left, y, right, y + 1); },
                   [&](std::int32_t x, std::int32_t y) { pixels.emplace_back(x, y); });
    };
    take();
    EXPECT_EQ(runs, (std::vector<Box>{{100, 10, 110, 11}, {100, 11, 110, 12}}))
        << "the pixels far from the box are not copied as part of its row";
    EXPECT_EQ(pixels, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 10}, {300, 10}}));
    take();
    EXPECT_TRUE(runs.empty() && pixels.empty()) << "taken once";

    // One more pixel than there is room for, in a row of its own.
    for (std::size_t k = 0; k < DrawnArea::PixelCapacity; ++k)
        drawn.AddPixelOnPicture(static_cast<std::int32_t>(k % 400), 100);
    // The loop above has used up the room for single pixels with row 100 alone. This pixel
    // therefore comes back as a run one pixel wide in row 200, while row 100 gets no run.
    drawn.AddPixelOnPicture(7, 200);
    take();
    EXPECT_EQ(pixels.size(), DrawnArea::PixelCapacity);
    EXPECT_EQ(runs, (std::vector<Box>{{7, 200, 8, 201}}));
}

} // namespace
} // namespace kurvano
